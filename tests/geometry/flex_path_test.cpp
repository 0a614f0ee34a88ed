// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "geometry/flex_path.h"
#include "geometry/placement.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "units/numbers.h"
#include "view/recompute.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Simpson's rule over the heading of the bend, as an independent reference.
FlexOffset simpson(const FlexBend& bend, double s, int intervals) {
    const double h = s / intervals;
    double x = 0.0;
    double y = 0.0;
    for (int i = 0; i <= intervals; ++i) {
        const double w = (i == 0 || i == intervals) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        const double a = bend.turnAt(i * h);
        x += w * std::cos(a);
        y += w * std::sin(a);
    }
    return {x * h / 3.0, y * h / 3.0, bend.turnAt(s)};
}

struct ArcCase {
    const char* name;
    double radius;
    double length;
};

// An arc ends on its chord 2 R sin(a / 2), leaving at half its turn a = L / R.
TEST(FlexPath, ArcEndsOnItsChordWithItsTurn) {
    const ArcCase cases[] = {
        {"gentle left", 1000.0, 100.0},
        {"right", -300.0, 250.0},
        {"half a circle", 200.0, kPi * 200},
        {"more than half a circle", 150.0, 800.0},
        {"tiny turn", 1e6, 0.5},
    };
    for (const ArcCase& c : cases) {
        const FlexBend bend{c.length, 1.0 / c.radius, 1.0 / c.radius};
        const FlexOffset end = FlexOffsetAt(bend, c.length);
        const double turn = c.length / c.radius;
        EXPECT_NEAR(end.dangle, turn, 1e-12) << c.name;
        EXPECT_NEAR(end.dx, c.radius * std::sin(turn), 1e-9) << c.name;
        EXPECT_NEAR(end.dy, c.radius * (1.0 - std::cos(turn)), 1e-9) << c.name;
        EXPECT_NEAR(std::hypot(end.dx, end.dy), std::fabs(2.0 * c.radius * std::sin(turn / 2)),
                    1e-9)
            << c.name;
    }
}

// A transition from straight into radius R over L has y = l^3 / (6 R L) for small turns.
TEST(FlexPath, EasementFollowsTheCubicForSmallTurns) {
    const double r = 500.0;
    const double length = 100.0;
    const FlexBend bend{length, 0.0, 1.0 / r};
    for (int i = 1; i <= 10; ++i) {
        const double l = length * i / 10.0;
        const FlexOffset at = FlexOffsetAt(bend, l);
        EXPECT_NEAR(at.dy, l * l * l / (6.0 * r * length), 0.01) << l;
        EXPECT_NEAR(at.dangle, l * l / (2.0 * r * length), 1e-12) << l;
        // And to the right for a negative radius.
        EXPECT_NEAR(FlexOffsetAt({length, 0.0, -1.0 / r}, l).dy, -at.dy, 1e-12) << l;
    }
}

struct SpiralCase {
    const char* name;
    double length;
    double startRadius;
    double radius;
};

// The end of every clothoid against Simpson's rule on a fine grid, to 1e-9 of its length.
TEST(FlexPath, ClothoidEndsWhereItsIntegralSays) {
    const SpiralCase cases[] = {
        {"from straight", 300.0, 0.0, 400.0},
        {"to straight", 300.0, -400.0, 0.0},
        {"between radii", 700.0, 800.0, 300.0},
        {"through straight, an S", 700.0, 800.0, -300.0},
        {"tight and long, many turns", 3000.0, 0.0, 50.0},
    };
    for (const SpiralCase& c : cases) {
        const FlexBend bend{c.length, CurvatureOf(c.startRadius), CurvatureOf(c.radius)};
        const FlexOffset end = FlexOffsetAt(bend, c.length);
        const FlexOffset reference = simpson(bend, c.length, 400000);
        EXPECT_NEAR(end.dx, reference.dx, 1e-9 * c.length) << c.name;
        EXPECT_NEAR(end.dy, reference.dy, 1e-9 * c.length) << c.name;
        EXPECT_NEAR(end.dangle, reference.dangle, 1e-12) << c.name;
        // Steps along the piece add up to its end.
        double x = 0.0;
        double y = 0.0;
        for (int i = 0; i < 7; ++i) {
            const FlexOffset step = FlexStep(bend, c.length * i / 7, c.length * (i + 1) / 7);
            x += step.dx;
            y += step.dy;
        }
        EXPECT_NEAR(x, end.dx, 1e-9 * c.length) << c.name;
        EXPECT_NEAR(y, end.dy, 1e-9 * c.length) << c.name;
    }
}

// The chords that draw a piece keep within the tolerance of it.
TEST(FlexPath, ChordsKeepWithinTheirTolerance) {
    const FlexBend bend{1000.0, 0.0, 1.0 / 250.0};
    const int chords = FlexChords(bend, 0.05);
    EXPECT_GT(chords, 1);
    for (int i = 0; i < chords; ++i) {
        const double a = bend.length * i / chords;
        const double b = bend.length * (i + 1) / chords;
        const FlexOffset p = FlexOffsetAt(bend, a);
        const FlexOffset q = FlexOffsetAt(bend, b);
        const FlexOffset m = FlexOffsetAt(bend, 0.5 * (a + b));
        // The distance of the middle of the piece from the chord.
        const double cx = q.dx - p.dx;
        const double cy = q.dy - p.dy;
        const double off = std::fabs(cx * (m.dy - p.dy) - cy * (m.dx - p.dx)) / std::hypot(cx, cy);
        EXPECT_LE(off, 0.05) << i;
    }
    EXPECT_EQ(FlexChords({500.0, 0.0, 0.0}, 0.05), 1);
}

class BentPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        flex = &state.library.TrackTypes[1];
        *flex = {"FLEX", KindFlex, 0, 1, 0, 0, 0, 0, {}};
        state.library.TrackTypeCount = 2;
        NewLayout(state);
        root = state.layout.LayerRoot[0];
        root->type = flex;
        root->angle = DegToRad(30.0);
        end = NewNode(state.layout, 1);
        root->next[0] = end;
        end->prev = &root->next[0];
    }

    FakePlatform platform;
    AppState state{platform};
    TrackType* flex = nullptr;
    TrackNode* root = nullptr;
    TrackNode* end = nullptr;
};

// The far end of a bent piece is its offset turned into the node's heading.
TEST_F(BentPlacement, FarEndIsTheOffsetInTheNodesFrame) {
    root->flexLength = 300.0;
    root->flexRadius = 400.0;
    root->flexStartRadius = 0.0;
    PlaceFrom(state, root);
    const FlexOffset o = FlexOffsetAt({300.0, 0.0, 1.0 / 400.0}, 300.0);
    const double a = root->angle;
    EXPECT_NEAR(end->x, root->x + o.dx * std::cos(a) - o.dy * std::sin(a), 1e-9);
    EXPECT_NEAR(end->y, root->y + o.dx * std::sin(a) + o.dy * std::cos(a), 1e-9);
    EXPECT_NEAR(end->angle, a + 300.0 / 800.0, 1e-12);
    EXPECT_NEAR(end->station, 300.0, 1e-12);

    // A right-hand arc of half a circle comes back beside its node, heading back.
    root->flexRadius = root->flexStartRadius = -100.0;
    root->flexLength = kPi * 100.0;
    root->angle = 0.0;
    PlaceFrom(state, root);
    EXPECT_NEAR(end->x, root->x, 1e-9);
    EXPECT_NEAR(end->y, root->y - 200.0, 1e-9);
    EXPECT_NEAR(end->angle, kPi, 1e-9);
}

// On a grade, projected mode keeps the radius and shortens the run to its horizontal length.
TEST_F(BentPlacement, ProjectedModeRunsTheHorizontalLength) {
    root->flexLength = 100.0;
    root->flexRadius = root->flexStartRadius = 200.0;
    root->angle = 0.0;
    end->flags |= kFixedZ;
    end->z = 6.0;
    state.display.Projected = true;
    PlaceFrom(state, root);
    const double run = std::sqrt(100.0 * 100.0 - 36.0);
    EXPECT_NEAR(end->angle, run / 200.0, 1e-12);
    EXPECT_NEAR(end->x, 200.0 * std::sin(run / 200.0), 1e-9);
    state.display.Projected = false;
    PlaceFrom(state, root);
    EXPECT_NEAR(end->angle, 100.0 / 200.0, 1e-12);
}

} // namespace
