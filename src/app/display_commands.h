// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"
#include "model/switches.h"

// The display switch that a switch command inverts, or null for any other command.
bool Switches::*DisplaySwitch(Command id);

void SwitchCommand(MainWindow& window, const CommandEvent& event);
void ThickCommand(MainWindow& window, const CommandEvent& event);            // 2042
void ToggleInsertModeCommand(MainWindow& window, const CommandEvent& event); // 2008
void InsertModeButtonCommand(MainWindow& window, const CommandEvent& event); // 3000, 3019
void ProjectedCommand(MainWindow& window, const CommandEvent& event);        // 2045, 3024, 3029
void ColorCommand(MainWindow& window, const CommandEvent& event);            // 2050, 2051, 2052
void UnitsCommand(MainWindow& window, const CommandEvent& event);            // 2061, 2062
void TrackMenuCommand(MainWindow& window, const CommandEvent& event);        // 2039
void MemoryCommand(MainWindow& window, const CommandEvent& event);           // 2038
