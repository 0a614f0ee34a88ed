// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/recent_commands.h"

#include "app/main_window.h"

void RecentFileCommand(MainWindow& window, const CommandEvent& event) {
    window.openRecentFile(CommandOffset(event.id, Command::RecentFile1));
}
