// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// Both write nothing when cancelled; only ExportCommand lets the user pick the format.
void ExportCommand(MainWindow& window, const CommandEvent& event);          // 4120
void ExportPartsListCommand(MainWindow& window, const CommandEvent& event); // 4121
