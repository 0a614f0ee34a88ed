// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "view/recompute.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Exercises the node tree: building and discarding layouts, walking and numbering, finding
// predecessors, interpolating heights and growing a node's links. The fixture fills a library with
// one piece of each needed kind, creates a layout and keeps its first root, from which the tests
// lay track with AppendPiece. Nodes hang in slots, slot 0 being the main line and the higher ones
// branches. Many tests end with CheckLayout to prove that links and back-links still match. Two
// tests outside the fixture cover the layout generator and NodeLinks.
class Nodes : public ::testing::Test {
protected:
    Nodes() {
        // Each row pointer is kept while further rows are added, so the library must not move its
        // rows.
        straight = AddStraightRow(state.library, "S", 100.0);
        turnout = AddTurnoutRows(state.library, "W", 100.0, 500.0, 15.0, 0.0);
        turnout3 = AddTurnout3Rows(state.library, "W3", 100.0, 500.0, 15.0, 0.0);
        flex = AddFlexRow(state.library, "F");
        text = AddTextRow(state.library, "Text");
        turntable = AddTurntableRow(state.library, "T", 100.0, 15.0);
        NewLayout(state);
        root = state.layout.LayerRoot[0];
    }

    // Lays `count` straights from the open end; returns the new open end.
    TrackNode* straights(TrackNode* end, int count) {
        for (int i = 0; i < count; ++i) {
            end = AppendPiece(state, end, straight);
        }
        return end;
    }

    std::vector<TrackNode*> walk(TrackNode* from) {
        std::vector<TrackNode*> order;
        WalkTree(from, [&order](TrackNode* node) { order.push_back(node); });
        return order;
    }

    // Declared before the state, which is constructed with it, so that it is also destroyed after
    // it.
    FakePlatform platform;
    AppState state{platform};
    TrackType* straight;
    TrackType* turnout;
    TrackType* turnout3;
    TrackType* flex;
    TrackType* text;
    TrackType* turntable;
    TrackNode* root;
};

// Roots stand 100 apart on the x axis and are numbered from 1, so layer index 2 has x = 200 and
// number 3. An open root already has four slots although it has no ends.
TEST_F(Nodes, NewLayoutMakesEightFixedOpenRoots) {
    EXPECT_EQ(CheckLayout(state), "");
    for (int i = 0; i < kLayerCount; ++i) {
        const TrackNode* layerRoot = state.layout.LayerRoot[i];
        EXPECT_DOUBLE_EQ(layerRoot->x, 100.0 * i);
        EXPECT_EQ(layerRoot->y, 0.0);
        EXPECT_EQ(layerRoot->angle, 0.0);
        EXPECT_EQ(layerRoot->z, 0.0);
        EXPECT_EQ(layerRoot->flags, kFixedZ);
        EXPECT_EQ(layerRoot->layer, i);
        EXPECT_EQ(layerRoot->number, i + 1);
        EXPECT_TRUE(layerRoot->isOpenEnd());
        EXPECT_EQ(layerRoot->next.size(), 4u);
    }
    EXPECT_EQ(state.layout.CurNode, root);
    EXPECT_TRUE(platform.status[0].starts_with("Layer 1, Node 1, x=0.0"));
}

TEST_F(Nodes, NewLayoutDiscardsTheOldOneAndKeepsCounting) {
    straights(root, 3);
    state.layout.NodeHit = root->next[0];
    state.layout.ShiftNode = root->next[0]->next[0];
    NewLayout(state);
    EXPECT_EQ(CheckLayout(state), "");
    // The old layout had used numbers 1 to 11 for eight roots and three more nodes, so the count
    // goes on at 12.
    EXPECT_EQ(state.layout.LayerRoot[0]->number, 12);
    EXPECT_EQ(state.layout.NodeHit, nullptr);
    EXPECT_EQ(state.layout.ShiftNode, nullptr);
    // The result is the next free number: eight nodes leave 9.
    EXPECT_EQ(RenumberNodes(state), 9);
    // The model only numbers; whoever renumbers decides what the screen needs.
    EXPECT_EQ(platform.invalidations, 0);
}

// Branch slots are visited in rising order, each with its whole subtree, and slot 0 comes last.
// This holds at every level: nested, on the branch of the left turnout, precedes afterLeft on that
// turnout's main line.
TEST_F(Nodes, TraversalTakesEachBranchBeforeTheMainLineGoesOn) {
    TrackNode* through = AppendPiece(state, root, turnout3);
    TrackNode* left = root->next[1];
    TrackNode* right = root->next[2];
    TrackNode* afterLeft = AppendPiece(state, left, turnout);
    TrackNode* nested = left->next[1];
    TrackNode* afterThrough = AppendPiece(state, through, straight);
    const std::vector<TrackNode*> expected{root,  left,    nested,      afterLeft,
                                           right, through, afterThrough};
    EXPECT_EQ(walk(root), expected);
    EXPECT_EQ(CheckLayout(state), "");

    // The first tree takes numbers 1 to 7, the other seven roots 8 to 14, and 15 is returned.
    EXPECT_EQ(RenumberNodes(state), 8 + static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i]->number, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(state.layout.LayerRoot[1]->number, 8);
    EXPECT_EQ(FindNodeByNumber(state.layout, nested->number), nested);
    EXPECT_EQ(FindNodeByNumber(state.layout, 8), state.layout.LayerRoot[1]);
    EXPECT_EQ(FindNodeByNumber(state.layout, 99), nullptr);
}

TEST_F(Nodes, AWalkStopsAtAPieceWithoutEnds) {
    TrackNode* label = straights(root, 2);
    AppendPiece(state, label, straight);
    // Text has no ends, so the node behind it would now be a link beyond the ends; it is discarded
    // and its slot emptied to keep the layout valid.
    label->type = text;
    DiscardNode(state.layout, label->next[0]);
    label->next[0] = nullptr;
    EXPECT_EQ(walk(root).size(), 3u);
    // AdvanceStations returns the last node it reaches on the main line.
    EXPECT_EQ(AdvanceStations(root), label);
    EXPECT_EQ(CheckLayout(state), "");
}

// The search starts from CurNode and yields the node one piece back, whether the current node
// hangs on the main line or on a branch. A root has none.
TEST_F(Nodes, FindPredecessor) {
    TrackNode* through = AppendPiece(state, root, turnout);
    TrackNode* diverging = root->next[1];
    TrackNode* beyond = AppendPiece(state, through, straight);
    struct Case {
        TrackNode* current;
        TrackNode* predecessor;
    };
    for (const Case& c :
         {Case{root, nullptr}, Case{diverging, root}, Case{through, root}, Case{beyond, through}}) {
        state.layout.CurNode = c.current;
        EXPECT_EQ(FindPredecessor(state), c.predecessor);
    }
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(Nodes, FindPredecessorReportsAnEmptyBranchSlotAndGoesOn) {
    TrackNode* through = AppendPiece(state, root, turnout);
    TrackNode* beyond = AppendPiece(state, through, straight);
    // Slot 1 is searched before the main line, so the empty slot is met, and reported once, before
    // the predecessor is found.
    DiscardNode(state.layout, root->next[1]);
    root->next[1] = nullptr;
    state.layout.CurNode = beyond;
    EXPECT_EQ(FindPredecessor(state), through);
    EXPECT_EQ(platform.warnings, std::vector<std::string>{"Null track pointer"});
}

// The node's own layer and the active layer are both 3, but its tree hangs on layer 0. A search
// limited to layer 3 would miss it.
TEST_F(Nodes, FindPredecessorOfANodeOnAnotherLayerThanItsTree) {
    state.layout.ActiveLayer = 3;
    TrackNode* end = AppendPiece(state, root, straight);
    end->layer = 3;
    state.layout.CurNode = end;
    EXPECT_EQ(FindPredecessor(state), root);
}

TEST_F(Nodes, HeightsFollowTheStationBetweenFixedNodes) {
    // Ten straights of 100 mm from height 0 to 30, then two more.
    TrackNode* fixed = straights(root, 10);
    fixed->flags |= kFixedZ;
    fixed->z = 30.0;
    straights(fixed, 2);
    // The root is fixed at 0, so the grade is 30 / 1000 and each straight of 100 adds 3.
    InterpolateZ(state, root);
    std::vector<double> stations;
    std::vector<double> heights;
    WalkTree(root, [&](TrackNode* node) {
        stations.push_back(node->station);
        heights.push_back(node->z);
    });
    ASSERT_EQ(heights.size(), 13u);
    for (size_t i = 0; i <= 10; ++i) {
        EXPECT_NEAR(stations[i], 100.0 * i, 1e-9);
        EXPECT_NEAR(heights[i], 3.0 * i, 1e-9);
    }
    EXPECT_NEAR(heights[5], 15.0, 1e-9);
    // Behind the last fixed node the track stays level.
    EXPECT_EQ(heights[11], 30.0);
    EXPECT_EQ(heights[12], 30.0);
}

// The turnout adds no station, so the main line runs 200 + 0 + 100 = 300 up to height 30, and both
// turnout ends lie at 20. The spur starts from there and climbs to 40 over 200, which puts its
// middle node at 30.
TEST_F(Nodes, LevelPiecesCountNoStationAndBranchesStartAtTheTurnoutHeight) {
    TrackNode* flexEnd = AppendPiece(state, root, flex, 200.0);
    TrackNode* through = AppendPiece(state, flexEnd, turnout);
    TrackNode* diverging = flexEnd->next[1];
    TrackNode* fixed = AppendPiece(state, through, straight);
    fixed->flags |= kFixedZ;
    fixed->z = 30.0;
    TrackNode* spur = straights(diverging, 2);
    spur->flags |= kFixedZ;
    spur->z = 40.0;
    InterpolateZ(state, root);
    EXPECT_DOUBLE_EQ(flexEnd->station, 200.0);
    EXPECT_DOUBLE_EQ(through->station, 200.0);
    EXPECT_DOUBLE_EQ(flexEnd->z, 20.0);
    EXPECT_DOUBLE_EQ(through->z, 20.0);
    EXPECT_DOUBLE_EQ(diverging->z, 20.0);
    EXPECT_DOUBLE_EQ(diverging->next[0]->z, 30.0);
}

// A turnout adds no station, so both fixed nodes are at 0 and the grade would be 10 / 0. It counts
// as 0 instead, and the diverging end keeps the root's height.
TEST_F(Nodes, FixedNodesAtTheSameStationGiveGradeZero) {
    TrackNode* through = AppendPiece(state, root, turnout);
    through->flags |= kFixedZ;
    through->z = 10.0;
    InterpolateZ(state, root);
    EXPECT_EQ(root->next[1]->z, 0.0);
    EXPECT_EQ(through->z, 10.0);
}

TEST_F(Nodes, AnEmptyMainLinkWhileInterpolatingIsFatal) {
    TrackNode* end = straights(root, 2);
    end->flags |= kFixedZ;
    AppendPiece(state, end, straight);
    DiscardNode(state.layout, end->next[0]);
    // The node keeps its straight type, which promises one end, so the missing follower is an
    // error and not an open end.
    end->next[0] = nullptr;
    EXPECT_THROW(InterpolateZ(state, root), FatalReport);
}

TEST_F(Nodes, GrowingANodeKeepsItsLinksConsistent) {
    AppendPiece(state, root, turnout);
    TrackNode* first = root->next[0];
    // Three slots fit in the four already there, so nothing has to change.
    EXPECT_EQ(EnsureSlots(root, 3), root);
    EXPECT_EQ(root->next[0], first);
    EXPECT_EQ(CheckLayout(state), "");
    EXPECT_EQ(EnsureSlots(root, 24), root);
    EXPECT_GE(root->next.size(), 24u);
    EXPECT_EQ(root->next[0], first);
    // Growing to 24 slots moves them to other memory. As prev holds a slot's address, each
    // follower has to be pointed at the new place.
    EXPECT_EQ(first->prev, &root->next[0]);
    EXPECT_EQ(CheckLayout(state), "");
}

TEST_F(Nodes, ATurntableGetsRoomForAllItsTracks) {
    AppendPiece(state, root, turntable);
    // A step of 15 degrees gives 360 / 15 = 24 ends; with the root the walk meets 25 nodes.
    EXPECT_EQ(root->ends(), 24);
    EXPECT_EQ(walk(root).size(), 25u);
    EXPECT_EQ(CheckLayout(state), "");
}

TEST_F(Nodes, DiscardTreeForgetsTheReferencesIntoIt) {
    TrackNode* end = straights(root, 3);
    state.layout.CurNode = root;
    state.layout.NodeHit = end;
    state.layout.ShiftNode = root->next[0];
    TrackNode* behind = root->next[0];
    // The tree is cut off before it is discarded, and the root becomes an open end again, so that
    // no link leads to nodes that are gone.
    root->next[0] = nullptr;
    root->type = state.library.endType();
    DiscardTree(state.layout, behind);
    // CurNode lies outside the discarded tree and must survive, unlike the two references into it.
    EXPECT_EQ(state.layout.CurNode, root);
    EXPECT_EQ(state.layout.NodeHit, nullptr);
    EXPECT_EQ(state.layout.ShiftNode, nullptr);
    EXPECT_EQ(CheckLayout(state), "");
}

TEST(LayoutGenerator, ExactCountsAndTheSameLayoutForTheSameSeed) {
    FakePlatform platform;
    AppState first(platform);
    AppState second(platform);
    GenerateLayout(first, 1000, 7);
    GenerateLayout(second, 1000, 7);
    EXPECT_EQ(CountNodes(first.layout), 1000);
    EXPECT_EQ(CheckLayout(first), "");
    std::vector<double> a;
    std::vector<double> b;
    // The sum of x and z in walk order serves as a fingerprint: a change in position, height or
    // order shows up as a difference. It is compared exactly, as the same seed must repeat the
    // same arithmetic.
    WalkLayout(first.layout, [&a](TrackNode* node) { a.push_back(node->x + node->z); });
    WalkLayout(second.layout, [&b](TrackNode* node) { b.push_back(node->x + node->z); });
    EXPECT_EQ(a, b);
    int fixed = 0;
    int branches = 0;
    WalkLayout(first.layout, [&](TrackNode* node) {
        fixed += node->fixedZ() ? 1 : 0;
        branches += node->ends() > 1 ? 1 : 0;
    });
    // The eight roots are fixed themselves, so only a count above 8 shows fixed nodes within the
    // track.
    EXPECT_GT(fixed, 8);
    EXPECT_GT(branches, 10);
}

TEST(NodeLinks, GrowBeyondTheInlineRoomAndCopy) {
    TrackNode a;
    TrackNode b;
    NodeLinks links{&a, &b};
    ASSERT_EQ(links.size(), 2u);
    // Growing keeps the existing links in order and fills the new slots with the given value.
    links.resize(30, nullptr);
    EXPECT_EQ(links[0], &a);
    EXPECT_EQ(links[1], &b);
    EXPECT_EQ(links[29], nullptr);
    NodeLinks copy = links;
    copy[0] = &b;
    EXPECT_EQ(links[0], &a);
    EXPECT_EQ(copy.size(), 30u);
    // A copy has storage of its own, so changing one of its links leaves the source as it was.
    EXPECT_NE(copy.data(), links.data());
    // Assigning a shorter list must also replace the size, not just the first link.
    copy = NodeLinks{&a};
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0], &a);
}

} // namespace
