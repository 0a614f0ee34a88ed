// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/check_command.h"

#include "automation/command_line.h"
#include "check/track_check.h"
#include "files/files_context.h"
#include "files/layout_reader.h"
#include "library/library_file.h"
#include "model/nodes.h"
#include "view/frame_file.h"
#include "view/recompute.h"

#include <filesystem>
#include <vector>

namespace {

// Boxes become lines for the caller; there is nobody to answer a question.
class CheckPlatform : public Platform {
public:
    explicit CheckPlatform(std::ostream& err) : err_(err) {}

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

struct CheckState final : FilesContext {
    explicit CheckState(Platform& platform) { this->platform = &platform; }
};

} // namespace

int RunHeadlessCheck(const CommandLine& line, std::ostream& out, std::ostream& err) {
    CheckPlatform platform(err);
    CheckState state(platform);
    LoadDefaultLibrary(state);
    LoadDefaultFrame(state);
    NewLayout(state);
    platform.warnings.clear();

    std::error_code problem;
    const std::filesystem::path layout = std::filesystem::absolute(line.layout, problem);
    if (problem || !std::filesystem::is_regular_file(layout, problem)) {
        err << "ferrovel: cannot read " << line.layout << ": no such file\n";
        return 2;
    }
    if (!ReadLayout(state, layout.string(), false)) {
        err << "ferrovel: cannot read " << line.layout;
        for (const std::string& warning : platform.warnings) {
            err << ": " << oneLine(warning);
        }
        err << '\n';
        return 2;
    }
    for (const std::string& warning : platform.warnings) {
        err << "ferrovel: " << line.layout << ": " << oneLine(warning) << '\n';
    }
    RenumberNodes(state);
    RecomputeLayout(state);

    const CheckReport report = CheckTrack(state, line.checkLimits);
    for (const CheckLine& found : CheckLines(report, false)) {
        out << found.text << '\n';
    }
    out << CheckSummary(report) << '\n';
    return report.empty() ? 0 : 1;
}
