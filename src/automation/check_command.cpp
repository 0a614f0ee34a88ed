// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/check_command.h"

#include "automation/command_line.h"
#include "automation/headless_layout.h"
#include "check/track_check.h"
#include "files/files_context.h"
#include "view/baseboard.h"

namespace {

// Checks a layout without a window: it loads the file into a FilesContext, runs the track check
// with the limits from the command line and prints findings and summary to out. The state keeps a
// pointer to the platform, so the platform has to be created first and outlive it.
struct CheckState final : FilesContext {
    explicit CheckState(Platform& platform) { this->platform = &platform; }
};

} // namespace

int RunHeadlessCheck(const CommandLine& line, std::ostream& out, std::ostream& err) {
    StreamPlatform platform(err);
    CheckState state(platform);
    if (!OpenHeadlessLayout(state, platform, line.layout, err)) {
        return 2;
    }

    const CheckReport report =
        CheckTrack(state, line.checkLimits, 0, {BaseboardOfFrame(state.frame), line.boardMargin});
    for (const CheckLine& found : CheckLines(report, false)) {
        out << found.text << '\n';
    }
    out << CheckSummary(report) << '\n';
    return report.empty() ? 0 : 1;
}
