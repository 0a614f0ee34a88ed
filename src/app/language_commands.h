// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

#include <QString>
#include <functional>

class QAction;
class QMenu;
class UserSettings;

// The language code an item of the Language menu stands for; empty for the system's.
QString LanguageOfCommand(Command id);

// LanguageSystem..LanguageDutch: remembered for the next start, since the window's texts are
// made once as it opens.
void ChooseLanguageCommand(CommandWindow& window, const CommandEvent& event);

// Fills the Language submenu with the items' actions; the remembered one is checked each time
// the menu opens, and a greyed line says when a choice takes effect.
void FillLanguageMenu(QMenu& menu, const std::function<QAction*(Command)>& actionOf,
                      UserSettings& settings);
