// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/join.h"
#include "units/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Tests SolveJoin, which looks for a chain of track pieces from one pose to another within a
// minimum radius, with or without easements. Found joins are not taken at their word: FollowPieces
// runs along the pieces from the start, and its end must meet the target. The table also checks
// the radius, the number of pieces and the bends of each piece. A second test follows the
// curvature from piece to piece in eased joins.
constexpr double kPi = std::numbers::pi;

JoinPose At(double x, double y, double degrees) {
    return {x, y, NormalizeAngle(DegToRad(degrees))};
}

// The pose `ahead` mm along and `left` mm to the left of `from`, turned by `degrees` more.
JoinPose Beside(const JoinPose& from, double ahead, double left, double degrees) {
    // From kTurned, 600 ahead and 100 to the left is about (569.6, 436.6).
    const double c = std::cos(from.angle);
    const double s = std::sin(from.angle);
    return {from.x + ahead * c - left * s, from.y + ahead * s + left * c,
            NormalizeAngle(from.angle + DegToRad(degrees))};
}

// Takes radians and gives degrees, the short way round: headings of 359 and 1 degrees are 2 apart,
// not 358.
double headingError(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 2.0 * kPi);
    return RadToDeg(std::min(d, 2.0 * kPi - d));
}

struct JoinCase {
    const char* name;
    JoinPose from;
    JoinPose to;
    JoinRules rules;
    bool found;
    // The radius found, or with none found the one that a join would need (0 for none).
    double radius;
    // An upper limit for the number of pieces, not the exact count.
    size_t most;
};

// The two start poses stand before the table because its entries are built from them, and objects
// in one file are initialized from top to bottom.
const JoinPose kOrigin = At(0, 0, 0);
const JoinPose kTurned = At(100, 50, 30);

// For the parallel offset, (600^2 + 100^2) / (4 * 100) = 925. The same sum for (100, 50) gives
// 62.5, below the minimum of 360, so no join is found, but that radius is still reported. A radius
// of -1 leaves the value unchecked.
const JoinCase kCases[] = {
    {"straight ahead", kOrigin, At(500, 0, 0), {360, false}, true, INFINITY, 1},
    // Two arcs of (x^2 + y^2) / 4y.
    {"parallel offset, an S", kOrigin, At(600, 100, 0), {360, false}, true, 925.0, 2},
    {"parallel offset to the right", kOrigin, At(600, -100, 0), {360, false}, true, 925.0, 2},
    {"moved and turned", kTurned, Beside(kTurned, 600, 100, 0), {360, false}, true, 925.0, 2},
    // Half a circle across the offset, then a straight back along the target.
    {"opposite headings", kOrigin, At(0, 600, 180), {200, false}, true, 300.0, 1},
    {"opposite headings, target back", kOrigin, At(-250, 600, 180), {200, false}, true, 300.0, 2},
    // The corner's own arc would be 600; an S that swings wider bends less.
    {"a 90 degree corner", kOrigin, At(1000, 600, 90), {360, false}, true, 648.5281374, 2},
    {"corner too tight for an S", kOrigin, At(1000, 1000, 90), {360, false}, true, 1000.0, 1},
    {"too close for the minimum radius", kOrigin, At(100, 50, 0), {360, false}, false, 62.5, 0},
    {"target behind", kOrigin, At(-300, 0, 0), {100, false}, false, 0.0, 0},
    {"target behind and beside", kOrigin, At(-300, 200, 0), {100, false}, false, 0.0, 0},
    {"eased corner", kOrigin, At(1000, 600, 90), {300, true}, true, -1.0, 6},
    {"eased S", kOrigin, At(600, 100, 0), {300, true}, true, -1.0, 6},
    {"eased half circle", kOrigin, At(0, 600, 180), {100, true}, true, -1.0, 3},
    {"eased corner with a straight", kOrigin, At(2000, 800, 90), {300, true}, true, -1.0, 6},
};

TEST(JoinSolver, TableOfCases) {
    for (const JoinCase& c : kCases) {
        const JoinSolution join = SolveJoin(c.from, c.to, c.rules);
        ASSERT_EQ(join.found, c.found) << c.name;
        if (c.radius >= 0.0) {
            // Infinity stands for a join without a bend. It needs its own test, as the difference
            // of two infinities is not a number.
            if (std::isinf(c.radius)) {
                EXPECT_TRUE(std::isinf(join.radius)) << c.name;
            } else {
                EXPECT_NEAR(join.radius, c.radius, 1e-6) << c.name;
            }
        }
        // Comes after the radius check, so that the radius of a join that was not found is
        // compared too.
        if (!join.found) {
            EXPECT_EQ(join.count, 0U) << c.name;
            continue;
        }
        EXPECT_GE(join.radius, c.rules.minRadius) << c.name;
        EXPECT_LE(join.count, c.most) << c.name;
        // The end is worked out from the pieces alone and may miss the target by 0.01 mm and 0.01
        // degrees.
        const JoinPose end = FollowPieces(c.from, join.pieces.data(), join.count);
        EXPECT_LE(std::hypot(end.x - c.to.x, end.y - c.to.y), 0.01) << c.name;
        EXPECT_LE(headingError(end.angle, c.to.angle), 0.01) << c.name;
        bool eased = false;
        for (size_t i = 0; i < join.count; ++i) {
            const FlexPiece& p = join.pieces[i];
            EXPECT_GT(p.length, 0.0) << c.name;
            // Both ends of a piece are checked, since an easement changes its radius on the way.
            // In a piece 0 means straight, and a bend to the right has a negative radius, hence
            // the absolute value.
            for (const double r : {p.radius, p.startRadius}) {
                EXPECT_TRUE(r == 0.0 || std::fabs(r) >= c.rules.minRadius - 1e-9) << c.name;
            }
            // Straights and plain arcs have the same radius at both ends; only an easement
            // differs.
            eased = eased || p.radius != p.startRadius;
        }
        // Works both ways: no easement without the rule, and at least one with it.
        EXPECT_EQ(eased, c.rules.easements) << c.name;
    }
}

// With easements every turn starts and ends straight, so curvature never jumps.
TEST(JoinSolver, EasedJoinsChangeCurvatureSmoothly) {
    for (const JoinPose& to : {At(1000, 600, 90), At(600, 100, 0), At(2000, 800, 90)}) {
        const JoinSolution join = SolveJoin(kOrigin, to, {300, true});
        ASSERT_TRUE(join.found);
        // Zero stands for straight, so the first piece has to start straight.
        double previous = 0.0;
        for (size_t i = 0; i < join.count; ++i) {
            EXPECT_EQ(join.pieces[i].startRadius, previous) << i;
            previous = join.pieces[i].radius;
        }
        // The last piece has to run out straight, ready to meet the target's track.
        EXPECT_EQ(previous, 0.0);
    }
}

} // namespace
