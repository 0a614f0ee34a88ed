// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// Both open the guide; KeysCommand asks for the keys only.
void GuideCommand(MainWindow& window, const CommandEvent& event); // 4101
void KeysCommand(MainWindow& window, const CommandEvent& event);  // 4102
