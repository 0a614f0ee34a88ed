// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_table.h"
#include "dialogs/guide_window.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString repositoryGuide() {
    QFile file(QStringLiteral(FERROVEL_RESOURCES "/../docs/guide.md"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// How the guide's table writes an accelerator of the command table.
QString guideSpelling(const QString& key) {
    if (key.size() == 1 && key[0] >= QLatin1Char('1') && key[0] <= QLatin1Char('8')) {
        return QStringLiteral("| 1 … 8 |");
    }
    if (key.startsWith(QLatin1String("Alt+")) && key.size() == 5 && key[4].isDigit()) {
        return QStringLiteral("| Alt+1 … Alt+8 |");
    }
    if (key == QLatin1String("Ins")) {
        return QStringLiteral("Insert");
    }
    if (key == QLatin1String("Del")) {
        return QStringLiteral("Delete");
    }
    if (key.size() == 1 && key[0].isLetter()) {
        return QStringLiteral("| ") + key.toLower() + QStringLiteral(" |");
    }
    return key;
}

TEST(Guide, KeysTableListsEveryAcceleratorOfTheProgram) {
    const QString keys = KeysAndMouseSection(repositoryGuide());
    ASSERT_TRUE(keys.startsWith(QLatin1String("## Keys and mouse"))) << keys.left(40).toStdString();
    EXPECT_FALSE(keys.contains(QLatin1String("\n## ")));
    for (const CommandRow& command : CommandTable()) {
        if (command.key == nullptr) {
            continue;
        }
        for (const QString& key : QString::fromLatin1(command.key).split(QStringLiteral("; "))) {
            const QString spelling = guideSpelling(key);
            EXPECT_TRUE(keys.contains(spelling))
                << CommandId(command.id) << " " << spelling.toStdString();
        }
    }
}

TEST(Guide, SectionEndsAtTheNextHeadingOfItsLevel) {
    EXPECT_EQ(
        KeysAndMouseSection(QStringLiteral("# T\n## Keys and mouse\n| a |\n### x\n## Next\nz")),
        QStringLiteral("## Keys and mouse\n| a |\n### x"));
    EXPECT_EQ(KeysAndMouseSection(QStringLiteral("# T\n## Keys\n")), QString());
}

// The guide as installed, found in the user's data folder with its pictures.
TEST(Guide, ShowsTheInstalledGuideWithItsPictures) {
    const QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("ferrovel/guide")));
    QFile guide(data.path() + QStringLiteral("/ferrovel/guide.md"));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.write(
        "# Guide\n\n![picture](guide/p.png)\n\n## Keys and mouse\n\n| key | what |\n|---|---|\n"
        "| m | modify |\n\n## Later\n\ntext\n");
    guide.close();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(data.path() + QStringLiteral("/ferrovel/guide/p.png")));
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    QWidget owner;
    owner.resize(800, 600);
    ASSERT_TRUE(ShowGuide(&owner, false));
    ASSERT_TRUE(ShowGuide(&owner, true));
    ASSERT_TRUE(ShowGuide(&owner, false));
    const QList<QDialog*> windows = owner.findChildren<QDialog*>();
    EXPECT_EQ(windows.size(), 2);
    auto* whole =
        owner.findChild<QDialog*>(QStringLiteral("UserGuide"))->findChild<QTextBrowser*>();
    auto* keys =
        owner.findChild<QDialog*>(QStringLiteral("KeysAndMouse"))->findChild<QTextBrowser*>();
    EXPECT_TRUE(whole->toPlainText().contains(QLatin1String("Later")));
    const QVariant image = whole->document()->resource(QTextDocument::ImageResource,
                                                       QUrl(QStringLiteral("guide/p.png")));
    EXPECT_TRUE(image.isValid());
    EXPECT_TRUE(keys->toPlainText().contains(QLatin1String("modify")));
    EXPECT_FALSE(keys->toPlainText().contains(QLatin1String("Later")));
    qputenv("XDG_DATA_HOME", previous);
}

} // namespace
