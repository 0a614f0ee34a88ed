// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <string>
#include <string_view>

// printf's %*d, %-*s and %*s, appended to a text without a format string to parse: the file
// writers emit tens of thousands of such fields.
inline void AppendRight(std::string& out, std::string_view text, size_t width) {
    if (text.size() < width) {
        out.append(width - text.size(), ' ');
    }
    out += text;
}

inline void AppendLeft(std::string& out, std::string_view text, size_t width) {
    out += text;
    if (text.size() < width) {
        out.append(width - text.size(), ' ');
    }
}

inline void AppendInt(std::string& out, int value, size_t width = 0) {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    AppendRight(out, std::string_view(digits, static_cast<size_t>(end - digits)), width);
}
