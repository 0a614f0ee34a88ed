// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/language_commands.h"

#include "app/command_window.h"
#include "app/user_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <utility>

namespace {

// Ties each Language menu command to its language code, and uses that table both to store a choice
// and to build the menu. Choosing an item only writes the code to the settings; the check marks
// are read back from there when the menu opens. The order here is the order of the items.
constexpr std::pair<Command, const char*> kLanguages[] = {
    {Command::LanguageSystem, ""},   {Command::LanguageEnglish, "en"},
    {Command::LanguageGerman, "de"}, {Command::LanguageFrench, "fr"},
    {Command::LanguageDutch, "nl"},
};

} // namespace

QString LanguageOfCommand(Command id) {
    for (const auto& [command, code] : kLanguages) {
        if (command == id) {
            return QString::fromLatin1(code);
        }
    }
    return {};
}

void ChooseLanguageCommand(CommandWindow& window, const CommandEvent& event) {
    window.settings().setLanguage(LanguageOfCommand(event.id));
}

void FillLanguageMenu(QMenu& menu, const std::function<QAction*(Command)>& actionOf,
                      UserSettings& settings) {
    // Owned by the menu, and exclusive by default, so at most one language is checked.
    auto* group = new QActionGroup(&menu);
    for (const auto& [command, code] : kLanguages) {
        QAction* action = actionOf(command);
        action->setCheckable(true);
        group->addAction(action);
        menu.addAction(action);
        if (command == Command::LanguageSystem) {
            menu.addSeparator();
        }
    }
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("Command", "Takes effect at the next start"))
        ->setEnabled(false);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, group, &settings] {
        const QString chosen = settings.language();
        for (QAction* action : group->actions()) {
            // Each action's data must hold its command's number, since the code is looked up from
            // it.
            action->setChecked(LanguageOfCommand(static_cast<Command>(action->data().toInt())) ==
                               chosen);
        }
    });
}
