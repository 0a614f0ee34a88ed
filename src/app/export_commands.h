#pragma once

#include "app/command_table.h"

void ExportCommand(MainWindow& window, const CommandEvent& event);          // 2100
void ExportPartsListCommand(MainWindow& window, const CommandEvent& event); // 2101
