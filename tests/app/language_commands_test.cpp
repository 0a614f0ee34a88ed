// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/language_commands.h"
#include "app/user_settings.h"
#include "support/qt/main_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Checks the Language menu, which hangs on the action of the Language command. One test reads its
// entries in order; the other dispatches each choice, looks for its code in the settings and then
// lets the menu set its check marks. The marks are refreshed when the menu is about to open, so a
// test has to emit that signal before it reads them.
class LanguageMenuTest : public MainWindowFixture {
protected:
    QAction* item(Command id) { return window.commandAction(id); }
    QMenu* languages() { return item(Command::Language)->menu(); }
};

} // namespace

TEST_F(LanguageMenuTest, ListsEachLanguageInItselfAndSaysWhenAChoiceTakesEffect) {
    ASSERT_NE(languages(), nullptr);
    QStringList texts;
    for (const QAction* action : languages()->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // An entry that is no separator and carries no data is a note, not a choice, so it must be
        // greyed.
        if (!action->isSeparator() && action->data().isNull()) {
            EXPECT_FALSE(action->isEnabled());
        }
    }
    EXPECT_EQ(texts,
              QStringList({"&System", "-", "&English", "&Deutsch", QString::fromUtf8("&Français"),
                           "&Nederlands", "-", "Takes effect at the next start"}));
    EXPECT_EQ(CommandHelp(Command::LanguageGerman), "Speak German from the next start");
}

TEST_F(LanguageMenuTest, AChoiceIsRememberedAndCheckedWhenTheMenuOpens) {
    const struct {
        Command id;
        const char* code;
    } choices[] = {{Command::LanguageGerman, "de"},
                   {Command::LanguageDutch, "nl"},
                   {Command::LanguageFrench, "fr"},
                   {Command::LanguageEnglish, "en"},
                   {Command::LanguageSystem, ""}};
    // The system's language comes last, so its empty code has to replace the "en" stored just
    // before.
    for (const auto& choice : choices) {
        window.dispatchCommand(choice.id);
        EXPECT_EQ(window.settings().language(), QString::fromLatin1(choice.code));
        // Opened afresh, as another run's choice may differ from the last check.
        emit languages()->aboutToShow();
        // Goes through all the choices again, so a mark left on the previous language is noticed
        // too.
        for (const auto& other : choices) {
            EXPECT_EQ(item(other.id)->isChecked(), other.id == choice.id) << other.code;
        }
    }
}
