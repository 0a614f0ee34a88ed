// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "view/node_info.h"
#include "view/recompute.h"

#include <gtest/gtest.h>

namespace {

// Checks the status line for a node, stepping from node to node, and the distance shown between
// two nodes. The fixture fills a library with four track types and starts a new layout; tests hang
// pieces on the first layer's root and recompute the layout where grades matter. The view
// functions then act on the shared state, and the results are read from it and from the fake
// platform, which records status texts, beeps and relabelled nodes.
class NodeInfo : public ::testing::Test {
protected:
    NodeInfo() {
        straight = AddStraightRow(state.library, "G1", 100.0);
        turnout = AddTurnoutRows(state.library, "WL", 100.0, 500.0, 15.0, 0.0);
        turnout3 = AddTurnout3Rows(state.library, "W3", 100.0, 500.0, 15.0, 0.0);
        flex = AddFlexRow(state.library, "Flex");
        NewLayout(state);
        // Read after NewLayout, since the root belongs to the layout which that call sets up.
        root = state.layout.LayerRoot[0];
    }

    const std::string& status() const { return platform.status[0]; }

    FakePlatform platform;
    AppState state{platform};
    TrackType* straight;
    TrackType* turnout;
    TrackType* turnout3;
    TrackType* flex;
    TrackNode* root;
};

TEST_F(NodeInfo, StatusLines) {
    ShowNodeStatus(state, nullptr);
    EXPECT_EQ(status(), "Node: NONE");
    EXPECT_EQ(state.statusText, "Node: NONE");

    // Layers are indexed from 0 but shown from 1, so index 2 reads "Layer 3".
    ShowNodeStatus(state, state.layout.LayerRoot[2]);
    EXPECT_EQ(status(),
              "Layer 3, Node 3, x=200.0 y=0.0 z=0.0 a=0.0 g=0.0%, s=0.0, Track END  fixed");

    TrackNode* end = AppendPiece(state, root, flex, 250.0);
    end->flags |= kFixedZ;
    end->z = 5.0;
    // Works out the grade from the fixed height: 5 mm of rise over 250 mm of track gives the 2.0%
    // shown at the root, the node where the piece begins.
    RecomputeLayout(state);
    ShowNodeStatus(state, root);
    EXPECT_EQ(status(),
              "Layer 1, Node 1, x=0.0 y=0.0 z=0.0 a=0.0 g=2.0%, s=0.0, Track Flex 250.0 fixed");
    end->flags = 0;
    // Set after the last recompute and in radians; the line shows 90.0 degrees. Lengths turn to
    // inches with the unit: 250 / 25.4 is 9.8 and 5 / 25.4 is 0.2.
    end->angle = 1.570796327;
    state.units.InchUnits = true;
    ShowNodeStatus(state, end);
    EXPECT_EQ(status(), "Layer 1, Node 9, x=9.8 y=0.0 z=0.2 a=90.0 g=0.0%, s=9.8, Track END ");
}

TEST_F(NodeInfo, ATurnoutIsLevelInTheStatusLine) {
    TrackNode* through = AppendPiece(state, root, turnout);
    through->flags |= kFixedZ;
    through->z = 10.0;
    RecomputeLayout(state);
    ShowNodeStatus(state, root);
    // The comma in the searched text closes the field, so the whole value has to be 0.0% despite
    // the end fixed 10 mm up.
    EXPECT_NE(status().find(" g=0.0%,"), std::string::npos);
}

TEST_F(NodeInfo, ABrokenBackLinkIsShown) {
    TrackNode* end = AppendPiece(state, root, straight);
    // prev holds the address of the link in the parent that leads to this node. The second link
    // does not lead to end, which is what the status line reports.
    end->prev = &root->next[1];
    ShowNodeStatus(state, end);
    EXPECT_TRUE(status().ends_with("Track END    PREV MISSMATCH"));
    end->prev = &root->next[0];
}

// Each set of parts the line can have is one whole text; the English reads as the parts put
// one after the other.
TEST_F(NodeInfo, TheLineEndsWithTheBendTheFixedHeightAndWhereTheTrackCloses) {
    TrackNode* end = AppendPiece(state, root, flex, 250.0);
    const NodeClosing closes{7, "0.15 mm", "0.02"};
    struct Case {
        bool onFlex;
        double startRadius;
        double radius;
        bool fixed;
        bool closing;
        const char* tail;
    };
    // Equal radii print once, differing ones as "r=0.0 to -250.5", and two zeros print nothing.
    // "Track END " ends in a space when nothing follows, and loses it when the closing text comes
    // directly after.
    const Case cases[] = {
        {true, 0.0, 0.0, false, false, "Track Flex 250.0"},
        {true, 500.0, 500.0, false, false, "Track Flex 250.0 r=500.0"},
        {true, 500.0, 500.0, true, true,
         "Track Flex 250.0 r=500.0 fixed, closes on node 7 by 0.15 mm and 0.02\xC2\xB0"},
        {true, 0.0, -250.5, true, false, "Track Flex 250.0 r=0.0 to -250.5 fixed"},
        {true, 0.0, -250.5, false, true,
         "Track Flex 250.0 r=0.0 to -250.5, closes on node 7 by 0.15 mm and 0.02\xC2\xB0"},
        {true, 0.0, 0.0, false, true,
         "Track Flex 250.0, closes on node 7 by 0.15 mm and 0.02\xC2\xB0"},
        {false, 0.0, 0.0, false, false, "Track END "},
        {false, 0.0, 0.0, false, true, "Track END, closes on node 7 by 0.15 mm and 0.02\xC2\xB0"},
        {false, 0.0, 0.0, true, true,
         "Track END  fixed, closes on node 7 by 0.15 mm and 0.02\xC2\xB0"},
    };
    for (const Case& c : cases) {
        TrackNode* node = c.onFlex ? root : end;
        node->flexStartRadius = c.startRadius;
        node->flexRadius = c.radius;
        // Assigns all flags instead of adding one, so a fixed height from an earlier case cannot
        // carry over to the next.
        node->flags = c.fixed ? kFixedZ : 0;
        ShowNodeStatus(state, node, c.closing ? closes : NodeClosing{});
        EXPECT_TRUE(status().starts_with("Layer 1, Node ")) << status();
        // The leading comma ties the tail to the start of its field, so an extra part before it
        // would fail too.
        EXPECT_TRUE(status().ends_with(std::string(", ") + c.tail)) << status();
    }
    // The last case left the height fixed, which would add "fixed" to the line checked next.
    end->flags = 0;
    end->prev = &root->next[1];
    ShowNodeStatus(state, end, closes);
    EXPECT_TRUE(status().ends_with(
        "Track END    PREV MISSMATCH, closes on node 7 by 0.15 mm and 0.02\xC2\xB0"))
        << status();
    end->prev = &root->next[0];
}

TEST_F(NodeInfo, ArrowKeysStepAlongTheEnds) {
    TrackNode* single = AppendPiece(state, root, straight);
    TrackNode* two = AppendPiece(state, single, turnout);
    TrackNode* three = AppendPiece(state, two, turnout3);
    struct Case {
        TrackNode* from;
        int command;
        TrackNode* to;
    };
    // Up follows the first link. Left and right take the only way on after a single piece, and the
    // one branch of a plain turnout whichever key is pressed; only the three-way turnout tells
    // them apart, as next[1] and next[2].
    const Case cases[] = {
        {root, kStepUp, single},
        {root, kStepLeft, single},
        {root, kStepRight, single},
        {single, kStepUp, two},
        {single, kStepLeft, single->next[1]},
        {single, kStepRight, single->next[1]},
        {two, kStepUp, three},
        {two, kStepLeft, two->next[1]},
        {two, kStepRight, two->next[2]},
    };
    for (const Case& c : cases) {
        state.layout.CurNode = c.from;
        // Cleared for each case so that the list holds just the node being left.
        platform.relabelledCurrent.clear();
        StepCurNode(state, c.command);
        EXPECT_EQ(state.layout.CurNode, c.to) << "from node " << c.from->number;
        EXPECT_EQ(platform.relabelledCurrent, std::vector<TrackNode*>{c.from});
    }
    EXPECT_EQ(platform.beeps, 0);
    // The last case ends on the right branch of the three-way turnout, so its number in the line
    // shows that a step also updates the status.
    EXPECT_TRUE(status().starts_with("Layer 1, Node " + std::to_string(two->next[2]->number)));
}

TEST_F(NodeInfo, StepsThatCannotGoBeep) {
    TrackNode* end = AppendPiece(state, root, straight);
    state.layout.CurNode = end;
    StepCurNode(state, kStepUp);
    EXPECT_EQ(state.layout.CurNode, end);
    StepBack(state);
    EXPECT_EQ(state.layout.CurNode, root);
    StepBack(state);
    EXPECT_EQ(state.layout.CurNode, root);
    state.layout.CurNode = nullptr;
    StepCurNode(state, kStepUp);
    StepBack(state);
    // Four of the five steps fail: up from the open end, back from the root, and both directions
    // without a current node. The step back from end to root is silent.
    EXPECT_EQ(platform.beeps, 4);
}

TEST_F(NodeInfo, DownFromABranchGoesToTheTurnout) {
    AppendPiece(state, root, turnout);
    state.layout.CurNode = root->next[1];
    StepBack(state);
    EXPECT_EQ(state.layout.CurNode, root);
}

TEST_F(NodeInfo, DistanceNeedsBothNodesAndOffersTheFlexLength) {
    NodeDistances& d = state.window.NodeDistance;
    // The values are x, y, z, angle and distance, with 5.0 as the length of the 3 by 4 diagonal.
    // They are written straight into the window state, which ShowDistance reads.
    d = {3.0, 4.0, 1.5, 370.0, 5.0};
    state.layout.NodeHit = nullptr;
    ShowDistance(state);
    EXPECT_EQ(state.layout.FlexLength, 0.0);

    state.layout.NodeHit = state.layout.LayerRoot[3];
    ShowDistance(state);
    EXPECT_EQ(state.layout.FlexLength, 5.0);
    // Node 1 is the current node of a new layout and index 3 is node 4. The angle of 370 is shown
    // as it stands, not brought below 360.
    EXPECT_EQ(status(), "Node 1-4, Distance=5.0 x=3.0 y=4.0 z=1.5 a=370.0");
}

} // namespace
