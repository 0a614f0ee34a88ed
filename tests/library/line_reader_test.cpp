// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/line_reader.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the line reader, the tokenizer helpers, the number parsers and QuotedText over literal
// inputs with known results. readAll turns a byte string into a list of reads, each holding the
// bytes consumed and the text kept, and requires the stream form and the in-memory form of
// ReadLine to agree on both. The line tests compare that list with the expected one. The remaining
// tests call the helpers directly.
struct Read {
    int consumed;
    std::string line;
};

std::vector<Read> readAll(const std::string& data, int size = kLineBufferSize) {
    std::istringstream in(data);
    std::vector<Read> reads;
    std::string line;
    // A count of 0 ends the loop. An empty line does not, because its line end is counted: "\n"
    // consumes 1.
    while (const int consumed = ReadLine(in, line, size)) {
        reads.push_back({consumed, line});
    }
    // The in-memory reader must see the same lines.
    size_t position = 0;
    size_t index = 0;
    while (const int consumed = ReadLine(data, position, line, size)) {
        EXPECT_LT(index, reads.size());
        // EXPECT_LT lets the test go on after a failure, so this guard keeps a surplus in-memory
        // read from indexing past the vector. The count still rises, and the comparison after the
        // loop shows the difference in either direction.
        if (index < reads.size()) {
            EXPECT_EQ(consumed, reads[index].consumed);
            EXPECT_EQ(line, reads[index].line);
        }
        ++index;
    }
    EXPECT_EQ(index, reads.size());
    return reads;
}

} // namespace

// One byte of the size is not available for data: size 4 yields at most 3 bytes per read. Line
// ends use up that room too, so "abcdef\n" gives "abc", "def" and then an empty line for the
// newline alone.
TEST(ReadLine, SplitsAtLineEndsAndAtTheBufferSize) {
    struct Case {
        std::string data;
        int size;
        std::vector<Read> reads;
    };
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
        ASSERT_EQ(reads.size(), c.reads.size()) << c.data;
        for (size_t i = 0; i < reads.size(); ++i) {
            EXPECT_EQ(reads[i].consumed, c.reads[i].consumed) << c.data << " read " << i;
            EXPECT_EQ(reads[i].line, c.reads[i].line) << c.data << " read " << i;
        }
    }
}

// The newline is consumed together with the 101 remaining bytes and makes no third read. For the
// huge line, 334 full pieces cover 99866 bytes and the 335th holds the last 134.
TEST(ReadLine, LongLinesComeInPiecesOf299Bytes) {
    const auto reads = readAll(std::string(400, 'x') + "\n");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].line.size(), 299u);
    EXPECT_EQ(reads[1].line.size(), 101u);

    const auto huge = readAll(std::string(100000, 'y'));
    ASSERT_EQ(huge.size(), 335u);
    EXPECT_EQ(huge.back().line.size(), 100000u % 299u);
}

TEST(Tokenizer, CutAtSkipBlanksTrimRight) {
    std::string_view text = "curve   \"R1\" 1";
    // CutAt shortens its argument to the part before the delimiter and returns what follows. All
    // three blanks are gone from the rest here, whereas the blank after the closing quote below is
    // kept.
    auto rest = CutAt(text, ' ');
    EXPECT_EQ(text, "curve");
    ASSERT_TRUE(rest);
    EXPECT_EQ(*rest, "\"R1\" 1");

    // Dropping the opening quote first makes the next quote found the closing one.
    std::string_view name = rest->substr(1);
    auto numbers = CutAt(name, '"');
    EXPECT_EQ(name, "R1");
    ASSERT_TRUE(numbers);
    EXPECT_EQ(*numbers, " 1");

    // A tab does not count as the blank asked for. Without a match the result is empty and the
    // text stays whole.
    std::string_view none = "curve\t\"R1\"";
    EXPECT_FALSE(CutAt(none, ' '));
    EXPECT_EQ(none, "curve\t\"R1\"");

    EXPECT_EQ(SkipBlanks(std::string_view(" \t\r\n\v\fx ")), "x ");
    EXPECT_FALSE(SkipBlanks(std::optional<std::string_view>()));
    EXPECT_EQ(TrimRight("roco-n.trk \t\r"), "roco-n.trk");
    EXPECT_EQ(TrimRight("  "), "");
}

// Both kinds of slash end the directory part, and the name stops at its first dot, so "MY.N.TRK"
// gives "MY" and ".hidden" gives nothing.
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

// Parsing stops at the first byte that cannot continue a decimal number, and an exponent without
// digits is ignored. Range is judged on the whole value: "0.000001e310" is 1e304, not infinity.
TEST(ReadNumber, DecimalPrefixOnly) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<const char*, double> cases[] = {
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
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {"0.000001e310", 1e304},
        {"1e99999999999999999999", inf},
        {"0.0e999999", 0},
        {"12 34", 12},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ReadNumber(text), value) << text;
    }
    EXPECT_EQ(ReadNumber(std::string(1000, '0') + "1e-10"), 1e-10);
}

// Text without a number still counts as 0; only a spelled-out NaN or infinity, or a magnitude
// above the limit, gives no value. The limit itself is allowed. "in" is therefore 0, while "Info"
// is refused for its first three letters.
TEST(ReadCheckedNumber, RefusesWhatIsNoValueAndWhatLiesBeyondTheLimit) {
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
        {"1e300", std::numeric_limits<double>::max(), 1e300},
        {"1e309", std::numeric_limits<double>::max(), std::nullopt},
        {"-1e309", std::numeric_limits<double>::max(), std::nullopt},
        {"nan", 1e7, std::nullopt},
        {"  +NaN", 1e7, std::nullopt},
        {"-nan(0x1)", 1e7, std::nullopt},
        {"inf", 1e7, std::nullopt},
        {"-INFINITY", 1e7, std::nullopt},
        {"Info", 1e7, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadCheckedNumber(c.text, c.limit), c.value) << c.text;
    }
    EXPECT_EQ(ReadCheckedNumber("1e308"), 1e308);
}

// Each control byte becomes one question mark, so the length is unchanged: 59 letters and CR fill
// the 60 bytes and the LF is cut. The byte 0xe9 must pass through even where char is signed and it
// compares below zero.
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
