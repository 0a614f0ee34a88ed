// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "editing/closing_text.h"
#include "editing/editing.h"
#include "editing/join_command.h"
#include "editing/undo_commands.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "units/numbers.h"
#include "view/recompute.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace {

// Layer 1's root at the origin heading east is the current node; layer 2's root, an open end
// facing back west, is the hit node that Join is to meet.
class Join : public ::testing::Test {
protected:
    // Writes the rows by fixed index and then sets the count, so that a test may call it again
    // without the library growing. The curve's 360 becomes the minimum radius while no other is
    // set. The target is placed last, because it moves a root that NewLayout sets up.
    void SetUp() override {
        TrackLibrary& library = state.library;
        curve = &library.TrackTypes[1];
        *curve = {"R1", KindCurve, 0, 1, 360.0, 0, 188.5, 0, {{180.0, 45.0, DegToRad(30)}}};
        flex = &library.TrackTypes[2];
        *flex = {"FLEX", KindFlex, 0, 1, 0, 0, 0, 0, {}};
        library.TrackTypeCount = 3;
        state.trackMenu.FlexType = flex;
        NewLayout(state);
        layout.CurNode = layout.LayerRoot[0];
        target(600.0, 100.0, 180.0);
    }

    void TearDown() override { EXPECT_EQ(CheckLayout(state), ""); }

    // Moves the layer's root directly, without placing track. The angle is the way the open end
    // faces, so 180 is met by a line heading east.
    void target(double x, double y, double degrees) {
        TrackNode* hit = layout.LayerRoot[1];
        hit->x = x;
        hit->y = y;
        hit->angle = NormalizeAngle(DegToRad(degrees));
        layout.NodeHit = hit;
    }

    int nodeCount() {
        int count = 0;
        WalkLayout(layout, [&](TrackNode*) { ++count; });
        return count;
    }

    // Two open ends that meet face opposite ways, hence the half turn. The remainder brings the
    // difference into the range from -180 to 180 degrees: 0 against 180 + 180 counts as 0 and not
    // as a full turn.
    void expectMeetsTheHitNode() {
        const TrackNode* end = layout.CurNode;
        const TrackNode* hit = layout.NodeHit;
        EXPECT_LE(std::hypot(end->x - hit->x, end->y - hit->y), 0.01);
        const double turn =
            std::remainder(end->angle - (hit->angle + std::numbers::pi), 2.0 * std::numbers::pi);
        EXPECT_LE(std::fabs(RadToDeg(turn)), 0.01);
    }

    // Expects this message and no other, so a test with several refusals clears the list in
    // between. The layout must come in unmodified and with an empty history, since both are
    // checked afterwards.
    void expectRefused(const std::string& message) {
        const int before = nodeCount();
        TrackNode* cur = layout.CurNode;
        JoinCommand(state, state.trackMenu.FlexType);
        EXPECT_EQ(platform.messages, std::vector<std::string>{message});
        EXPECT_EQ(nodeCount(), before);
        EXPECT_EQ(layout.CurNode, cur);
        EXPECT_FALSE(layout.Modified);
        EXPECT_FALSE(state.history.canUndo());
    }

    FakePlatform platform;
    AppState state{platform};
    // A reference into state, so it must be declared after it.
    Layout& layout = state.layout;
    TrackType* curve = nullptr;
    TrackType* flex = nullptr;
};

TEST_F(Join, LaysTheLargestSAndMeetsTheHitNodeAsOneStep) {
    const int before = nodeCount();
    JoinCommand(state, state.trackMenu.FlexType);
    EXPECT_TRUE(platform.messages.empty());
    expectMeetsTheHitNode();
    // Two pieces add two nodes, as the open end becomes the first piece. The last new node lies on
    // the hit node but is not linked to it; both stay in the layout.
    EXPECT_EQ(nodeCount(), before + 2);
    const TrackNode* first = layout.LayerRoot[0];
    EXPECT_EQ(first->type, flex);
    // Two equal arcs that cover 600 ahead and 100 aside have the radius (600² + 100²) / (4 * 100)
    // = 925. The second bends the other way, which the negative sign shows.
    EXPECT_NEAR(first->flexRadius, 925.0, 1e-4);
    EXPECT_NEAR(first->next[0]->flexRadius, -925.0, 1e-4);
    EXPECT_TRUE(layout.Modified);
    EXPECT_FALSE(state.libraryLock.TrackLibraryChangeable);
    EXPECT_NE(platform.status[0].find(", closes on node 2 by 0.00 mm and 0.00\xC2\xB0"),
              std::string::npos)
        << platform.status[0];

    // Both pieces belong to one step: a single undo removes them and leaves nothing more to undo.
    ASSERT_STREQ(state.history.undoName(), "Join");
    UndoStep(state);
    EXPECT_EQ(nodeCount(), before);
    EXPECT_EQ(layout.CurNode, layout.LayerRoot[0]);
    EXPECT_TRUE(layout.LayerRoot[0]->isOpenEnd());
    EXPECT_FALSE(state.history.canUndo());
    RedoStep(state);
    EXPECT_EQ(nodeCount(), before + 2);
    expectMeetsTheHitNode();
}

// Target position and heading, with the number of pieces the join should lay.
struct CommandCase {
    const char* name;
    double x, y, degrees;
    size_t pieces;
};

// Where the hit node lies, and how many pieces reach it.
TEST_F(Join, MeetsEveryReachableTarget) {
    // All four stay above the minimum of 360. The half circle over 800 has a radius of 400, the
    // corner takes an arc of 600 and a straight of 400, and the last is an S of radius (900² +
    // 300²) / (4 * 300) = 750.
    const CommandCase cases[] = {
        {"straight ahead", 500, 0, 180, 1},
        {"opposite headings", 0, 800, 0, 1},
        {"a corner", 1000, 600, 270, 2},
        {"onto track heading on", 900, 300, 0, 2},
    };
    for (const CommandCase& c : cases) {
        // Gives each case a new layout. The platform is not reset, so a message from one case
        // would also fail the cases after it.
        SetUp();
        target(c.x, c.y, c.degrees);
        // A node that carries track is met heading on through it.
        if (c.degrees == 0 && c.x == 900) {
            TrackNode* hit = layout.NodeHit;
            // NewTrkEnd lays at the current node, so that is moved to the hit node for a moment;
            // then both pointers are set back for the join.
            layout.CurNode = hit;
            NewTrkEnd(state, flex, 100.0);
            layout.CurNode = layout.LayerRoot[0];
            layout.NodeHit = hit;
        }
        // Counted after the extra track, so that only the pieces of the join make the difference.
        const int before = nodeCount();
        JoinCommand(state, state.trackMenu.FlexType);
        EXPECT_TRUE(platform.messages.empty()) << c.name;
        EXPECT_EQ(nodeCount(), before + static_cast<int>(c.pieces)) << c.name;
        const TrackNode* end = layout.CurNode;
        const TrackNode* hit = layout.NodeHit;
        EXPECT_LE(std::hypot(end->x - hit->x, end->y - hit->y), 0.01) << c.name;
        // An open end is met against the way it faces, a node that carries track in the direction
        // of that track.
        const double heading = hit->isOpenEnd() ? hit->angle + std::numbers::pi : hit->angle;
        EXPECT_LE(std::fabs(RadToDeg(std::remainder(end->angle - heading, 2.0 * std::numbers::pi))),
                  0.01)
            << c.name;
        EXPECT_NE(platform.status[0].find("closes on node"), std::string::npos) << c.name;
    }
}

TEST_F(Join, RefusesWhatNeedsTooTightARadius) {
    // The S to this point would need a radius of (100² + 50²) / (4 * 50) = 62.5, far below the
    // curve's 360.
    target(100.0, 50.0, 180.0);
    expectRefused("No join from node 1 to node 2 has the minimum radius 360.0 mm: it would need a "
                  "radius of 62.5 mm");
}

TEST_F(Join, TheMinimumRadiusIsTheSettingOrTheSmallestCurve) {
    // With no radius set, the curve in the library decides. The setting of 1000 then takes its
    // place and rules out the S of radius 925 that is laid under the lower limit.
    EXPECT_DOUBLE_EQ(JoinMinRadius(state), 360.0);
    state.join.minRadius = 1000.0;
    EXPECT_DOUBLE_EQ(JoinMinRadius(state), 1000.0);
    expectRefused("No join from node 1 to node 2 has the minimum radius 1000.0 mm: it would need a "
                  "radius of 925.0 mm");
}

TEST_F(Join, RefusesATargetBehind) {
    // The node lies straight behind the start, so the refusal names the position and gives no
    // radius.
    target(-300.0, 0.0, 180.0);
    expectRefused("No join from node 1 reaches node 2: it lies behind the current node or faces "
                  "away from it");
}

TEST_F(Join, RefusesWithoutAnOpenEndOrAHitNode) {
    // Each refusal is set up by spoiling one condition, which is put right again before the next.
    layout.NodeHit = nullptr;
    expectRefused("no hit node for join");
    platform.messages.clear();
    layout.NodeHit = layout.CurNode;
    expectRefused("Current & Hit Node are the same node");
    platform.messages.clear();
    layout.NodeHit = layout.LayerRoot[1];
    state.trackMenu.FlexType = nullptr;
    expectRefused("no flexible track in the library for join");
    platform.messages.clear();
    state.trackMenu.FlexType = flex;
    // Gives layer 1's root a piece of track. This moves the current node, marks the layout and may
    // leave a step in the history, so all three are set back before the refusal is checked.
    NewTrkEnd(state, curve, 0.0);
    layout.CurNode = layout.LayerRoot[0];
    layout.Modified = false;
    state.history.clear();
    expectRefused("Join starts at an open end: node 1 carries track already");
}

TEST_F(Join, WithEasementsTheCurvatureChangesEvenly) {
    state.join.easements = true;
    state.join.minRadius = 300.0;
    JoinCommand(state, state.trackMenu.FlexType);
    EXPECT_TRUE(platform.messages.empty());
    expectMeetsTheHitNode();
    double previous = 0.0;
    // Each piece must start with the very radius the one before it ended with, where 0 stands for
    // straight. The chain starts and ends straight, so the curvature never jumps at a joint or at
    // either end.
    for (const TrackNode* n = layout.LayerRoot[0]; !n->isOpenEnd(); n = n->next[0]) {
        EXPECT_EQ(n->flexStartRadius, previous);
        previous = n->flexRadius;
    }
    EXPECT_EQ(previous, 0.0);
}

// A piece whose open end comes within the tolerance of a node facing it says so; the index it
// asks is built once and then only takes the new ends.
TEST_F(Join, LayingOntoANodeTellsTheClosing) {
    // Three pieces of 100 end at x = 300, which leaves a gap of 0.3 to the node. After the first
    // piece the end is still 200.3 away and the status line says nothing.
    target(300.3, 0.0, 180.0);
    LayPiece(state, flex, 100.0);
    EXPECT_EQ(platform.status[0].find("closes"), std::string::npos) << platform.status[0];
    LayPiece(state, flex, 100.0);
    LayPiece(state, flex, 100.0);
    EXPECT_NE(platform.status[0].find(", closes on node 2 by 0.30 mm and 0.00\xC2\xB0"),
              std::string::npos)
        << platform.status[0];
    EXPECT_EQ(state.closings.builds(), 1U);
    // A tighter tolerance leaves it open.
    UndoStep(state);
    // The undo brings the end back to 200, and the same piece leaves the same gap of 0.3. That is
    // now more than the 0.2 allowed, so no closing is told.
    state.join.tolerance = {0.2, 0.5};
    LayPiece(state, flex, 100.0);
    EXPECT_EQ(platform.status[0].find("closes"), std::string::npos) << platform.status[0];
}

// After align the current node stays where it was; the status line tells where the end of its
// line closes.
TEST_F(Join, AlignTellsWhereItsLineCloses) {
    target(300.4, 0.0, 180.0);
    // The line runs from 0 to 300, 0.4 short of the hit node.
    for (int i = 0; i < 3; ++i) {
        NewTrkEnd(state, flex, 100.0);
    }
    layout.CurNode = layout.LayerRoot[0];
    // The current node is at the start of the line. The status line therefore names node 1 but
    // reports the gap at the far end, 300 units further on.
    ShowClosingAfterAlign(state);
    EXPECT_EQ(layout.CurNode, layout.LayerRoot[0]);
    EXPECT_EQ(platform.status[0].rfind("Layer 1, Node 1,", 0), 0U) << platform.status[0];
    EXPECT_NE(platform.status[0].find(", closes on node 2 by 0.40 mm and 0.00\xC2\xB0"),
              std::string::npos)
        << platform.status[0];
}

} // namespace
