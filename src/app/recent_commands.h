// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// RecentFile1..RecentFile8
void RecentFileCommand(CommandWindow& window, const CommandEvent& event);
