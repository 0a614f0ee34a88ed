// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/comma_locale.h"
#include "units/numbers.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

// Checks how numbers and lengths become text and how angles are wrapped and converted. One table
// of values, decimals and expected texts feeds a shared helper, which runs once in the starting
// locale and once under a comma locale, so both runs must give the same characters. Further tests
// cover huge values, the reuse of result buffers, inches and the limits of a turn.
struct FormatCase {
    double x;
    int decimals;
    const char* text;
};

// Halves go away from zero, so 12.5 gives 13 where rounding to even would give 12. A negative
// value rounded to nothing keeps its sign, and 9 or -1 decimals both come out as six.
const FormatCase kRoundingCases[] = {
    {1.999, 2, "2.00"},
    {-0.004, 2, "-0.00"},
    {12.5, 0, "13"},
    {-12.5, 0, "-13"},
    {3.14159, 4, "3.1416"},
    {1234.5678, 6, "1234.567800"},
    {1.5, 9, "1.500000"},
    {1.5, -1, "1.500000"},
    {0.0, 1, "0.0"},
    {100.0, 1, "100.0"},
    {0.05, 1, "0.1"},
    {-99.95, 1, "-100.0"},
    {3e9, 2, "3000000000.00"},
    {-123456789.5, 6, "-123456789.500000"},
    {-1e20, 2, "-100000000000000000000.00"},
    {NAN, 2, "nan"},
};

void expectFormats(const FormatCase* begin, const FormatCase* end) {
    for (const FormatCase* c = begin; c != end; ++c) {
        EXPECT_EQ(std::string(FormatNumber(c->x, c->decimals)), c->text)
            << c->x << " " << c->decimals;
        EXPECT_EQ(FormatNumberText(c->x, c->decimals), c->text) << c->x << " " << c->decimals;
    }
}

TEST(FormatNumber, RoundsHalfAwayFromZeroWithCarry) {
    expectFormats(std::begin(kRoundingCases), std::end(kRoundingCases));
}

// Every file's numbers are written here; the user's locale must not give them a comma.
TEST(FormatNumber, SameTextUnderACommaLocale) {
    const CommaLocale comma;
    if (!comma.taken()) {
        GTEST_SKIP() << CommaLocale::kMissing;
    }
    expectFormats(std::begin(kRoundingCases), std::end(kRoundingCases));
    EXPECT_EQ(std::string(FormatNumber(DBL_MAX, 6)).substr(309), ".000000");
    EXPECT_STREQ(FormatLength(100, 1, true), "3.9");
}

TEST(FormatNumber, HugeAndNonFiniteValuesGetTheirWholeText) {
    const std::string max = FormatNumber(DBL_MAX, 6);
    // DBL_MAX has 309 digits before the point; the point and six decimals add 7.
    EXPECT_EQ(max.size(), 309u + 7u);
    EXPECT_EQ(max.substr(0, 6), "179769");
    EXPECT_EQ(max.substr(max.size() - 7), ".000000");
    EXPECT_STREQ(FormatNumber(-1e20, 2), "-100000000000000000000.00");
    EXPECT_STREQ(FormatNumber(2147483648.5, 0), "2147483649");
    EXPECT_STREQ(FormatNumber(NAN, 2), "nan");
    EXPECT_STREQ(FormatNumber(-INFINITY, 2), "-inf");
}

TEST(FormatNumber, LargestWholeNumbersOfSixtyFourBitsAndBeyond) {
    EXPECT_STREQ(FormatNumber(999999999999999872.0, 1), "999999999999999872.0");
    EXPECT_STREQ(FormatNumber(-1e18, 1), "-1000000000000000000.0");
}

// The calls for 2 to 8 use the other seven buffers and the ninth comes round to the first. A
// returned pointer keeps its text for seven more calls; text needed longer must be copied.
TEST(FormatNumber, RingOfEightBuffers) {
    const char* first = FormatNumber(1.0, 0);
    for (int i = 2; i <= 8; ++i) {
        FormatNumber(i, 0);
    }
    EXPECT_STREQ(first, "1");
    FormatNumber(9.0, 0);
    EXPECT_STREQ(first, "9");
}

TEST(FormatLength, MillimetresOrInches) {
    EXPECT_STREQ(FormatLength(100, 1, false), "100.0");
    EXPECT_STREQ(FormatLength(100, 1, true), "3.9");
}

TEST(Angles, NormaliseAndConvert) {
    EXPECT_DOUBLE_EQ(NormalizeAngle(-0.1), 6.183185308);
    EXPECT_EQ(NormalizeAngle(6.283185308), 0.0);
    EXPECT_EQ(NormalizeAngle(6.2831853), 6.2831853);
    EXPECT_NEAR(NormalizeAngle(1e12), std::fmod(1e12, kTwoPi), 1e-3);
    // Adding a turn to -1e-20 rounds to the turn itself, which must come out as 0.
    EXPECT_EQ(NormalizeAngle(-1e-20), 0.0);
    EXPECT_NEAR(RadToDeg(DegToRad(90)), 90.0, 1e-12);
    EXPECT_DOUBLE_EQ(DegToRad(30), 0.5235987756666667);
}
