// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/print_commands.h"

#include "app/command_window.h"
#include "print/print_scale.h"
#include "print/qt/print_layout.h"
#include "print/qt/print_preview.h"

// Handlers for the print menu: each passes the window's state on to the print code, and one scale
// handler serves a range of commands by deriving the scale from the event's id.
void SelectPrintScaleCommand(CommandWindow& window, const CommandEvent& event) {
    SelectPrintScale(window.state(), static_cast<uint16_t>(CommandId(event.id)));
}

void PrintCommand(CommandWindow& window, const CommandEvent&) {
    PrintLayout(window.dialogParent(), window.state(), window.state());
}

void PrintPreviewCommand(CommandWindow& window, const CommandEvent&) {
    PreviewLayout(window.dialogParent(), window.state());
}

void PrintPieceNamesCommand(CommandWindow& window, const CommandEvent&) {
    // A reference, so the flip lands in the shared print state.
    bool& names = window.state().print.PrintPieceNames;
    names = !names;
}
