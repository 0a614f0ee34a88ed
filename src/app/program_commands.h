#pragma once

#include "app/command_table.h"

void NewCommand(MainWindow& window, const CommandEvent& event);           // 2013
void ExitCommand(MainWindow& window, const CommandEvent& event);          // 3015
void ModifyCurrentCommand(MainWindow& window, const CommandEvent& event); // 2012, 2055
void ModifyHitCommand(MainWindow& window, const CommandEvent& event);     // 2044
void RotateCommand(MainWindow& window, const CommandEvent& event);        // 3025
void GotoCommand(MainWindow& window, const CommandEvent& event);          // 3017
void AboutCommand(MainWindow& window, const CommandEvent& event);         // 3009
void CalculatorCommand(MainWindow& window, const CommandEvent& event);    // 3010
void ZRangeCommand(MainWindow& window, const CommandEvent& event);        // 3032
