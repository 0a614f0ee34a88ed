// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help_commands.h"

#include "app/main_window.h"
#include "dialogs/guide_window.h"
#include "platform/reports.h"

namespace {

// Both help commands come through here, with keysOnly telling them apart; when ShowGuide returns
// false, the user is told that guide.md is missing.
void showGuide(MainWindow& window, bool keysOnly) {
    if (!ShowGuide(&window, keysOnly)) {
        ReportError(*window.state().platform, "Missing file: %s", "guide.md");
    }
}

} // namespace

void GuideCommand(MainWindow& window, const CommandEvent&) {
    showGuide(window, false);
}

void KeysCommand(MainWindow& window, const CommandEvent&) {
    showGuide(window, true);
}
