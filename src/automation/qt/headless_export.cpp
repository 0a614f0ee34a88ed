// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/qt/headless_export.h"

#include "app/app_state.h"
#include "automation/command_line.h"
#include "automation/headless_layout.h"
#include "export/export_drawing.h"
#include "export/qt/export_writers.h"

// Opens a layout without a window, writes it out as one export file and turns the outcome into an
// exit status. The platform is made before the state that is built on it, and the layout has to be
// open before the sheet count and the export can use it. Notes on sheets or left-out labels go to
// err without changing the status.
int RunHeadlessExport(const CommandLine& line, std::ostream& err) {
    StreamPlatform platform(err);
    AppState state(platform);
    if (!OpenHeadlessLayout(state, platform, line.layout, err)) {
        return 1;
    }

    // A poster says how many sheets it makes before it is written, as its dialog does.
    const std::string sheets = PosterSheetCount(state, line.exportOptions);
    if (!sheets.empty()) {
        err << "ferrovel: " << line.output << ": " << sheets << '\n';
    }
    ExportResult result;
    const std::string message = WriteExportFile(state, line.exportOptions, line.output, &result);
    if (!message.empty()) {
        err << "ferrovel: " << OneLine(message) << '\n';
        return 1;
    }
    const std::string leftOut = LabelsLeftOutText(result);
    if (!leftOut.empty()) {
        err << "ferrovel: " << line.output << ": " << leftOut << '\n';
    }
    return 0;
}
