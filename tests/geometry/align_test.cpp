// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "editing/align_command.h"
#include "editing/editing.h"
#include "geometry/align.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "units/numbers.h"
#include "view/recompute.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Tests the align command in two layers: the geometry alone, and its effect on a real layout.
// SolveAlign takes the current, hit and shift nodes as plain points and gives two track lengths or
// a refusal, which the table checks case by case. AlignCommand takes the same three nodes from the
// layout, and puts in flexible track of those lengths. The Align fixture builds a turnout and a
// separate hit node for it, and after every test the layout must still pass CheckLayout.
struct SolveCase {
    const char* name;
    AlignPoint current;
    AlignPoint hit;
    double shiftDegrees;
    bool sameLayer;
    const char* refusal;
    double line1;
    double line2;
};

AlignPoint At(double x, double y, double degrees) {
    return {x, y, NormalizeAngle(DegToRad(degrees))};
}

// The node `ahead` mm along the heading and `left` mm to its left of (x, y), same heading.
AlignPoint Beside(double x, double y, double degrees, double ahead, double left) {
    // The heading is (cos a, sin a) and its left is (-sin a, cos a). From (100, 50) at 90 degrees,
    // 300 ahead and 40 to the left is (60, 350).
    const double a = DegToRad(degrees);
    return At(x + ahead * std::cos(a) - left * std::sin(a),
              y + ahead * std::sin(a) + left * std::cos(a), degrees);
}

// The first length for an offset of 40 when the headings lie 2 degrees apart, about 1146 mm.
const double kSlantOf2 = 40.0 / std::sin(DegToRad(2.0));

const SolveCase kSolveCases[] = {
    {"worked example", At(0, 0, 0), At(300, 40, 0), 30, true, nullptr, 80.0, 369.2820323},
    {"hit to the right", At(0, 0, 0), At(300, -40, 0), 30, true, nullptr, 80.0, 369.2820323},
    {"moved and turned", At(100, 50, 90), Beside(100, 50, 90, 300, 40), 120, true, nullptr, 80.0,
     369.2820323},
    {"hit behind", At(0, 0, 0), At(-300, 40, 0), 30, true, nullptr, 80.0, 369.2820323},
    {"hit straight ahead", At(0, 0, 0), At(300, 0.0005, 0), 30, true, nullptr, 0.0, 300.0},
    {"antiparallel hit", At(0, 0, 0), At(300, 40, 180), 30, true, nullptr, 80.0, 369.2820323},
    {"wrap is not reduced", At(0, 0, 359), Beside(0, 0, 359, 300, 40), 1, true, nullptr, kSlantOf2,
     300.0 + std::cos(DegToRad(2.0)) * kSlantOf2},
    {"hit just below half a turn", At(0, 0, 0), At(300, 40, 179.995), 30, true,
     "Current & Hit Node angle differ", 0, 0},
    {"hit across", At(0, 0, 0), At(300, 40, 90), 30, true, "Current & Hit Node angle differ", 0, 0},
    {"shift too close", At(0, 0, 10), Beside(0, 0, 10, 300, 40), 12.9, true,
     "Current & Shift Node angle too close", 0, 0},
    {"other layer", At(0, 0, 0), At(300, 40, 0), 30, false, "Current & Shift Node layers differ", 0,
     0},
    {"shift reversed", At(0, 0, 0), At(300, 40, 0), 180, true, "no solution, ~=0", 0, 0},
};

TEST(SolveAlign, Table) {
    for (const SolveCase& c : kSolveCases) {
        SCOPED_TRACE(c.name);
        // The shift node stands at (500, 500) in every case, wherever the current node is: only
        // its heading enters into the expected lengths.
        const AlignLengths got =
            SolveAlign(c.current, c.hit, At(500, 500, c.shiftDegrees), c.sameLayer, false);
        // A refusal ends the case here, so the zeros in the refused rows are never compared.
        if (c.refusal) {
            ASSERT_NE(got.refusal, nullptr);
            EXPECT_EQ(std::string(got.refusal), c.refusal);
            continue;
        }
        ASSERT_EQ(got.refusal, nullptr) << got.refusal;
        // The program's own pi rounds the headings: close to 1e-9 relative, not absolute.
        EXPECT_NEAR(got.line1, c.line1, 1e-8 * c.line1 + 1e-9);
        // The added 1e-9 keeps the tolerance above zero where the expected length is 0.0, as line1
        // is for a hit straight ahead.
        EXPECT_NEAR(got.line2, c.line2, 1e-8 * c.line2 + 1e-9);
    }
}

TEST(SolveAlign, HeadingTestComesBeforeLayerTest) {
    // The hit node is 45 degrees off and the layers differ too, so the message shows which test
    // runs first.
    const AlignLengths got = SolveAlign(At(0, 0, 0), At(0, 0, 45), At(0, 0, 1), false, false);
    EXPECT_EQ(std::string(got.refusal), "Current & Hit Node angle differ");
}

TEST(RotateAboutOrigin, TurnsPositionAndHeading) {
    AlignPoint onAxis{0.0, -2.0, 1.0};
    // A quarter turn takes (x, y) to (-y, x), so (0, -2) lands on (2, 0).
    RotateAboutOrigin(onAxis, kPi / 2, false);
    EXPECT_NEAR(onAxis.x, 2.0, 1e-9);
    EXPECT_NEAR(onAxis.y, 0.0, 1e-9);
    EXPECT_NEAR(onAxis.angle, 1.0 + kPi / 2, 1e-12);

    AlignPoint full{3.0, 4.0, 0.5};
    RotateAboutOrigin(full, kTwoPi, false);
    EXPECT_NEAR(full.x, 3.0, 1e-9);
    EXPECT_NEAR(full.y, 4.0, 1e-9);
    // After a full turn the heading is 0.5 again and not 0.5 + 2 pi, so the result is reduced to
    // one turn.
    EXPECT_NEAR(full.angle, 0.5, 1e-12);
}

// Layer 0 runs from its root through a turnout whose straight end is the current node and
// whose 30-degree branch end is the shift node; the hit node is layer 1's root.
class Align : public ::testing::Test {
protected:
    void SetUp() override {
        // The two rows go in from index 1; the count of 3 set below includes row 0.
        TrackType* row = &state.library.TrackTypes[1];
        turnout = row++;
        *turnout = {
            "W30", KindTurnout, 0, 2, 400.0, 0, 0, 0, {{100.0, 0, 0}, {99.0, 13.0, DegToRad(30)}}};
        flex = row++;
        *flex = {"FLEX", KindFlex, 0, 1, 0, 0, 0, 0, {}};
        state.library.TrackTypeCount = 3;
        state.trackMenu.FlexType = flex;
        NewLayout(state);
        // The current node has to be set before NewTrkEnd, which lays the turnout there and moves
        // the current node on to its straight end.
        layout.CurNode = layout.LayerRoot[0];
        layout.FlexLength = 5.0;
        NewTrkEnd(state, turnout, state.layout.FlexLength);
        turnoutNode = layout.LayerRoot[0];
        layout.ShiftNode = turnoutNode->next[1];
        layout.NodeHit = layout.LayerRoot[1];
        layout.NodeHit->x = 400.0;
        layout.NodeHit->y = 40.0;
        // Building the layout may ask for redraws too; from here on only those of the command
        // count.
        platform.invalidations = 0;
    }

    void TearDown() override { EXPECT_EQ(CheckLayout(state), ""); }

    int nodeCount() {
        int count = 0;
        WalkLayout(layout, [&](TrackNode*) { ++count; });
        return count;
    }

    // Called after the test has spoiled one precondition. The counts and pointers are taken just
    // before the command, so the checks cover what the command itself did; 5.0 is the flex length
    // from SetUp.
    void expectRefused(const std::string& message) {
        const int before = nodeCount();
        TrackNode* cur = layout.CurNode;
        AlignCommand(state, state.trackMenu.FlexType);
        EXPECT_EQ(platform.messages, std::vector<std::string>{message});
        EXPECT_EQ(nodeCount(), before);
        EXPECT_EQ(layout.CurNode, cur);
        EXPECT_EQ(layout.FlexLength, 5.0);
        EXPECT_FALSE(layout.Modified);
    }

    // Declared before `state`, which is built from it; members are built in the order of their
    // declaration.
    FakePlatform platform;
    AppState state{platform};
    Layout& layout = state.layout;
    TrackType* turnout = nullptr;
    TrackType* flex = nullptr;
    TrackNode* turnoutNode = nullptr;
};

TEST_F(Align, JoinsTheCurrentNodeToTheHitNode) {
    TrackNode* cur = layout.CurNode;
    TrackNode* shift = layout.ShiftNode;
    // The command moves the shift node, so its old place is kept to measure the move.
    const double shiftX = shift->x;
    const double shiftY = shift->y;
    AlignCommand(state, state.trackMenu.FlexType);

    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(layout.CurNode, cur);
    // The new pieces go between the turnout and its two old end nodes: line2 on the straight end,
    // line1 on the branch.
    TrackNode* line2 = turnoutNode->next[0];
    TrackNode* line1 = turnoutNode->next[1];
    ASSERT_EQ(line2->type, flex);
    ASSERT_EQ(line1->type, flex);
    EXPECT_NEAR(line2->flexLength, 369.2820323, 1e-6);
    EXPECT_NEAR(line1->flexLength, 80.0, 1e-6);
    EXPECT_EQ(line2->next[0], cur);
    EXPECT_EQ(line1->next[0], shift);
    // The straight end was at x = 100 and moves on by line2: 100 + 369.28.
    EXPECT_NEAR(cur->x, 469.2820323, 1e-6);
    EXPECT_NEAR(shift->x, shiftX + 80.0 * std::cos(DegToRad(30)), 1e-6);
    EXPECT_NEAR(shift->y, shiftY + 40.0, 1e-6);
    // The layout's flex length is left at that of line1, in place of the 5.0 from SetUp.
    EXPECT_NEAR(layout.FlexLength, 80.0, 1e-6);
    EXPECT_TRUE(layout.Modified);
    EXPECT_FALSE(state.libraryLock.TrackLibraryChangeable);
    EXPECT_GE(platform.invalidations, 1);
    // Eight layer roots, the two ends of the turnout and the two new flex pieces.
    EXPECT_EQ(nodeCount(), 8 + 2 + 2);
}

TEST_F(Align, HitNodeOnTheCurrentNodeInsertsNothing) {
    // With no distance to bridge there is nothing to lay. That is not a refusal, so no message is
    // expected either.
    layout.NodeHit = layout.CurNode;
    const int before = nodeCount();
    AlignCommand(state, state.trackMenu.FlexType);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(nodeCount(), before);
    EXPECT_FALSE(layout.Modified);
}

TEST_F(Align, RefusesWithoutCurrentNode) {
    layout.CurNode = nullptr;
    expectRefused("no current node for align");
}

TEST_F(Align, RefusesWithoutShiftNode) {
    layout.ShiftNode = nullptr;
    expectRefused("no shift node for align");
}

TEST_F(Align, RefusesWithoutHitNode) {
    layout.NodeHit = nullptr;
    expectRefused("no hit node for align");
}

TEST_F(Align, RefusesWithoutFlexibleTrack) {
    state.trackMenu.FlexType = nullptr;
    expectRefused("no flexible track in the library for align");
}

TEST_F(Align, RefusesARowThatIsNoLongerFlexibleTrack) {
    // The pointer is not null but leads to a turnout row, so the command has to look at the row's
    // kind as well.
    state.trackMenu.FlexType = turnout;
    expectRefused("no flexible track in the library for align");
}

TEST_F(Align, RefusesAShiftNodeOnAnotherLayer) {
    layout.ShiftNode->layer = 3;
    expectRefused("Current & Shift Node layers differ");
}

} // namespace
