// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// Handlers with one shared signature, so that the command table can call them alike; the number
// beside each is the command id it serves. Where a handler serves several ids, it either treats
// them the same or reads event.id to tell them apart.
void NewCommand(MainWindow& window, const CommandEvent& event);           // 2013
void ExitCommand(MainWindow& window, const CommandEvent& event);          // 3015
// Both ids do the same: the current node becomes the hit node before the dialog runs.
void ModifyCurrentCommand(MainWindow& window, const CommandEvent& event); // 2012, 2055
void ModifyHitCommand(MainWindow& window, const CommandEvent& event);     // 2044
void RotateCommand(MainWindow& window, const CommandEvent& event);        // 3025
void GotoCommand(MainWindow& window, const CommandEvent& event);          // 3017
void AboutCommand(MainWindow& window, const CommandEvent& event);         // 3009
void CalculatorCommand(MainWindow& window, const CommandEvent& event);    // 3010
void ZRangeCommand(MainWindow& window, const CommandEvent& event);        // 3032
void OpenCommand(MainWindow& window, const CommandEvent& event);          // 3021
void SaveCommand(MainWindow& window, const CommandEvent& event);          // 3026
void SaveAsCommand(MainWindow& window, const CommandEvent& event);        // 2020
void LoadFrameAndRedraw(MainWindow& window, const CommandEvent& event);   // 2009
void LoadLibraryAndRetile(MainWindow& window, const CommandEvent& event); // 2010
void SelectScaleCommand(MainWindow& window, const CommandEvent& event);   // 2021..2026
// The id picks the end: 2040 gives 0, 2041 gives 1.
void SwapCommand(MainWindow& window, const CommandEvent& event);          // 2040, 2041
// The id itself goes to StepCurNode as the kind of step, so renumbering these commands affects
// that function too.
void StepCommand(MainWindow& window, const CommandEvent& event);          // 2056, 2058, 2059
void ShowHitCommand(MainWindow& window, const CommandEvent& event);       // 2046
void CopyCommand(MainWindow& window, const CommandEvent& event);          // 3012
