// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <istream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The library and frame readers read through a buffer of this size: 299 bytes and a
// terminator. Longer lines arrive in pieces, each counted as a line of its own.
constexpr int kLineBufferSize = 300;

// Space, tab, CR, LF, vertical tab and form feed.
inline bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads the next line, taking at most size - 1 bytes: a line end of LF or CR LF inside them
// ends the line and is not part of it; without one the bytes taken are the line and the rest
// follows as the next line. A NUL byte stays in the text: no line of a text file holds one, and
// the readers refuse such a line.
// Returns the bytes consumed (line end included); 0 at the end of the input or on a read error.
int ReadLine(std::istream& in, std::string& line, int size = kLineBufferSize);
// The same over bytes in memory; position is where the next line starts.
int ReadLine(std::string_view data, size_t& position, std::string& line,
             int size = kLineBufferSize);
// The same again, with the line left in place inside data.
// Inline, as the readers call it for every line of a file.
inline int ReadLine(std::string_view data, size_t& position, std::string_view& line,
                    int size = kLineBufferSize) {
    line = std::string_view();
    if (position >= data.size() || size <= 1) {
        return 0;
    }
    std::string_view taken = data.substr(position, static_cast<size_t>(size - 1));
    size_t consumed = taken.size();
    if (const size_t end = taken.find('\n'); end != std::string_view::npos) {
        consumed = end + 1;
        taken = taken.substr(0, end);
        if (!taken.empty() && taken.back() == '\r') {
            taken.remove_suffix(1);
        }
    }
    position += consumed;
    line = taken;
    return static_cast<int>(consumed);
}

// Cuts text at the first c: text keeps what lies before it and the rest after it is returned
// (with further blanks skipped when c is itself a blank). Without a c, none and text stays.
std::optional<std::string_view> CutAt(std::string_view& text, char c);
inline std::string_view SkipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return text.substr(i);
}
std::optional<std::string_view> SkipBlanks(std::optional<std::string_view> text);
std::string_view TrimRight(std::string_view text);

// The file name without directory (after the last '/' or '\') and cut at its first '.'.
std::string BaseName(std::string_view path);

// A decimal number at the start of text: blanks, sign, digits with an optional point, an
// optional exponent. Reading stops at the first character that cannot continue it; text that
// does not start with a number reads as 0, and so do "inf", "nan" and hexadecimal forms. A
// value too large for a double reads as an infinity, one too small as 0.
double ReadNumber(std::string_view text);

// True when text (after blanks and a sign) spells "nan" or "inf" in any letter case, which
// ReadNumber reads as 0 but no field may take.
bool NamesNoValue(std::string_view text);

// What may follow the number of a field.
enum class NumberEnd {
    // Any text, which is not read: the number ends at the first character that cannot
    // continue it.
    AnyText,
    // Blanks only: a field that holds more than its number is refused.
    Blanks,
};

// A number field as a reader takes it: its value, or why it is refused.
struct CheckedNumber {
    std::optional<double> value;
    // In a user's words, with the field quoted, e.g. "a number is not a number: nan"; empty
    // when the value is taken.
    std::string problem;
};

// ReadNumber for a field whose value is taken. Refused are "nan" and "inf" in any spelling,
// hexadecimal forms (which ReadNumber reads as 0), a value too large for a double and one
// beyond limit either way. With NumberEnd::AnyText a field that does not start with a number
// reads as 0, as ReadNumber has it; with NumberEnd::Blanks such a field, and one with more
// than blanks after its number, is refused. An empty field reads as 0 either way.
CheckedNumber CheckNumber(std::string_view field, double limit, NumberEnd end);

// The reason line of a refusal: "NAME line N: REASON", or "NAME: REASON" for line 0, where
// NAME is the file's name without its folder. Without a path it is "line N: REASON".
std::string ReasonLine(std::string_view path, int line, std::string_view reason);
// A report of the program followed by its reason line; the report alone without one.
std::string WithReason(std::string_view report, std::string_view reasonLine);

// Why a line read from a text file is not one of a text file of lines, or empty: a NUL byte,
// or a CR with more text after it (a file whose lines end in CR only, which reads as one long
// line). A CR at the end of a line, before its line end, is a blank like any other.
std::string LineTextProblem(std::string_view line);

// Bytes of a file as a message quotes them: at most 60, control characters shown as '?'.
std::string QuotedText(std::string_view text);
