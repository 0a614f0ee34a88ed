// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

// Any bytes as a batch script, line by line as the runner reads it: every line is blank, an
// action or a malformed line with a reason, and an action's numbers are the ones it can use.
// A line that is read keeps to the limits of a script.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    std::string error;
    size_t taken = 0;
    while (ReadScriptLine(in, line, taken, error)) {
        if (line.size() > kScriptLineLimit || line.find('\0') != std::string::npos ||
            taken > kScriptSizeLimit || !error.empty()) {
            std::abort();
        }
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
