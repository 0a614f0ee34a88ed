// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/line_reader.h"
#include "support/comma_locale.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks how text is cut into lines, and how numbers, names and messages are read from or made out
// of such text. The line cases go through readAll, which runs the stream reader and the in-memory
// reader over the same bytes and keeps what each call consumed beside the line it gave. One table
// of number prefixes is run twice, the second time under a comma locale, and generated decimals
// are compared with std::from_chars. The other tests are mostly small tables of input and expected
// result.
struct Read {
    int consumed;
    std::string line;
};

// A count of 0 ends both loops, so an empty line must still count its line end: "\n" gives {1,
// ""}. The string is reused from call to call, so the reader has to replace what the last line
// left in it.
std::vector<Read> readAll(const std::string& data, int size = kLineBufferSize) {
    std::istringstream in(data);
    std::vector<Read> reads;
    std::string line;
    while (const int consumed = ReadLine(in, line, size)) {
        reads.push_back({consumed, line});
    }
    // The in-memory reader must see the same lines.
    size_t position = 0;
    size_t index = 0;
    while (const int consumed = ReadLine(data, position, line, size)) {
        // An ASSERT cannot stand in a function that returns a value, so the check is followed by a
        // guard before reads is indexed.
        EXPECT_LT(index, reads.size());
        if (index < reads.size()) {
            EXPECT_EQ(consumed, reads[index].consumed);
            EXPECT_EQ(line, reads[index].line);
        }
        ++index;
    }
    // Catches an in-memory reader that stops before the stream reader did.
    EXPECT_EQ(index, reads.size());
    return reads;
}

} // namespace

TEST(ReadLine, SplitsAtLineEndsAndAtTheBufferSize) {
    struct Case {
        std::string data;
        int size;
        std::vector<Read> reads;
    };
    // The size counts one byte more than a piece may hold: with 4, "abcdef\n" comes as "abc" and
    // "def", and the LF left over makes a third read with an empty line. The consumed count
    // includes the line end, so "b\r\n" counts 3.
    const Case cases[] = {
        {"a\nb\r\nc", 300, {{2, "a"}, {3, "b"}, {1, "c"}}},
        {"\n\r\n", 300, {{1, ""}, {2, ""}}},
        {"a\rb\n", 300, {{4, "a\rb"}}},
        {"abcdef\n", 4, {{3, "abc"}, {3, "def"}, {1, ""}}},
        // The split falls between CR and LF: the CR stays, the LF gives an empty line.
        {"abc\r\nx", 5, {{4, "abc\r"}, {1, ""}, {1, "x"}}},
        // Line and line end fit exactly.
        {"ab\r\n", 5, {{4, "ab"}}},
        // A NUL byte stays in the line, for the reader to refuse it.
        {std::string("ab\0cd\ne", 7), 300, {{6, std::string("ab\0cd", 5)}, {1, "e"}}},
        {"", 300, {}},
    };
    for (const Case& c : cases) {
        const auto reads = readAll(c.data, c.size);
        // Stops here on a mismatch, as the loop below indexes both lists by the same number.
        ASSERT_EQ(reads.size(), c.reads.size()) << c.data;
        for (size_t i = 0; i < reads.size(); ++i) {
            EXPECT_EQ(reads[i].consumed, c.reads[i].consumed) << c.data << " read " << i;
            EXPECT_EQ(reads[i].line, c.reads[i].line) << c.data << " read " << i;
        }
    }
}

TEST(ReadLine, LongLinesComeInPiecesOf299Bytes) {
    const auto reads = readAll(std::string(400, 'x') + "\n");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].line.size(), 299u);
    EXPECT_EQ(reads[1].line.size(), 101u);

    // 334 pieces of 299 bytes are 99866, which leaves 134 for the 335th. There is no line end, so
    // no further read follows.
    const auto huge = readAll(std::string(100000, 'y'));
    ASSERT_EQ(huge.size(), 335u);
    EXPECT_EQ(huge.back().line.size(), 100000u % 299u);
}

TEST(Tokenizer, CutAtSkipBlanksTrimRight) {
    std::string_view text = "curve   \"R1\" 1";
    // CutAt shortens its argument to what precedes the separator and returns what follows. All
    // three spaces are gone from the rest, whereas the cut at the quote below keeps the blank
    // after it.
    auto rest = CutAt(text, ' ');
    EXPECT_EQ(text, "curve");
    ASSERT_TRUE(rest);
    EXPECT_EQ(*rest, "\"R1\" 1");

    // Steps over the opening quote, so that the next cut ends at the closing one.
    std::string_view name = rest->substr(1);
    auto numbers = CutAt(name, '"');
    EXPECT_EQ(name, "R1");
    ASSERT_TRUE(numbers);
    EXPECT_EQ(*numbers, " 1");

    // A tab is not the space asked for: without a match the view stays whole and the result is
    // empty.
    std::string_view none = "curve\t\"R1\"";
    EXPECT_FALSE(CutAt(none, ' '));
    EXPECT_EQ(none, "curve\t\"R1\"");

    EXPECT_EQ(SkipBlanks(std::string_view(" \t\r\n\v\fx ")), "x ");
    // An empty optional passes through, so the result of a CutAt that found nothing can be handed
    // straight on.
    EXPECT_FALSE(SkipBlanks(std::optional<std::string_view>()));
    EXPECT_EQ(TrimRight("roco-n.trk \t\r"), "roco-n.trk");
    EXPECT_EQ(TrimRight("  "), "");
}

// Either kind of slash ends the folder part, and the first dot after it ends the name, so
// "MY.N.TRK" gives "MY" and ".hidden" nothing.
TEST(Tokenizer, BaseName) {
    const std::pair<const char*, const char*> cases[] = {
        {"D:\\LAYOUTS\\YARD.LOT", "YARD"},
        {"/home/u/roco-n.trk", "roco-n"},
        {"dir\\sub/MY.N.TRK", "MY"},
        {"plain", "plain"},
        {"/tmp/dir/", ""},
        {".hidden", ""},
    };
    for (const auto& [path, base] : cases) {
        EXPECT_EQ(BaseName(path), base) << path;
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// An exponent without digits is left unread, so "1e" is 1. Range is judged on the whole value:
// "0.000001e310" is 1e304 although 1e310 alone would overflow, and a zero stays 0 under a huge
// exponent.
const std::pair<const char*, double> kPrefixCases[] = {
    {"192", 192},
    {"  -15.5xyz", -15.5},
    {"+3", 3},
    {".5", 0.5},
    {"5.", 5},
    {"-.25e1", -2.5},
    {"1e", 1},
    {"2E+2", 200},
    {"7e-1 8", 0.7},
    {"", 0},
    {"abc", 0},
    {"-", 0},
    {".", 0},
    {"nan", 0},
    {"inf", 0},
    {"0x10", 0},
    {"1e400", kInf},
    {"-1e400", -kInf},
    {"1e-400", 0},
    {"0.000001e310", 1e304},
    {"1e99999999999999999999", kInf},
    {"0.0e999999", 0},
    {"12 34", 12},
    {"1,5", 1},
};

void expectPrefixes() {
    for (const auto& [text, value] : kPrefixCases) {
        EXPECT_EQ(ReadNumber(text), value) << text;
    }
    // A thousand leading zeros must neither fill a digit limit nor hide the exponent behind them.
    EXPECT_EQ(ReadNumber(std::string(1000, '0') + "1e-10"), 1e-10);
}

TEST(ReadNumber, DecimalPrefixOnly) {
    expectPrefixes();
}

// Every file's numbers are read here; a comma locale must not turn "1,5" into 1.5 nor stop
// "15.5" at its point.
TEST(ReadNumber, SameUnderACommaLocale) {
    const CommaLocale comma;
    if (!comma.taken()) {
        GTEST_SKIP() << CommaLocale::kMissing;
    }
    expectPrefixes();
}

// Short decimals are read without the library's conversion; every one must round as it does,
// at and beyond the 15 digits of that quicker way, with and without a sign, point or exponent.
TEST(ReadNumber, RoundsEveryDecimalAsTheLibraryConversionDoes) {
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    uint64_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // Drops the low bits, which repeat after short periods in a generator of this kind.
        return seed >> 33;
    };
    for (int i = 0; i < 200000; ++i) {
        const size_t digits = 1 + next() % 18;
        std::string text = next() % 4 == 0 ? "-" : "";
        // Ranges from 0 to digits + 1. With 3 digits, 0 puts the point in front, while 3 and 4 are
        // never reached by the loop and leave a whole number.
        const size_t point = next() % (digits + 2);
        for (size_t d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += static_cast<char>('0' + next() % 10);
        }
        if (next() % 8 == 0) {
            // The cast comes before the subtraction because next() is unsigned; the exponent runs
            // from -20 to 19.
            text += "e" + std::to_string(static_cast<int>(next() % 40) - 20);
        }
        double expected = 0.0;
        // The sign is set aside and put back after the conversion, so "-0" expects negative zero.
        const char* start = text.data() + (text.front() == '-' ? 1 : 0);
        std::from_chars(start, text.data() + text.size(), expected);
        expected = text.front() == '-' ? -expected : expected;
        ASSERT_EQ(ReadNumber(text), expected) << text;
        // Equality holds between 0.0 and -0.0, so the sign is compared separately.
        ASSERT_EQ(std::signbit(ReadNumber(text)), std::signbit(expected)) << text;
    }
    EXPECT_EQ(ReadNumber("0.1"), 0.1);
    EXPECT_EQ(ReadNumber("123456789012345"), 123456789012345.0);
    // This is 2^53 + 1, halfway between two doubles; the tie goes to the even one,
    // 9007199254740992.
    EXPECT_EQ(ReadNumber("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(ReadNumber("0.000000000000001"), 1e-15);
}

TEST(CheckNumber, RefusesWhatIsNoValueAndWhatLiesBeyondTheLimit) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // Text without a number counts as 0, but a spelled-out nan, infinity or hexadecimal number has
    // no value. That is why "in" gives 0 and "Info" is refused. The limit itself is still
    // accepted: 10000000 passes and 10000000.001 does not.
    const struct {
        const char* text;
        double limit;
        std::optional<double> value;
    } cases[] = {
        {"192", 1e7, 192},
        {" -15.5xyz", 1e7, -15.5},
        {"abc", 1e7, 0},
        {"", 1e7, 0},
        {"in", 1e7, 0},
        {"1e-400", 1e7, 0},
        {"10000000", 1e7, 1e7},
        {"-10000000.000", 1e7, -1e7},
        {"10000000.001", 1e7, std::nullopt},
        {"-2e7", 1e7, std::nullopt},
        {"1e300", 1e7, std::nullopt},
        {"1e300", kMax, 1e300},
        {"1e309", kMax, std::nullopt},
        {"-1e309", kMax, std::nullopt},
        {"nan", 1e7, std::nullopt},
        {"  +NaN", 1e7, std::nullopt},
        {"-nan(0x1)", 1e7, std::nullopt},
        {"inf", 1e7, std::nullopt},
        {"-INFINITY", 1e7, std::nullopt},
        {"Info", 1e7, std::nullopt},
        {"0x1p1023", kMax, std::nullopt},
        {"-0X10", kMax, std::nullopt},
        {"0.0x1", kMax, 0},
        {"10x", kMax, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckNumber(c.text, c.limit, NumberEnd::AnyText).value, c.value) << c.text;
    }
    EXPECT_EQ(CheckNumber("1e308", kMax, NumberEnd::AnyText).value, 1e308);
}

TEST(CheckNumber, SaysWhyInAUsersWords) {
    // An empty problem means the number was accepted. Blanks allows nothing but white space after
    // the number, where AnyText lets "12abc" through. With the largest double as limit the message
    // says "too large" instead of printing a range.
    const struct {
        const char* text;
        double limit;
        NumberEnd end;
        const char* problem;
    } cases[] = {
        {"12.5", 1e7, NumberEnd::Blanks, ""},
        {"12.5 \t\r", 1e7, NumberEnd::Blanks, ""},
        {"", 1e7, NumberEnd::Blanks, ""},
        {"12abc", 1e7, NumberEnd::AnyText, ""},
        {"12abc", 1e7, NumberEnd::Blanks, "a number has text after it: 12abc"},
        {"1.0\t2.0", 1e7, NumberEnd::Blanks, "a number has text after it: 1.0?2.0"},
        {"abc", 1e7, NumberEnd::Blanks, "a number is not a number: abc"},
        {"nan", 1e7, NumberEnd::AnyText, "a number is not a number: nan"},
        {"-Infinity", 1e7, NumberEnd::AnyText, "a number is infinite: -Infinity"},
        {"0x1p1023", 1e7, NumberEnd::AnyText, "a number is written in hexadecimal: 0x1p1023"},
        {"1e300", 1e7, NumberEnd::AnyText,
         "a number is beyond the range -10000000 to 10000000: 1e300"},
        {"-400", 360, NumberEnd::AnyText, "a number is beyond the range -360 to 360: -400"},
        {"1e999", std::numeric_limits<double>::max(), NumberEnd::AnyText,
         "a number is too large: 1e999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckNumber(c.text, c.limit, c.end).problem, c.problem) << c.text;
    }
    EXPECT_EQ(CheckNumber(std::string(100, '9'), 1e7, NumberEnd::AnyText).problem,
              "a number is beyond the range -10000000 to 10000000: " + std::string(60, '9'));
}

TEST(ReasonLine, NamesTheFileWithoutItsFolderAndTheLine) {
    EXPECT_EQ(ReasonLine("/home/me/layouts/station.lot", 12, "why"), "station.lot line 12: why");
    EXPECT_EQ(ReasonLine("C:\\layouts\\station.lot", 0, "why"), "station.lot: why");
    EXPECT_EQ(ReasonLine("", 3, "why"), "line 3: why");
    EXPECT_EQ(ReasonLine("a\rb.lot", 1, "why"), "a?b.lot line 1: why");
    EXPECT_EQ(WithReason("File load error", "x.lot: why"), "File load error\nx.lot: why");
    EXPECT_EQ(WithReason("File load error", ""), "File load error");
}

// Lines are split at LF, so a file with CR alone arrives as one long line with CRs inside. A CR
// followed by nothing but blanks or further CRs is accepted as part of the line end.
TEST(LineTextProblem, ANulByteOrACrInsideALine) {
    EXPECT_EQ(LineTextProblem("straight \"G1\" 111"), "");
    EXPECT_EQ(LineTextProblem("straight \"G1\" 111\r"), "");
    EXPECT_EQ(LineTextProblem("straight \"G1\" 111\r \t\r"), "");
    EXPECT_EQ(LineTextProblem(std::string("a\0b", 3)),
              "the file holds a NUL byte, which no text file does");
    EXPECT_EQ(LineTextProblem("$ roco-n.trk\rF default.frm\r"),
              "the lines end in CR only; the file must end its lines with LF or CR LF");
}

// Each control byte becomes one "?", so the length is kept up to the cut: 59 letters and CR LF
// give 60 bytes, with the LF cut off. Bytes above 0x7f stay as they are, whether or not they form
// valid UTF-8.
TEST(QuotedText, AtMostSixtyBytesWithControlCharactersShown) {
    const std::pair<std::string, std::string> cases[] = {
        {"roco-n.trk", "roco-n.trk"},
        {"a\rb\tc\x7f\x1b", "a?b?c??"},
        {std::string("x\0y", 3), "x?y"},
        {std::string(100, 'n'), std::string(60, 'n')},
        {std::string(59, 'n') + "\r\n", std::string(59, 'n') + "?"},
        {"caf\xe9", "caf\xe9"},
        {"", ""},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(QuotedText(text), quoted) << text;
    }
}
