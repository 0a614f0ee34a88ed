// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

struct ViewContext;

// Characters a numeric field holds; a longer text is cut to this length before evaluation.
constexpr int kFieldLength = 49;

struct Evaluation {
    // 0 on success; otherwise the 1-based position just past the token at which the last fault
    // was found (at least 2), and value is 0.
    int status = 0;
    double value = 0.0;
};

// Evaluates one field text. Lengths read from nodes come in the display unit, headings in
// degrees. The text ends at its first NUL byte, as a field text does.
Evaluation EvalExpression(const ViewContext& state, std::string_view text);
