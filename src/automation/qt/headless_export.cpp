// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/qt/headless_export.h"

#include "app/app_state.h"
#include "automation/command_line.h"
#include "automation/headless_layout.h"
#include "export/qt/export_writers.h"

// Opens the layout on a platform without a window and hands it to the export writer, whose empty
// result means success; a message of several lines is folded into one before it is reported.
int RunHeadlessExport(const CommandLine& line, std::ostream& err) {
    StreamPlatform platform(err);
    AppState state(platform);
    if (!OpenHeadlessLayout(state, platform, line.layout, err)) {
        return 1;
    }

    const std::string message = WriteExportFile(state, line.exportOptions, line.output);
    if (!message.empty()) {
        err << "ferrovel: " << OneLine(message) << '\n';
        return 1;
    }
    return 0;
}
