// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/recent_commands.h"

#include "app/command_window.h"

// Opens the recent file chosen by the id's offset from RecentFile1.
void RecentFileCommand(CommandWindow& window, const CommandEvent& event) {
    window.openRecentFile(CommandOffset(event.id, Command::RecentFile1));
}
