// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help_commands.h"

#include "app/command_window.h"
#include "app/translations.h"
#include "dialogs/guide_window.h"
#include "platform/reports.h"

namespace {

// Opens the guide for the two help commands, which differ only in the keysOnly flag. The guide is
// asked for in the program's language, and a false result from ShowGuide is reported as a missing
// file.
void showGuide(CommandWindow& window, bool keysOnly) {
    if (!ShowGuide(&window.dialogParent(), keysOnly, ProgramLanguage())) {
        ReportError(*window.state().platform, "Missing file: %s", "guide.md");
    }
}

} // namespace

void GuideCommand(CommandWindow& window, const CommandEvent&) {
    showGuide(window, false);
}

void KeysCommand(CommandWindow& window, const CommandEvent&) {
    showGuide(window, true);
}
