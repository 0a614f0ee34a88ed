// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// Serves eight consecutive command ids, one for each recent file entry.
void RecentFileCommand(MainWindow& window, const CommandEvent& event); // 4111..4118
