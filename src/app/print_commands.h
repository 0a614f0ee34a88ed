// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// Command handlers for printing; one function serves ids 2014 to 2019 and passes event.id on to
// tell them apart.
void SelectPrintScaleCommand(MainWindow& window, const CommandEvent& event); // 2014..2019
void PrintCommand(MainWindow& window, const CommandEvent& event);            // 3023
void PrintPreviewCommand(MainWindow& window, const CommandEvent& event);     // 4103
