// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "geometry/heading_memo.h"
#include "geometry/placement.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "support/case_name.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "units/numbers.h"
#include "view/projection.h"
#include "view/recompute.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// One pixel per mm with the world origin at the bottom left of a 1000 pixel high view.
void UnitView(ViewState& view) {
    view.XScale = view.YScale = 1.0;
    view.XOrigin = view.YOrigin = 0.0;
    // With this height a world y of 20 lands on window row 980, since window rows count down from
    // the top.
    view.ViewHeight = 1000;
}

// Box round a circle in window pixels. World y grows upwards and window y downwards, so the top
// comes from cy + r and the bottom from cy - r: centre (0, -100) with r 100 gives top 1000 and
// bottom 1200. Rounding comes before the flip, so halves go away from zero in world terms.
WinRect SquareAround(double cx, double cy, double r) {
    auto round = [](double v) { return static_cast<int16_t>(std::lround(v)); };
    return {round(cx - r), static_cast<int16_t>(1000 - round(cy + r)), round(cx + r),
            static_cast<int16_t>(1000 - round(cy - r))};
}

double AngleGap(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), kTwoPi);
    return std::min(d, kTwoPi - d);
}

// One piece laid at the root, with what is expected of a single far end and, where given, of the
// arc.
struct PlacementCase {
    const char* name;
    TrackType* (*makeRow)(TrackLibrary&);
    double heading;
    bool projected;
    // Fixed height of every far end; the entry is fixed at 0.
    double endZ;
    // Index into the root's next nodes, so it must be below the row's number of ends.
    int end;
    double x;
    double y;
    double angle;
    // Left at -1, the shape is not compared.
    int shape = -1;
    // The first arc box, when r is not 0.
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
};

// Tests are listed under the case name, not a dump of the case's bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

TrackType* Straight100(TrackLibrary& library) {
    return AddStraightRow(library, "S", 100.0);
}
TrackType* CurveLeft(TrackLibrary& library) {
    return AddCurveRows(library, "C", 100.0, 30.0);
}
// The second of the two curve rows is the one that bends right, so its far end has a negative y.
TrackType* CurveRight(TrackLibrary& library) {
    return AddCurveRows(library, "C", 100.0, 30.0) + 1;
}
TrackType* Turntable24(TrackLibrary& library) {
    return AddTurntableRow(library, "T", 100.0, 15.0);
}
TrackType* RightTurnout(TrackLibrary& library) {
    return AddTurnoutRows(library, "W", 100.0, 500.0, -15.0, 0.0);
}
TrackType* LeftTurnout(TrackLibrary& library) {
    return AddTurnoutRows(library, "W", 100.0, 500.0, 15.0, 0.0);
}

// Ten digits are enough here: the error is far below the 1e-6 that the angles are held to.
const double kThirty = 0.5235987757;
const double kHalfPi = 1.570796327;

// A plain curve ends at 100 sin 30 = 50 and 100 (1 - cos 30) = 13.397. Projected, a straight
// rising 6 keeps sqrt(100² - 6²) = 99.8198 of its length, and a curve has its radius scaled by
// cos² and its turn divided by cos. A rise greater than the length has no such projection, and the
// piece keeps its full size. Turntable end i lies i + 1 steps of 15 degrees round, so end 11 falls
// back on the entry and end 23 straight ahead.
const PlacementCase kCases[] = {
    {"straight heading 0", Straight100, 0.0, false, 0.0, 0, 100.0, 0.0, 0.0},
    {"straight heading pi/2", Straight100, kHalfPi, false, 0.0, 0, 0.0, 100.0, kHalfPi},
    {"curve left", CurveLeft, 0.0, false, 0.0, 0, 50.0, 13.39745962, kThirty, 0, 0.0, 100.0, 100.0},
    {"curve right", CurveRight, 0.0, false, 0.0, 0, 50.0, -13.39745962, kTwoPi - kThirty, 1, 0.0,
     -100.0, 100.0},
    {"projected straight on a grade", Straight100, 0.0, true, 6.0, 0, 99.81983771, 0.0, 0.0},
    {"projected straight, level", Straight100, 0.0, true, 0.0, 0, 100.0, 0.0, 0.0},
    {"station mode straight on a grade", Straight100, 0.0, false, 6.0, 0, 100.0, 0.0, 0.0},
    {"projected straight steeper than long", Straight100, 0.0, true, 150.0, 0, 100.0, 0.0, 0.0},
    // cos(beta) 0.99543..: radius 99.088.., turn 0.52600.. (30.1377 degrees).
    {"projected curve", CurveLeft, 0.0, true, 5.0, 0, 49.75018619, 13.39463008, 0.5260025522, 0,
     0.0, 99.08810935, 99.08810935},
    {"projected curve steeper than long", CurveLeft, 0.0, true, 60.0, 0, 50.0, 13.39745962,
     kThirty},
    {"turntable end 0", Turntable24, 0.0, false, 0.0, 0, 196.5925826, 25.88190451, DegToRad(15.0),
     0, 100.0, 0.0, 100.0},
    {"turntable end 11", Turntable24, 0.0, false, 0.0, 11, 0.0, 0.0, kPi},
    {"turntable end 23", Turntable24, 0.0, false, 0.0, 23, 200.0, 0.0, 0.0},
    {"right-hand turnout at the points", RightTurnout, 0.0, false, 0.0, 1, 129.4095226,
     -17.03708686, kTwoPi - DegToRad(15.0), 128, 0.0, -500.0, 500.0},
    {"left-hand turnout at the points", LeftTurnout, 0.0, false, 0.0, 1, 129.4095226, 17.03708686,
     DegToRad(15.0), 0, 0.0, 500.0, 500.0},
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FarEndAndArcBox) {
    const PlacementCase& c = GetParam();
    FakePlatform platform;
    AppState state(platform);
    UnitView(state.view);
    TrackType* row = c.makeRow(state.library);
    NewLayout(state);
    TrackNode* root = state.layout.LayerRoot[0];
    root->angle = c.heading;
    AppendPiece(state, root, row);
    // All far ends get the same height, so the piece has the same rise whichever end the case
    // looks at.
    for (int i = 0; i < row->ends; ++i) {
        root->next[i]->flags |= kFixedZ;
        root->next[i]->z = c.endZ;
    }
    // Has to be set before the recompute, which places the nodes by it.
    state.display.Projected = c.projected;
    RecomputeLayout(state);

    const TrackNode& end = *root->next[c.end];
    EXPECT_NEAR(end.x, c.x, 1e-6);
    EXPECT_NEAR(end.y, c.y, 1e-6);
    // The gap ignores whole turns, so the two checks after it separately hold the stored heading
    // to 0 up to, but not including, a full turn.
    EXPECT_LT(AngleGap(end.angle, c.angle), 1e-6);
    EXPECT_GE(end.angle, 0.0);
    EXPECT_LT(end.angle, kTwoPi);
    if (c.shape >= 0) {
        EXPECT_EQ(root->shape, c.shape);
    }
    if (c.r != 0.0) {
        const WinRect want = SquareAround(c.cx, c.cy, c.r);
        HeadingMemo headings;
        const WinRect box = NodeArcBox(state.view, state.display, *root, 0, headings);
        // Whole pixels on both sides, so the box is compared exactly.
        EXPECT_EQ(box.left, want.left);
        EXPECT_EQ(box.top, want.top);
        EXPECT_EQ(box.right, want.right);
        EXPECT_EQ(box.bottom, want.bottom);
    }
    EXPECT_EQ(NodeWinX(state.view, end), static_cast<int16_t>(std::lround(end.x)));
    EXPECT_EQ(NodeWinY(state.view, end), static_cast<int16_t>(1000 - std::lround(end.y)));
    EXPECT_EQ(CheckLayout(state), "");
}

// gtest takes only letters, digits and underscores in a parameter name, while the case names hold
// spaces, commas and slashes, hence CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, Placement, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             return CaseName(info.param.name);
                         });

TEST(PlaceFollowers, OpenEndAndTextRowPlaceNothing) {
    FakePlatform platform;
    AppState state(platform);
    TrackType* text = AddTextRow(state.library, "Station");
    NewLayout(state);
    TrackNode* root = state.layout.LayerRoot[0];
    // A marker value: it survives only if PlaceFollowers leaves the node's shape alone, first as
    // an open end and then with a text row.
    root->shape = 5;
    PlaceFollowers(state, root);
    EXPECT_EQ(root->shape, 5);
    root->type = text;
    PlaceFollowers(state, root);
    EXPECT_EQ(root->shape, 5);
}

TEST(PlaceFollowers, BranchIsPlacedBeforeTheMainLineGoesOn) {
    FakePlatform platform;
    AppState state(platform);
    TrackType* straight = AddStraightRow(state.library, "S", 100.0);
    TrackType* turnout = AddTurnoutRows(state.library, "W", 100.0, 500.0, 15.0, 0.0);
    NewLayout(state);
    TrackNode* root = state.layout.LayerRoot[0];
    TrackNode* through = AppendPiece(state, root, turnout);
    TrackNode* afterThrough = AppendPiece(state, through, straight);
    TrackNode* diverging = root->next[1];
    TrackNode* afterDiverging = AppendPiece(state, diverging, straight);
    // A broken main link on the branch stops the walk where it stands.
    AppendPiece(state, afterDiverging, straight);
    // The link is cleared along with the node, so the walk meets a null link and not a freed node.
    FreeNode(state.layout, afterDiverging->next[0]);
    afterDiverging->next[0] = nullptr;
    // Marks both nodes as not yet placed, so that the order of the walk can be read off after it
    // has been cut short.
    afterThrough->x = afterDiverging->x = -999.0;

    EXPECT_THROW(PlaceFollowers(state, root), FatalReport);
    // The branch node was reached before the throw and the main line node was not, which shows
    // that the branch goes first.
    EXPECT_NE(afterDiverging->x, -999.0);
    EXPECT_EQ(afterThrough->x, -999.0);
}

TEST(PlaceFollowers, VariantsEnteredAtAFarEndBoxTheArcAcrossTheReferenceNode) {
    FakePlatform platform;
    AppState state(platform);
    UnitView(state.view);
    TrackType* left = AddTurnoutRows(state.library, "W", 100.0, 500.0, 15.0, 0.0);
    TrackType* right = AddTurnoutRows(state.library, "W", 100.0, 500.0, -15.0, 0.0);
    struct Row {
        TrackType* type;
        int shape;
    };
    // Entered at the straight end (variant 1) the reference node is the points, which look
    // back: a left-hand turnout's arc lies to their right.
    for (const Row& row :
         {Row{left + 1, 1}, Row{right + 1, 129}, Row{left + 2, 2}, Row{right + 2, 130}}) {
        // A fresh layout for each row, so the piece is again laid at an untouched root.
        NewLayout(state);
        TrackNode* root = state.layout.LayerRoot[0];
        AppendPiece(state, root, row.type);
        RecomputeLayout(state);
        EXPECT_EQ(root->shape, row.shape);
        const TrackNode& points = *root->next[0];
        const bool rightOfPoints = (row.shape & 128) == 0;
        const double side = rightOfPoints ? 1.0 : -1.0;
        // The arc's centre lies 500 from the points, at right angles to their heading. The
        // right-hand normal of heading a is (sin a, -cos a), so with the points heading 0 a
        // left-hand turnout has its centre 500 straight below them, and a right-hand one 500
        // above.
        const WinRect want = SquareAround(points.x + side * 500 * std::sin(points.angle),
                                          points.y - side * 500 * std::cos(points.angle), 500);
        HeadingMemo headings;
        const WinRect box = NodeArcBox(state.view, state.display, *root, 0, headings);
        EXPECT_EQ(box.left, want.left);
        EXPECT_EQ(box.top, want.top);
    }
}

TEST(RecomputeLayout, GeneratedLayoutStaysSound) {
    FakePlatform platform;
    AppState state(platform);
    GenerateLayout(state, 1000);
    EXPECT_EQ(CountNodes(state.layout), 1000);
    EXPECT_EQ(CheckLayout(state), "");
    // The same layout is placed again in the other mode, so the check covers both.
    state.display.Projected = true;
    RecomputeLayout(state);
    EXPECT_EQ(CheckLayout(state), "");
    // Only the start of the text is compared, so the test does not depend on which node was
    // reported last.
    EXPECT_TRUE(platform.status[0].starts_with("Layer 1, Node "));
}

} // namespace
