// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_table.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/translations.h"
#include "controls/program_controls.h"
#include "controls/status_bar.h"
#include "support/qt/answer_boxes.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Each test leaves the application without translators for the next one.
class TranslationsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// Every text of the menu bar and its drop-downs, and the English source it should be.
void ExpectEnglishMenus(const MainWindow& window) {
    const QList<QAction*> tops = window.menuBar()->actions();
    ASSERT_EQ(tops.size(), static_cast<qsizetype>(FerrovelMenu().size()));
    for (qsizetype i = 0; i < tops.size(); ++i) {
        EXPECT_EQ(tops[i]->text(), QString::fromUtf8(FerrovelMenu()[i].title));
        QList<QMenu*> menus = {tops[i]->menu()};
        while (!menus.isEmpty()) {
            for (QAction* item : menus.takeFirst()->actions()) {
                if (item->menu() != nullptr) {
                    menus << item->menu();
                }
                const CommandRow* row = FindCommand(static_cast<Command>(item->data().toInt()));
                // The one item whose text follows the state says which mode a press gives.
                if (row != nullptr && row->id == Command::ToggleInsertMode) {
                    EXPECT_EQ(item->text(), QStringLiteral("&Insert"));
                } else if (row != nullptr) {
                    EXPECT_EQ(item->text(), QString::fromUtf8(row->text));
                } else if (!item->isSeparator()) {
                    EXPECT_EQ(item->text(), QStringLiteral("Takes effect at the next start"));
                }
            }
        }
    }
}

} // namespace

TEST_F(TranslationsTest, EnglishFirstWantsNoTranslationAndAnyOtherIsTriedAsGiven) {
    for (const char* english : {"en", "en_GB", "C"}) {
        EXPECT_TRUE(WantedLanguages(QString::fromLatin1(english)).isEmpty()) << english;
    }
    EXPECT_EQ(WantedLanguages(QStringLiteral("de")), QStringList{QStringLiteral("de")});
    EXPECT_EQ(WantedLanguages(QStringLiteral("fr_CA")), QStringList{QStringLiteral("fr_CA")});
}

TEST_F(TranslationsTest, EnglishOrAMissingTranslationLeavesEveryMenuTextAsItIs) {
    for (const QString& chosen : {QStringLiteral("en"), QStringLiteral("xx")}) {
        const InstalledTranslations installed = InstallTranslations(WantedLanguages(chosen));
        EXPECT_TRUE(installed.language.isEmpty()) << chosen.toStdString();
        EXPECT_FALSE(installed.qtOwn);
        EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
        const MainWindow window;
        ExpectEnglishMenus(window);
        EXPECT_EQ(CommandHelp(Command::Join), "Close the track from the current to the hit node");
    }
}

// Qt's own translations come with Qt (qt6-translations-l10n on Debian); the standard dialogs'
// buttons speak the language of the program's texts.
TEST_F(TranslationsTest, EachLanguageLoadsTheProgramsTranslationAndQtsOwn) {
    const struct {
        const char* wanted;
        const char* loaded;
        const char* cancel;
    } cases[] = {
        {"de", "de", "Abbrechen"},
        {"de_AT", "de_AT", "Abbrechen"},
        {"fr", "fr", "Annuler"},
        {"nl", "nl", "Annuleren"},
    };
    for (const auto& c : cases) {
        const InstalledTranslations installed =
            InstallTranslations({QString::fromLatin1(c.wanted)});
        EXPECT_EQ(installed.language, QString::fromLatin1(c.loaded));
        EXPECT_TRUE(installed.qtOwn) << c.wanted;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel))
            << c.wanted;
        TearDown();
    }
}

TEST_F(TranslationsTest, TheFirstLanguageWithATranslationWins) {
    const InstalledTranslations installed =
        InstallTranslations({QStringLiteral("xx"), QStringLiteral("nl_BE"), QStringLiteral("de")});
    EXPECT_EQ(installed.language, QStringLiteral("nl_BE"));
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 2);
}

// A translation reaches the menu titles, the items, the text that follows the state and the
// message pane's help, which is cut to its width by characters, not bytes.
TEST_F(TranslationsTest, MenusAndHelpTextsShowTheTranslatedTexts) {
    auto* probe = new QTranslator(QCoreApplication::instance());
    ASSERT_TRUE(probe->load(QStringLiteral(FERROVEL_PROBE_TRANSLATION)));
    QCoreApplication::installTranslator(probe);
    const MainWindow window;
    EXPECT_EQ(window.menuBar()->actions().at(kEditMenu)->text(), QStringLiteral("[&Edit]"));
    EXPECT_EQ(window.commandAction(Command::Join)->text(), QStringLiteral("[&Join]"));
    EXPECT_EQ(window.commandAction(Command::ToggleInsertMode)->text(), QStringLiteral("[&Insert]"));
    EXPECT_EQ(window.commandAction(Command::Undo)->text(), QStringLiteral("&Undo\tCtrl+Z"));
    EXPECT_EQ(QString::fromStdString(CommandHelp(Command::Join)),
              QString::fromUtf8("[äöü Close the track from the current to the hit node]").left(49));
}

// The core's texts are translated where the platform shows them: in boxes, in the message pane
// (not in the panes of figures and names) and in a file dialog, which keeps its English title
// as its name for the folders remembered and for scripts.
TEST_F(TranslationsTest, ThePlatformShowsTheCoresTextsTranslated) {
    auto* probe = new QTranslator(QCoreApplication::instance());
    ASSERT_TRUE(probe->load(QStringLiteral(FERROVEL_PROBE_TRANSLATION)));
    QCoreApplication::installTranslator(probe);
    QWidget owner;
    QtPlatform platform(&owner);
    AnswerBoxes boxes;
    platform.showWarning("node 7");
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("[node 7]"));
    StatusBarControl* bar = StatusBarCreate(&owner, StatusFontPoints, StatusPaneWidths);
    platform.setStatusBar(bar);
    platform.setStatusPart(0, "node 7");
    platform.setStatusPart(3, "node 7");
    EXPECT_EQ(bar->text(0), QStringLiteral("[node 7]"));
    EXPECT_EQ(bar->text(3), QStringLiteral("node 7"));
    QString title;
    QString name;
    QStringList filters;
    QTimer::singleShot(0, [&] {
        auto* dialog = owner.findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        name = dialog->objectName();
        filters = dialog->nameFilters();
        dialog->reject();
    });
    EXPECT_FALSE(platform.chooseOpenFile({"Open Layout", "Layout files", "*.lot", "lot"}));
    EXPECT_EQ(title, QStringLiteral("[Open Layout]"));
    EXPECT_EQ(name, QStringLiteral("Open Layout"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("[Layout files] (*.lot *.LOT)")});
}
