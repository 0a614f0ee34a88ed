// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/qt/headless_export.h"

#include "app/app_state.h"
#include "automation/command_line.h"
#include "export/qt/export_writers.h"
#include "files/layout_reader.h"
#include "library/library_file.h"
#include "model/nodes.h"
#include "view/frame_file.h"
#include "view/recompute.h"

#include <filesystem>
#include <vector>

namespace {

// Boxes become lines for the caller; there is nobody to answer a question.
class StreamPlatform : public Platform {
public:
    explicit StreamPlatform(std::ostream& err) : err_(err) {}

    void showWarning(const std::string& text) override { warnings.push_back(text); }
    void showFatal(const std::string& text) override { err_ << "ferrovel: " << text << '\n'; }
    void showMessage(const std::string& text) override { warnings.push_back(text); }

    std::vector<std::string> warnings;

private:
    std::ostream& err_;
};

std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n') {
            c = ' ';
        }
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

int RunHeadlessExport(const CommandLine& line, std::ostream& err) {
    StreamPlatform platform(err);
    AppState state(platform);
    // The defaults come first, as in the window, so that a layout naming neither still opens.
    LoadDefaultLibrary(state);
    LoadDefaultFrame(state);
    NewLayout(state);
    platform.warnings.clear();

    std::error_code problem;
    const std::filesystem::path layout = std::filesystem::absolute(line.layout, problem);
    if (problem || !std::filesystem::is_regular_file(layout, problem)) {
        err << "ferrovel: cannot read " << line.layout << ": no such file\n";
        return 1;
    }
    if (!ReadLayout(state, layout.string(), false)) {
        err << "ferrovel: cannot read " << line.layout;
        for (const std::string& warning : platform.warnings) {
            err << ": " << oneLine(warning);
        }
        err << '\n';
        return 1;
    }
    for (const std::string& warning : platform.warnings) {
        err << "ferrovel: " << line.layout << ": " << oneLine(warning) << '\n';
    }
    state.LayoutFileName = layout.string();
    state.layout.CurNode = state.layout.LayerRoot[0];
    RenumberNodes(state);
    RecomputeLayout(state);

    const std::string message = WriteExportFile(state, line.exportOptions, line.output);
    if (!message.empty()) {
        err << "ferrovel: " << oneLine(message) << '\n';
        return 1;
    }
    return 0;
}
