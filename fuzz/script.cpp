// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any bytes as a batch script, line by line as the runner reads it: every line is blank, an
// action or a malformed line with a reason, and an action's numbers are the ones it can use.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const ScriptParse parse = ParseScriptLine(line);
        const int outcomes =
            int{parse.blank} + int{parse.action.has_value()} + int{!parse.error.empty()};
        if (outcomes != 1) {
            std::abort();
        }
        if (!parse.action) {
            continue;
        }
        const ScriptAction& action = *parse.action;
        if (action.copies < 1 || action.pane < 0 || action.pane > 3 || action.variant < 0 ||
            (action.verb == ScriptAction::Size && (action.width <= 0 || action.height <= 0))) {
            std::abort();
        }
    }
    return 0;
}
