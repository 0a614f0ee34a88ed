// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/print_commands.h"

#include "app/main_window.h"
#include "print/print_scale.h"
#include "print/qt/print_layout.h"
#include "print/qt/print_preview.h"

void SelectPrintScaleCommand(MainWindow& window, const CommandEvent& event) {
    SelectPrintScale(window.state(), static_cast<uint16_t>(event.id));
}

void PrintCommand(MainWindow& window, const CommandEvent&) {
    PrintLayout(window, window.state(), window.state());
}

void PrintPreviewCommand(MainWindow& window, const CommandEvent&) {
    PreviewLayout(window, window.state());
}
