// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/check_commands.h"

#include "app/command_window.h"

// Opens the height profile and the layout check through the main window. One handler serves both
// profile commands and tells them apart by the event's id.
void ProfileCommand(CommandWindow& window, const CommandEvent& event) {
    const Layout& layout = window.state().layout;
    // Without a hit node, ProfileFromSelected falls back to the current node, so both commands
    // then show the same profile.
    const TrackNode* from = event.id == Command::ProfileFromSelected && layout.NodeHit
                                ? layout.NodeHit
                                : layout.CurNode;
    window.showProfile(from);
}

void CheckLayoutCommand(CommandWindow& window, const CommandEvent&) {
    window.showCheck();
}
