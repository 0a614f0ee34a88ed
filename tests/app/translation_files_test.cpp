// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "app/translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == u"source" && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.empty()) {
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList Matches(const QString& text, const QRegularExpression& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        found << match.captured();
    }
    return found;
}

// The values a text is filled with, as the code fills them: Qt's numbered places in any order,
// printf's conversions in the order written.
QStringList QtPlaces(const QString& text) {
    static const QRegularExpression places(QStringLiteral("%L?\\d+"));
    QStringList found = Matches(text, places);
    found.sort();
    return found;
}

QStringList PrintfConversions(const QString& text) {
    static const QRegularExpression conversions(
        QStringLiteral("%[-+ #0]*\\d*(\\.\\d+)?(hh|h|ll|l|z)?[sdiufgeGExXc%]"));
    return Matches(text, conversions);
}

// The shortcut after a menu text's tab is the key the user presses; it never changes.
QString Shortcut(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? QString() : text.mid(tab);
}

// An ampersand before a blank is the word "and" of a help text, not a key.
qsizetype AccessKeys(QString text) {
    static const QRegularExpression key(QStringLiteral("&[^\\s]"));
    return text.replace(QStringLiteral("&&"), QString()).count(key);
}

const QStringList& Languages() {
    static const QStringList languages = {QStringLiteral("de"), QStringLiteral("fr"),
                                          QStringLiteral("nl")};
    return languages;
}

QString TsFile(const QString& language) {
    return QDir(QStringLiteral(FERROVEL_SOURCE_DIR))
        .filePath(QStringLiteral("../translations/ferrovel_%1.ts").arg(language));
}

} // namespace

// A text left unfinished shows in English, and a translation that lost a value, a shortcut or
// its access key shows a wrong text or breaks the keyboard; each is named with its context. A
// translation may give a key to an item that has none in English.
TEST(TranslationFiles, EveryTextIsTranslatedWithItsValuesShortcutAndAccessKey) {
    for (const QString& language : Languages()) {
        const std::vector<Message> messages = ReadTs(TsFile(language));
        EXPECT_FALSE(messages.empty()) << language.toStdString();
        for (const Message& m : messages) {
            if (m.type == u"vanished" || m.type == u"obsolete") {
                continue;
            }
            const std::string where = language.toStdString() + " " + m.context.toStdString() +
                                      ": \"" + m.source.toStdString() + "\"";
            EXPECT_NE(m.type, QStringLiteral("unfinished")) << where;
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            if (m.translation.isEmpty()) {
                continue;
            }
            EXPECT_EQ(QtPlaces(m.translation), QtPlaces(m.source)) << where;
            EXPECT_EQ(PrintfConversions(m.translation), PrintfConversions(m.source)) << where;
            EXPECT_EQ(Shortcut(m.translation), Shortcut(m.source)) << where;
            EXPECT_LE(AccessKeys(m.translation), 1) << where;
            EXPECT_GE(AccessKeys(m.translation), AccessKeys(m.source)) << where;
        }
    }
}

struct AccessKey {
    QChar key; // null where the item has none
    QString text;
};

// The access key of each item of each menu, the menu bar first, in the order shown.
std::vector<std::vector<AccessKey>> AccessKeysOfMenus() {
    static const QRegularExpression key(QStringLiteral("(?<!&)&([^&])"));
    const MainWindow window;
    QList<QMenu*> menus;
    QList<QList<QAction*>> groups = {window.menuBar()->actions()};
    for (QAction* top : window.menuBar()->actions()) {
        menus << top->menu();
    }
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        groups << menu->actions();
        for (QAction* item : menu->actions()) {
            if (item->menu() != nullptr) {
                menus << item->menu();
            }
        }
    }
    std::vector<std::vector<AccessKey>> keys;
    for (const QList<QAction*>& group : groups) {
        keys.emplace_back();
        for (const QAction* item : group) {
            const QRegularExpressionMatch match = key.match(item->text());
            keys.back().push_back(
                {match.hasMatch() ? match.captured(1).at(0).toLower() : QChar(), item->text()});
        }
    }
    return keys;
}

// Two items of one menu with the same access key make Alt and the key pick the first only; a
// translation brings in no such pair that the English menus do not have.
TEST(TranslationFiles, NoTranslationMakesTwoItemsOfOneMenuShareAnAccessKey) {
    const std::vector<std::vector<AccessKey>> english = AccessKeysOfMenus();
    for (const QString& language : Languages()) {
        ASSERT_EQ(InstallTranslations({language}).language, language);
        const std::vector<std::vector<AccessKey>> translated = AccessKeysOfMenus();
        ASSERT_EQ(translated.size(), english.size());
        for (size_t g = 0; g < translated.size(); ++g) {
            const std::vector<AccessKey>& keys = translated[g];
            for (size_t i = 0; i < keys.size(); ++i) {
                for (size_t j = i + 1; j < keys.size(); ++j) {
                    EXPECT_FALSE(!keys[i].key.isNull() && keys[i].key == keys[j].key &&
                                 english[g][i].key != english[g][j].key)
                        << language.toStdString() << ": \"" << keys[i].text.toStdString()
                        << "\" and \"" << keys[j].text.toStdString() << "\"";
                }
            }
        }
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}
