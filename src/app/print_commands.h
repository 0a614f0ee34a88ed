// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// PrintScale1to1..PrintScale1to50
void SelectPrintScaleCommand(CommandWindow& window, const CommandEvent& event);
void PrintCommand(CommandWindow& window, const CommandEvent& event);
void PrintPreviewCommand(CommandWindow& window, const CommandEvent& event);
// Switches the piece names of Print and Print Preview on or off.
void PrintPieceNamesCommand(CommandWindow& window, const CommandEvent& event);
