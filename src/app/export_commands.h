#pragma once

#include "app/command_table.h"

void ExportCommand(MainWindow& window, const CommandEvent& event);          // 4120
void ExportPartsListCommand(MainWindow& window, const CommandEvent& event); // 4121
