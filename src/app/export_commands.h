// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// Commands that write the layout or its parts list to a file.
void ExportCommand(CommandWindow& window, const CommandEvent& event);
void ExportPartsListCommand(CommandWindow& window, const CommandEvent& event);
