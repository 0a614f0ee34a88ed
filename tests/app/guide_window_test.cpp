// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_table.h"
#include "app/main_window.h"
#include "app/translations.h"
#include "dialogs/guide_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Tests the user guide from two sides. The first tests hold the guide texts kept in the repository
// against the command table, the pictures on disk and the heading rules; the later ones check
// which guide file is found and what its windows show. For those, a temporary data folder is
// filled and XDG_DATA_HOME is pointed at it before the lookup runs, then put back, because the
// variable belongs to the whole process. The windows are reached by object name beneath their
// owner. A repository guide that cannot be opened fails its test and reads as empty text.
QString repositoryGuide(const char* name) {
    QFile file(QStringLiteral(FERROVEL_RESOURCES "/../docs/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// How the guide's table writes an accelerator of the command table; the German guide names
// the keys as German keyboards label them.
QString guideSpelling(const QString& key, bool german) {
    // The layer digits share one row of the table, so "4" is looked for as "| 1 … 8 |". The size
    // is tested first, which keeps key[0] off an empty string.
    if (key.size() == 1 && key[0] >= QLatin1Char('1') && key[0] <= QLatin1Char('8')) {
        return QStringLiteral("| 1 … 8 |");
    }
    // Length five leaves exactly one character after "Alt+", so "Alt+3" is looked for as the row
    // that covers the whole range.
    if (key.startsWith(QLatin1String("Alt+")) && key.size() == 5 && key[4].isDigit()) {
        return QStringLiteral("| Alt+1 … Alt+8 |");
    }
    // The cell borders are part of the spelling: "M" becomes "| m |". A bare letter would be found
    // inside almost any word of the section.
    if (key.size() == 1 && key[0].isLetter()) {
        return QStringLiteral("| ") + key.toLower() + QStringLiteral(" |");
    }
    // Keys whose name differs from the command table in at least one of the guides. English keeps
    // "Home" and the arrow names, but German needs its own word or sign for them.
    const struct {
        const char* key;
        const char* english;
        const char* german;
    } names[] = {
        {"Ins", "Insert", "Einfg"}, {"Del", "Delete", "Entf"}, {"Home", "Home", "Pos1"},
        {"Up", "Up", "↑"},          {"Down", "Down", "↓"},     {"Left", "Left", "←"},
        {"Right", "Right", "→"},
    };
    // Only a whole key matches here. A combination falls through, and just its modifiers are
    // translated below.
    for (const auto& name : names) {
        if (key == QLatin1String(name.key)) {
            // The arrows lie outside Latin-1, so these names have to be read as UTF-8.
            return QString::fromUtf8(german ? name.german : name.english);
        }
    }
    // "Ctrl+Shift+S" becomes "Strg+Umschalt+S". The replacing works in place, hence on a copy of
    // the key.
    if (german) {
        return QString(key)
            .replace(QLatin1String("Ctrl+"), QLatin1String("Strg+"))
            .replace(QLatin1String("Shift+"), QLatin1String("Umschalt+"));
    }
    return key;
}

// Takes each accelerator from the command table and looks for its spelling in both guides, so a
// key added to the program fails here until both tables name it.
TEST(Guide, KeysTableListsEveryAcceleratorOfTheProgram) {
    const struct {
        const char* file;
        const char* heading;
        bool german;
    } guides[] = {
        {"guide.md", "## Keys and mouse", false},
        {"guide.de.md", "## Tasten und Maus", true},
    };
    for (const auto& guide : guides) {
        const QString keys = KeysAndMouseSection(repositoryGuide(guide.file));
        // Stops at once when the section is missing, as otherwise each key below would be reported
        // too.
        ASSERT_TRUE(keys.startsWith(QLatin1String(guide.heading)))
            << guide.file << ": " << keys.left(40).toStdString();
        // The section's own heading opens the text without a line break before it, so a match
        // means that the section ran on into the next one. A "###" heading does not match.
        EXPECT_FALSE(keys.contains(QLatin1String("\n## "))) << guide.file;
        for (const CommandRow& command : CommandTable()) {
            // A null key marks a command without an accelerator, which needs no row.
            if (command.key == nullptr) {
                continue;
            }
            // One command can have several accelerators, parted by "; ", and each of them must be
            // listed.
            for (const QString& key :
                 QString::fromLatin1(command.key).split(QStringLiteral("; "))) {
                const QString spelling = guideSpelling(key, guide.german);
                EXPECT_TRUE(keys.contains(spelling))
                    << guide.file << ": " << CommandId(command.id) << " " << spelling.toStdString();
            }
        }
    }
}

// Each picture the German guide shows is one of its own, made by the scripts in German.
TEST(Guide, GermanGuideShowsItsOwnPictures) {
    const QString guide = repositoryGuide("guide.de.md");
    // Captures the target of a Markdown picture: "![picture](guide/p.png)" gives "guide/p.png".
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]*)\\)"));
    int pictures = 0;
    for (const QRegularExpressionMatch& match : picture.globalMatch(guide)) {
        const QString path = match.captured(1);
        EXPECT_TRUE(path.startsWith(QLatin1String("guide/de/"))) << path.toStdString();
        // The targets are relative to the folder of the guide, so that folder goes in front of
        // them.
        EXPECT_TRUE(QFile::exists(QStringLiteral(FERROVEL_RESOURCES "/../docs/") + path))
            << path.toStdString();
        ++pictures;
    }
    // One script stands for one picture, so the count fails both for a script whose picture is not
    // shown and for a picture shown twice.
    EXPECT_EQ(pictures, static_cast<int>(QDir(QStringLiteral(FERROVEL_RESOURCES "/../docs/guide"))
                                             .entryList({QStringLiteral("*.script")})
                                             .size()));
}

TEST(Guide, SectionEndsAtTheNextHeadingOfItsLevel) {
    // A deeper heading stays in the section, and the line break before the next "## " is cut off
    // with it.
    EXPECT_EQ(
        KeysAndMouseSection(QStringLiteral("# T\n## Keys and mouse\n| a |\n### x\n## Next\nz")),
        QStringLiteral("## Keys and mouse\n| a |\n### x"));
    EXPECT_EQ(KeysAndMouseSection(QStringLiteral("# T\n## Tasten und Maus\n| a |\n## Weiter\n")),
              QStringLiteral("## Tasten und Maus\n| a |"));
    // A heading that merely begins alike does not count, and without a match the result is empty.
    EXPECT_EQ(KeysAndMouseSection(QStringLiteral("# T\n## Keys\n")), QString());
}

// A data folder in XDG_DATA_HOME for one test, with the guides written into it.
class GuideData {
public:
    // Keeps the earlier value before setting its own, so that the destructor can restore it. The
    // destructor's body runs before the members go, so the variable is back before the folder is
    // deleted.
    GuideData() : previous_(qgetenv("XDG_DATA_HOME")) {
        EXPECT_TRUE(QDir(data_.path()).mkpath(QStringLiteral("ferrovel")));
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }
    ~GuideData() { qputenv("XDG_DATA_HOME", previous_); }
    // A copy would put the variable back a second time, at the end of its own life.
    GuideData(const GuideData&) = delete;
    GuideData& operator=(const GuideData&) = delete;

    // Opening for writing empties a file that exists, so a guide can be replaced during a test.
    // The path is returned for comparing with what FindGuideFile finds.
    QString write(const QString& name, const QByteArray& text) const {
        const QString path = data_.path() + QStringLiteral("/ferrovel/") + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

private:
    QTemporaryDir data_;
    QByteArray previous_;
};

// The guide in the program's language where there is one, also for a country's form of it,
// and the English one for any other language or where the translated guide is missing.
TEST(Guide, TakesTheGuideInTheProgramsLanguageElseTheEnglishOne) {
    const GuideData data;
    const QString english = data.write(QStringLiteral("guide.md"), "# Guide\n");
    // The German guide is not written yet, so "de" has to fall back to the English one.
    EXPECT_EQ(FindGuideFile(QStringLiteral("de")), english);
    const QString german = data.write(QStringLiteral("guide.de.md"), "# Anleitung\n");
    // "de_AT" has no file of its own and takes the one for "de"; "nl_BE" finds neither form and
    // ends at English.
    const struct {
        const char* language;
        QString expected;
    } cases[] = {
        {"", english}, {"de", german}, {"de_AT", german}, {"fr", english}, {"nl_BE", english},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindGuideFile(QString::fromLatin1(c.language)), c.expected) << c.language;
    }

    QWidget owner;
    owner.resize(800, 600);
    // Replaces the short German guide with one that has a section to show and another after it.
    // The bytes c3 a4 are "ä" in UTF-8, so the decoding is tested as well.
    data.write(QStringLiteral("guide.de.md"),
               "# Anleitung\n\n## Tasten und Maus\n\n| Taste | Wirkung |\n|---|---|\n"
               "| m | Punkt \xc3\xa4ndern |\n\n## Weiter\n");
    ASSERT_TRUE(ShowGuide(&owner, true, QStringLiteral("de")));
    auto* keys =
        owner.findChild<QDialog*>(QStringLiteral("KeysAndMouse"))->findChild<QTextBrowser*>();
    EXPECT_TRUE(keys->toPlainText().contains(QString::fromUtf8("Punkt ändern")));
    EXPECT_FALSE(keys->toPlainText().contains(QLatin1String("Weiter")));
}

// Help goes by the language whose translation the program loaded at its start.
TEST(Guide, HelpShowsTheGuideOfTheLanguageTheProgramSpeaks) {
    const GuideData data;
    data.write(QStringLiteral("guide.md"), "# Guide\n\nEnglish text\n");
    data.write(QStringLiteral("guide.de.md"), "# Anleitung\n\nDeutscher Text\n");
    // English has to come first, since the translators installed for German stay with the
    // application until they are removed below.
    for (const bool german : {false, true}) {
        if (german) {
            ASSERT_EQ(InstallTranslations({QStringLiteral("de")}).language, QStringLiteral("de"));
        }
        // A new window for each pass, made after the translation is installed, so no guide window
        // is left over from the pass before.
        MainWindow window;
        window.commandAction(Command::UserGuide)->trigger();
        auto* guide = window.findChild<QDialog*>(QStringLiteral("UserGuide"));
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->findChild<QTextBrowser*>()->toPlainText().contains(
                      QLatin1String("Deutscher Text")),
                  german);
    }
    // Without this the tests that follow in the same process would run in German. The list is a
    // copy, so deleting while going through it does no harm.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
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
    // Closing writes out the buffered text before ShowGuide reads the file.
    guide.close();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(data.path() + QStringLiteral("/ferrovel/guide/p.png")));
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    QWidget owner;
    owner.resize(800, 600);
    ASSERT_TRUE(ShowGuide(&owner, false, {}));
    ASSERT_TRUE(ShowGuide(&owner, true, {}));
    // Asking for the whole guide a second time must reuse its window: three calls leave two
    // dialogs.
    ASSERT_TRUE(ShowGuide(&owner, false, {}));
    const QList<QDialog*> windows = owner.findChildren<QDialog*>();
    EXPECT_EQ(windows.size(), 2);
    auto* whole =
        owner.findChild<QDialog*>(QStringLiteral("UserGuide"))->findChild<QTextBrowser*>();
    auto* keys =
        owner.findChild<QDialog*>(QStringLiteral("KeysAndMouse"))->findChild<QTextBrowser*>();
    EXPECT_TRUE(whole->toPlainText().contains(QLatin1String("Later")));
    // Asks by the relative address used in the guide's text, which resolves only if the browser
    // knows the folder the guide came from.
    const QVariant image = whole->document()->resource(QTextDocument::ImageResource,
                                                       QUrl(QStringLiteral("guide/p.png")));
    EXPECT_TRUE(image.isValid());
    EXPECT_TRUE(keys->toPlainText().contains(QLatin1String("modify")));
    EXPECT_FALSE(keys->toPlainText().contains(QLatin1String("Later")));
    qputenv("XDG_DATA_HOME", previous);
}

} // namespace
