// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/track_derivation.h"
#include "units/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Derives track rows from a keyword and up to four numbers and compares them with geometry worked
// out by hand. derive supplies the name "T" and zeros for the numbers a test leaves out.
// expectEnds then picks a row by variant and one of its ends, and compares offset and direction
// within a tolerance. Other tests cover keyword lookup, row and end counts, the maxima kept for
// the line, and the input that is refused with a problem and no rows.
DerivedLine derive(LibraryKeyword keyword, double n0 = 0, double n1 = 0, double n2 = 0,
                   double n3 = 0) {
    return DeriveTrackTypes(keyword, "T", {n0, n1, n2, n3});
}

// Points to a derived line that the test keeps alive, so several cases can look at different rows
// of the same line.
struct EndCase {
    const char* what;
    const DerivedLine* line;
    int variant;
    int end;
    TrackEnd expected;
};

// Offsets from the program's own pi lie within 1e-8 of the textbook values.
void expectEnds(const EndCase* begin, const EndCase* end, double tolerance = 1e-7) {
    for (const EndCase* c = begin; c != end; ++c) {
        // A fatal assertion leaves only this helper: the cases after it go unchecked, but the
        // calling test continues.
        ASSERT_LT(c->variant, static_cast<int>(c->line->rows.size())) << c->what;
        const TrackEnd& got = c->line->rows[c->variant].end[c->end];
        EXPECT_NEAR(got.dx, c->expected.dx, tolerance) << c->what;
        EXPECT_NEAR(got.dy, c->expected.dy, tolerance) << c->what;
        EXPECT_NEAR(got.dangle, c->expected.dangle, tolerance) << c->what;
    }
}

} // namespace

TEST(Derivation, KeywordsIgnoreCase) {
    EXPECT_EQ(FindLibraryKeyword("STRAIGHT"), LibraryKeyword::Straight);
    EXPECT_EQ(FindLibraryKeyword("TurnoutB"), LibraryKeyword::TurnoutB);
    EXPECT_EQ(FindLibraryKeyword("crossOUT"), LibraryKeyword::CrossOut);
    // A keyword must match in full; a prefix of one is not enough.
    EXPECT_FALSE(FindLibraryKeyword("straigh"));
    EXPECT_FALSE(FindLibraryKeyword(""));
}

// The end a piece is attached by is not counted in ends. A turnout thus has 2 ends but 3 rows, one
// for each end it can be attached by, while a curve has a left and a right row. Scale yields no
// row at all.
TEST(Derivation, RowsVariantsAndEnds) {
    struct Case {
        LibraryKeyword keyword;
        int16_t kind;
        size_t rows;
        uint8_t ends;
    };
    const Case cases[] = {
        {LibraryKeyword::Straight, KindStraight, 1, 1},
        {LibraryKeyword::Curve, KindCurve, 2, 1},
        {LibraryKeyword::Turnout, KindTurnout, 3, 2},
        {LibraryKeyword::TurnoutB, KindTurnoutB, 3, 2},
        {LibraryKeyword::Turnout3, KindTurnout3, 4, 3},
        {LibraryKeyword::Cross, KindCross, 2, 3},
        {LibraryKeyword::CrossOut, KindCrossOut, 2, 3},
        {LibraryKeyword::Flex, KindFlex, 1, 1},
        {LibraryKeyword::Text, KindText, 1, 0},
        {LibraryKeyword::Scale, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const DerivedLine line = derive(c.keyword, 100, 500, 15, 20);
        ASSERT_EQ(line.rows.size(), c.rows) << c.kind;
        for (size_t v = 0; v < line.rows.size(); ++v) {
            EXPECT_EQ(line.rows[v].kind, c.kind);
            // The variant number equals the row's index, which expectEnds relies on when it picks
            // a row.
            EXPECT_EQ(line.rows[v].variant, v);
            EXPECT_EQ(line.rows[v].ends, c.ends);
            EXPECT_EQ(line.rows[v].name, "T");
        }
    }
}

// With radius 100 and 30 degrees, dx is 100 * sin 30 = 50 and dy is 100 * (1 - cos 30) = 13.397. A
// negative angle turns dx and the direction negative but leaves dy of the left row positive.
TEST(Derivation, CurveOffsetsAndStation) {
    const DerivedLine curve = derive(LibraryKeyword::Curve, 100, 30);
    const DerivedLine negative = derive(LibraryKeyword::Curve, 100, -30);
    const EndCase cases[] = {
        {"left", &curve, 0, 0, {50.0, 13.397459621556, 0.5235987756666667}},
        {"right", &curve, 1, 0, {50.0, -13.397459621556, -0.5235987756666667}},
        {"negative left", &negative, 0, 0, {-50.0, 13.397459621556, -0.5235987756666667}},
    };
    expectEnds(std::begin(cases), std::end(cases));
    // The expected length is 100 * 3.141592654 / 6. At this tolerance a more exact pi would fail,
    // as it shifts the result by about 7e-9.
    EXPECT_NEAR(curve.rows[0].stationLength, 52.35987756666667, 1e-12);
    EXPECT_EQ(curve.rows[1].stationLength, curve.rows[0].stationLength);
    EXPECT_LT(negative.rows[1].stationLength, 0);
    EXPECT_EQ(curve.rows[0].radius, 100);
    EXPECT_EQ(curve.maxRadius, 100);
    EXPECT_EQ(curve.maxAngle, 30);
    EXPECT_NEAR(curve.maxDx, 50, 1e-7);
    // The maxima do not drop below 0, so negative angles and offsets leave them there.
    EXPECT_EQ(negative.maxAngle, 0);
    EXPECT_EQ(negative.maxDx, 0);
}

TEST(Derivation, TurnoutsAndCrossings) {
    const double a15 = DegToRad(15);
    const DerivedLine left = derive(LibraryKeyword::Turnout, 100, 500, 15, 0);
    const DerivedLine right = derive(LibraryKeyword::Turnout, 100, 500, -15, 0);
    // Offsets of the diverging end, 500 * sin 15 = 129.41 and 500 * (1 - cos 15) = 17.04. Seen
    // from another end, the same points are shifted to that end and turned to face into the piece,
    // which gives 100 - cx and the added half turn.
    const double cx = 500 * std::sin(a15);
    const double cy = 500 * (1 - std::cos(a15));
    // The fourth number adds a straight of 10 behind each arc. Although the angle is given as -15,
    // end 2 is expected on the right.
    const DerivedLine three = derive(LibraryKeyword::Turnout3, 100, 500, -15, 10);
    const DerivedLine curved = derive(LibraryKeyword::TurnoutB, 400, 600, 15);
    const DerivedLine cross = derive(LibraryKeyword::Cross, 100, 30);
    // The arms of the crossing meet at 50, half its length, and are 50 long. The end at 30 degrees
    // thus lies at 50 - 43.30 = 6.70 along and 50 * sin 30 = 25 aside.
    const double h = 50 * std::cos(DegToRad(30));
    const EndCase cases[] = {
        {"turnout diverging", &left, 0, 1, {129.40952255, 17.03708686, 0.261799388}},
        {"turnout through", &left, 0, 0, {100, 0, 0}},
        {"right-hand", &right, 0, 1, {129.40952255, -17.03708686, -0.261799388}},
        {"from the straight end", &left, 1, 1, {100 - cx, -cy, kPi + a15}},
        {"from the diverging end", &left, 2, 0, {cx, -cy, kTwoPi - a15}},
        {"three-way right end",
         &three,
         0,
         2,
         {cx + 10 * std::cos(a15), -cy - 10 * std::sin(a15), kTwoPi - a15}},
        {"curved outer", &curved, 0, 0, {600 * std::sin(a15), 600 * (1 - std::cos(a15)), a15}},
        {"curved across", &curved, 1, 1, {200 * std::sin(a15), -200 * (1 - std::cos(a15)), kPi}},
        {"cross", &cross, 0, 1, {50 - h, 25, kPi - DegToRad(30)}},
        {"cross mirrored", &cross, 1, 2, {50 - h, -25, kPi + DegToRad(30)}},
    };
    expectEnds(std::begin(cases), std::end(cases));
    EXPECT_EQ(right.maxAngle, 0);
    EXPECT_EQ(three.maxAngle, 0);
    EXPECT_EQ(three.rows[0].aux, 10);
    EXPECT_EQ(curved.rows[2].radius, 600);
    EXPECT_EQ(curved.rows[2].aux, 400);
    EXPECT_EQ(curved.maxRadius, 600);
    // The right end's direction is stored as a full turn less 15 degrees, not as a negative angle
    // as in a curve's right row.
    EXPECT_GE(three.rows[0].end[2].dangle, 0);
    // The end seen from the other diverging end lies at twice the offset of one of them.
    const TrackEnd& across = three.rows[2].end[2];
    const double side = three.rows[0].end[1].dy;
    // The two diverging ends mirror each other, so they lie 2 * side apart. Viewed along a track
    // turned by 15 degrees, that distance splits into a sine and a cosine part.
    EXPECT_NEAR(across.dx, 2 * side * std::sin(a15), 1e-9);
    EXPECT_NEAR(across.dy, 2 * side * std::cos(a15), 1e-9);

    // CrossOut must produce exactly the offsets of Cross, hence the comparison without tolerance.
    const DerivedLine out = derive(LibraryKeyword::CrossOut, 100, 30);
    for (size_t v = 0; v < 2; ++v) {
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(out.rows[v].end[e].dx, cross.rows[v].end[e].dx);
            EXPECT_EQ(out.rows[v].end[e].dy, cross.rows[v].end[e].dy);
            EXPECT_EQ(out.rows[v].end[e].dangle, cross.rows[v].end[e].dangle);
        }
    }
    EXPECT_NEAR(cross.maxDx, h, 1e-12);
    EXPECT_EQ(cross.maxRadius, 0);
}

// The number of ends is 360 / step rounded to the nearest whole: 1.42 gives 253.5 and so 254, and
// 720 gives 0.5 and so 1.
TEST(Derivation, TurntableSteps) {
    const std::pair<double, int> counts[] = {{15, 24}, {7.5, 48}, {360, 1}, {1.42, 254}, {720, 1}};
    for (const auto& [step, ends] : counts) {
        const DerivedLine table = derive(LibraryKeyword::Turntable, 100, step);
        ASSERT_EQ(table.problem, LineProblem::None) << step;
        EXPECT_EQ(table.rows[0].ends, ends) << step;
        EXPECT_EQ(table.rows[0].radius, 100);
        EXPECT_EQ(table.rows[0].aux, DegToRad(step));
    }
    // 1.4 would need 257 ends, more than the 8-bit count holds, and 1000 rounds to none. 1e-300
    // gives a quotient far beyond any integer type, so it has to be refused before a conversion.
    for (const double step : {0.0, -15.0, 1.4, 1000.0, 1e-300}) {
        const DerivedLine table = derive(LibraryKeyword::Turntable, 100, step);
        EXPECT_EQ(table.problem, LineProblem::BadTurntableStep) << step;
        EXPECT_TRUE(table.rows.empty());
    }
}

// Finite input can also overflow on the way. In the Turnout3 case each diverging end lies
// 1.366e308 to the side, and the distance between the two, twice that, exceeds the range of a
// double.
TEST(Derivation, ValuesThatAreNotFiniteRefuseTheLine) {
    const double inf = std::numeric_limits<double>::infinity();
    const DerivedLine cases[] = {
        derive(LibraryKeyword::Straight, inf),
        derive(LibraryKeyword::Curve, 100, inf),
        derive(LibraryKeyword::Turnout, 100, 500, 15, -inf),
        derive(LibraryKeyword::Turnout3, 1e308, 1e308, 60, 1e308),
        derive(LibraryKeyword::Turntable, inf, 15),
        derive(LibraryKeyword::Scale, inf),
    };
    for (const DerivedLine& line : cases) {
        EXPECT_EQ(line.problem, LineProblem::OutOfRange);
        EXPECT_TRUE(line.rows.empty());
        // A refused line must not leave a maximum behind either.
        EXPECT_EQ(line.maxRadius, 0);
    }
    // Text ignores its numbers, so an infinite one does no harm.
    EXPECT_EQ(derive(LibraryKeyword::Text, inf).problem, LineProblem::None);
}
