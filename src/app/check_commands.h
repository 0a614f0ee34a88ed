// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// The profile from the current node (4202) or from the node picked with the right button (4203).
void ProfileCommand(MainWindow& window, const CommandEvent& event);
void CheckLayoutCommand(MainWindow& window, const CommandEvent& event); // 4204
