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
int ReadLine(std::string_view data, size_t& position, std::string_view& line,
             int size = kLineBufferSize);

// Cuts text at the first c: text keeps what lies before it and the rest after it is returned
// (with further blanks skipped when c is itself a blank). Without a c, none and text stays.
std::optional<std::string_view> CutAt(std::string_view& text, char c);
std::string_view SkipBlanks(std::string_view text);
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

// ReadNumber for a field whose value is taken: none for "nan" and "inf" in any spelling, for a
// value too large for a double and for one beyond limit either way.
std::optional<double> ReadCheckedNumber(std::string_view text,
                                        double limit = std::numeric_limits<double>::max());

// Bytes of a file as a message quotes them: at most 60, control characters shown as '?'.
std::string QuotedText(std::string_view text);
