// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/line_reader.h"

#include "platform/reports.h"
#include "units/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// nextByte gives the next byte as 0..255, or -1 at the end of the input.
template <typename NextByte> int readLineFrom(NextByte nextByte, std::string& line, int size) {
    line.clear();
    // A call takes at most size - 1 bytes, so a longer line comes in pieces: with size 4, "abcdef"
    // and its LF give "abc", "def" and then an empty line.
    const int limit = size - 1;
    int consumed = 0;
    while (consumed < limit) {
        const int byte = nextByte();
        if (byte < 0) {
            break;
        }
        // The LF counts too, so an empty line returns 1 and a caller can take 0 as the end of the
        // input.
        ++consumed;
        if (byte == '\n') {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            break;
        }
        line.push_back(static_cast<char>(byte));
    }
    return consumed;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Reads from the stream's buffer directly, so only eofbit is ever set here. A last line without an
// LF is still returned; the call after it gives 0 because good() no longer holds.
int ReadLine(std::istream& in, std::string& line, int size) {
    std::streambuf* buffer = in.rdbuf();
    if (!buffer || !in.good()) {
        line.clear();
        return 0;
    }
    const int consumed = readLineFrom(
        [buffer, &in]() {
            const auto byte = buffer->sbumpc();
            if (std::char_traits<char>::eq_int_type(byte, std::char_traits<char>::eof())) {
                in.setstate(std::ios::eofbit);
                return -1;
            }
            // Without the mask a byte such as 0xff could turn negative where char is signed, and
            // readLineFrom would take it for the end of the input.
            return static_cast<int>(std::char_traits<char>::to_char_type(byte)) & 0xff;
        },
        line, size);
    return consumed;
}

int ReadLine(std::string_view data, size_t& position, std::string& line, int size) {
    std::string_view view;
    const int consumed = ReadLine(data, position, view, size);
    line.assign(view);
    return consumed;
}

// The line is a view into data, valid only as long as that text is, and position moves past the
// line end. From "ab", CR, LF, "cd" at 0 the first call gives "ab", returns 4 and leaves position
// at 4.
int ReadLine(std::string_view data, size_t& position, std::string_view& line, int size) {
    line = std::string_view();
    // Also keeps size - 1 from going negative, which the cast below would turn into a huge length.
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

// Shortens text to what precedes the first c and returns what follows; without a c, text stays as
// it was. Only a blank c swallows the blanks after it: "a,,b" cut at a comma leaves ",b".
std::optional<std::string_view> CutAt(std::string_view& text, char c) {
    const size_t at = text.find(c);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    if (IsBlank(c)) {
        rest = SkipBlanks(rest);
    }
    return rest;
}

std::string_view SkipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return text.substr(i);
}

// Passes a missing value through, so the result of CutAt can be handed on without a test.
std::optional<std::string_view> SkipBlanks(std::optional<std::string_view> text) {
    if (!text) {
        return std::nullopt;
    }
    return SkipBlanks(*text);
}

std::string_view TrimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(0, end);
}

// Cuts at the first dot of the last path component, not the last dot: "lib/a.b.trk" gives "a", and
// a name that starts with a dot gives an empty string.
std::string BaseName(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(name.substr(0, name.find('.')));
}

namespace {

// A number at the start of text as ReadNumber reads it, and where its text ends; end is 0
// when the text does not start with a number.
struct ScannedNumber {
    double value = 0.0;
    // Counted from the start of text, blanks and sign included, so that CheckNumber can look at
    // what follows the number with substr.
    size_t end = 0;
    // "0x" or "0X": ReadNumber stops after the 0, but the field meant another number.
    bool hexadecimal = false;
};

// Finds the extent of the number by hand, then converts it by a short way or by from_chars. The
// sign is kept apart until the end, as from_chars accepts no plus sign.
ScannedNumber scanNumber(std::string_view text) {
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t mantissa = i;
    // The digits as an integer, which is exact while there are at most 15 of them.
    uint64_t digits = 0;
    size_t intDigits = 0;
    while (i < n && isDigit(text[i])) {
        // A long run of digits wraps round, which is defined for an unsigned type; the result is
        // used only below 16 digits, where it cannot have wrapped.
        digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
        ++i;
        ++intDigits;
    }
    size_t fracDigits = 0;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
            ++i;
            ++fracDigits;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." are numbers, while "." and
    // "-" leave end at 0.
    if (intDigits + fracDigits == 0) {
        return {};
    }
    ScannedNumber scanned;
    scanned.hexadecimal = intDigits == 1 && fracDigits == 0 && text[mantissa] == '0' && i < n &&
                          (text[i] == 'x' || text[i] == 'X');
    size_t end = i;
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // Looks ahead with j, so an "e" without digits after it is not part of the number: "5e+"
        // ends after the 5.
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j])) {
                // Stops growing at six digits so that the exponent cannot overflow. It only
                // decides the direction of an out-of-range value; from_chars reads the exponent's
                // digits itself.
                if (exponent < 100000) {
                    exponent = exponent * 10 + (text[j] - '0');
                }
                ++j;
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
            end = j;
        }
    }
    double value = 0.0;
    // Most numbers of a file have few digits and no exponent. Such an integer and the power of
    // ten that it is divided by are exact doubles, so the one rounding of the division gives the
    // correctly rounded value, as the library's conversion does, at a fraction of its cost.
    static constexpr std::array<double, 16> kPowersOfTen = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // "12.50" has digits 1250 and two decimals, so 1250 / 100 gives 12.5. The bound on the digit
    // count also keeps fracDigits inside the table.
    if (end == i && intDigits + fracDigits < kPowersOfTen.size()) {
        value = static_cast<double>(digits) / kPowersOfTen[fracDigits];
        scanned.value = negative ? -value : value;
        scanned.end = end;
        return scanned;
    }
    const auto [ptr, error] = std::from_chars(text.data() + mantissa, text.data() + end, value);
    if (error == std::errc::result_out_of_range) {
        // Which way it fell out of range follows from the place of the first non-zero digit.
        long power = static_cast<long>(intDigits) - 1;
        // Ends with power as the decimal exponent of the first non-zero digit: "0.001e-400" gives
        // -3, and -3 - 400 is below zero, so the value becomes 0; "12e400" gives 1 + 400 and
        // infinity.
        for (size_t k = mantissa; k < end && text[k] != 'e' && text[k] != 'E'; ++k) {
            if (text[k] == '.') {
                continue;
            }
            if (text[k] != '0') {
                break;
            }
            --power;
        }
        value = power + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc()) {
        value = 0.0;
    }
    scanned.value = negative ? -value : value;
    scanned.end = end;
    return scanned;
}

// "inf" rather than "nan", for a field that NamesNoValue refuses.
bool namesInfinity(std::string_view field) {
    std::string_view word = SkipBlanks(field);
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
        word.remove_prefix(1);
    }
    // Setting bit 0x20 lowers an ASCII capital. One letter is enough, since NamesNoValue has
    // already matched either "nan" or "inf".
    return !word.empty() && (word.front() | 0x20) == 'i';
}

std::string quotedField(std::string_view field) {
    return QuotedText(TrimRight(SkipBlanks(field)));
}

} // namespace

// Never fails: text without a number gives 0, and whatever follows the number is ignored, so
// "12.5mm" gives 12.5.
double ReadNumber(std::string_view text) {
    return scanNumber(text).value;
}

// Matches by prefix after blanks and a sign, in either case, so "-Infinity" counts as well as
// "inf".
bool NamesNoValue(std::string_view text) {
    std::string_view word = SkipBlanks(text);
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
        word.remove_prefix(1);
    }
    const auto startsWith = [word](std::string_view name) {
        if (word.size() < name.size()) {
            return false;
        }
        for (size_t i = 0; i < name.size(); ++i) {
            if ((word[i] | 0x20) != name[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("nan") || startsWith("inf");
}

// Sets either value or problem. With NumberEnd::AnyText a field without a number, such as "abc",
// passes as 0; with NumberEnd::Blanks it is refused, though an empty field still gives 0.
CheckedNumber CheckNumber(std::string_view field, double limit, NumberEnd end) {
    CheckedNumber checked;
    const ScannedNumber scanned = scanNumber(field);
    // A field that names no value starts with a letter, where no number starts.
    if (scanned.end == 0 && NamesNoValue(field)) {
        checked.problem = FormatText(namesInfinity(field) ? "a number is infinite: %s"
                                                          : "a number is not a number: %s",
                                     quotedField(field).c_str());
        return checked;
    }
    if (scanned.hexadecimal) {
        checked.problem =
            FormatText("a number is written in hexadecimal: %s", quotedField(field).c_str());
        return checked;
    }
    // Written as a negated comparison so that a NaN would be refused too. The infinity that
    // scanNumber gives for an overflow fails here against any finite limit.
    if (!(std::fabs(scanned.value) <= limit)) {
        checked.problem = limit < std::numeric_limits<double>::max()
                              ? FormatText("a number is beyond the range -%s to %s: %s",
                                           std::string(FormatNumber(limit, 0)).c_str(),
                                           std::string(FormatNumber(limit, 0)).c_str(),
                                           quotedField(field).c_str())
                              : FormatText("a number is too large: %s", quotedField(field).c_str());
        return checked;
    }
    if (end == NumberEnd::Blanks && !SkipBlanks(field.substr(scanned.end)).empty()) {
        checked.problem = FormatText(scanned.end == 0 ? "a number is not a number: %s"
                                                      : "a number has text after it: %s",
                                     quotedField(field).c_str());
        return checked;
    }
    checked.value = scanned.value;
    return checked;
}

std::string ReasonLine(std::string_view path, int line, std::string_view reason) {
    const size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string text(QuotedText(name));
    if (line > 0) {
        text += text.empty() ? "line " : " line ";
        text += std::to_string(line);
    }
    if (!text.empty()) {
        text += ": ";
    }
    text += reason;
    return text;
}

// An empty reasonLine adds no line break, so the report does not end in a blank line.
std::string WithReason(std::string_view report, std::string_view reasonLine) {
    std::string text(report);
    if (!reasonLine.empty()) {
        text += '\n';
        text += reasonLine;
    }
    return text;
}

std::string LineTextProblem(std::string_view line) {
    if (line.find('\0') != std::string_view::npos) {
        return "the file holds a NUL byte, which no text file does";
    }
    // ReadLine drops a CR that stands right before an LF, so a file with CR endings alone arrives
    // as one long run with the CRs inside it.
    if (const size_t cr = line.find('\r');
        cr != std::string_view::npos && !SkipBlanks(line.substr(cr)).empty()) {
        return "the lines end in CR only; the file must end its lines with LF or CR LF";
    }
    return {};
}

// Adds no quote marks; it makes text fit for a message by keeping its first 60 bytes and turning
// each control character into one question mark.
std::string QuotedText(std::string_view text) {
    constexpr size_t kQuoted = 60;
    std::string quoted(text.substr(0, kQuoted));
    for (char& c : quoted) {
        // As a signed char, bytes from 0x80 on would be negative and fall under the test for
        // control characters, spoiling UTF-8 names.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = '?';
        }
    }
    return quoted;
}
