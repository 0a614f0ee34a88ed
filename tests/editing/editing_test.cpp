// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "editing/editing.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "units/numbers.h"
#include "view/recompute.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs each edit on a full application state over a fake platform and then checks the node links,
// the placed positions and what the platform was told. The fixture fills the library with seven
// piece types and starts a new layout. A test then sets the current node, calls an edit and reads
// the result from the nodes around it. Where the next edit lands depends on where the last one
// left the current node, so the order of calls matters. After each test the whole layout must
// still pass the consistency check.
constexpr int kSwap01 = 0;
// The value names the lower of the two neighbouring ends to exchange: 0 takes ends 0 and 1, 1
// takes ends 1 and 2, so this one needs a piece with three ends.
constexpr int kSwap12 = 1;

class Editing : public ::testing::Test {
protected:
    // Takes the next free row of the library table. farEnds may be shorter than ends: the flexible
    // piece and the turntable pass none, since their ends follow from the length laid and from the
    // radius and step angle.
    TrackType* addRow(const char* name, int16_t kind, uint8_t ends, double radius, double aux,
                      double stationLength, std::initializer_list<TrackEnd> farEnds) {
        TrackLibrary& library = state.library;
        TrackType* row = &library.TrackTypes[library.TrackTypeCount++];
        *row = {name, kind, 0, ends, radius, aux, stationLength, 0, {}};
        std::copy(farEnds.begin(), farEnds.end(), row->end);
        return row;
    }

    // Far ends are given relative to the start of the piece, x ahead and y to the left, so the
    // right branch has a negative y and angle. The curve's 52.36 is its arc length, 100 * pi / 6.
    // The root is fetched after NewLayout, which sets up the nodes the tests start from.
    void SetUp() override {
        const TrackEnd ahead{100.0, 0, 0};
        const TrackEnd left{99.0, 13.0, DegToRad(15)};
        const TrackEnd right{99.0, -13.0, DegToRad(-15)};
        straight = addRow("G1", KindStraight, 1, 0, 0, 100.0, {ahead});
        curve = addRow("R1", KindCurve, 1, 100.0, 0, 52.36, {{50.0, 13.4, DegToRad(30)}});
        turnout = addRow("WL", KindTurnout, 2, 400.0, 0, 0, {ahead, left});
        turnout3 = addRow("W3", KindTurnout3, 3, 400.0, 0, 0, {ahead, left, right});
        flex = addRow("FLEX", KindFlex, 1, 0, 0, 0, {});
        text = addRow("Heading", KindText, 0, 0, 0, 0, {});
        turntable = addRow("TT6", KindTurntable, 6, 100.0, DegToRad(60), 0, {});
        NewLayout(state);
        root = state.layout.LayerRoot[0];
    }

    // An empty string means the check found nothing to report, so a broken link fails a test even
    // if the test never looked at it.
    void TearDown() override { EXPECT_EQ(CheckLayout(state), ""); }

    // Returns a reference to the pointer itself, so a test can move the current node by assigning
    // to it.
    TrackNode*& cur() { return state.layout.CurNode; }

    // Lays the pieces one after the other from CurNode.
    void lay(std::initializer_list<TrackType*> pieces) {
        // Nothing resets CurNode between pieces. At an open end it moves on and the pieces form a
        // chain; in insert mode it stays, and they line up in front of it in the order given.
        for (TrackType* piece : pieces) {
            LayPiece(state, piece, state.layout.FlexLength);
        }
    }

    // An empty layout already counts 8, one root for each layer, which is why the expected totals
    // below start from 8.
    int nodeCount() {
        int count = 0;
        WalkLayout(state.layout, [&](TrackNode*) { ++count; });
        return count;
    }

    FakePlatform platform;
    // Built on the platform, so it must be declared after it: members are initialised in the order
    // they are declared.
    AppState state{platform};
    TrackType* straight = nullptr;
    TrackType* curve = nullptr;
    TrackType* turnout = nullptr;
    TrackType* turnout3 = nullptr;
    TrackType* flex = nullptr;
    TrackType* text = nullptr;
    TrackType* turntable = nullptr;
    TrackNode* root = nullptr;
};

TEST_F(Editing, LayingAtAnOpenEndMovesOnToTheFirstFarEnd) {
    // The open end itself becomes the piece and a new node is added for its far end. Hence root is
    // still the start of the line and the one node drawn from.
    lay({straight});
    TrackNode* end = root->next[0];
    EXPECT_EQ(cur(), end);
    EXPECT_TRUE(end->isOpenEnd());
    EXPECT_NEAR(end->x, 100.0, 1e-9);
    // prev holds the address of the link that points to the node, not the node before it. Whatever
    // moves a node to another link must update it too.
    EXPECT_EQ(end->prev, &root->next[0]);
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_FALSE(state.libraryLock.TrackLibraryChangeable);
    EXPECT_EQ(platform.drawnFrom, std::vector<TrackNode*>{root});
    EXPECT_EQ(platform.status[0].rfind("Layer 1, Node ", 0), 0u) << platform.status[0];

    // The turnout starts at x = 100, so its left branch ends at 100 + 99 = 199, with y = 13.
    lay({turnout});
    EXPECT_EQ(cur(), end->next[0]);
    EXPECT_TRUE(end->next[1]->isOpenEnd());
    EXPECT_NEAR(end->next[1]->x, 199.0, 1e-9);
    EXPECT_NEAR(end->next[1]->y, 13.0, 1e-9);

    lay({turnout3});
    TrackNode* three = end->next[0];
    EXPECT_EQ(cur(), three->next[0]);
    EXPECT_NEAR(three->next[2]->y, -13.0, 1e-9);
    // A piece adds as many nodes as it has far ends, because its own node was there before as the
    // open end: 1, 2 and 3 on top of the 8 roots.
    EXPECT_EQ(nodeCount(), 8 + 1 + 2 + 3);
}

TEST_F(Editing, AppendPassesTheHiddenMarkOn) {
    // The mark is set on the open end before the turnout is laid there, and both new far ends take
    // it over, not just the main line.
    root->flags |= kHidden;
    lay({turnout});
    EXPECT_TRUE(root->next[0]->hidden());
    EXPECT_TRUE(root->next[1]->hidden());
}

TEST_F(Editing, WithoutCurrentNodeLayingAndSwappingBeep) {
    cur() = nullptr;
    lay({straight});
    SwapEnds(state, kSwap01);
    DeletePiece(state);
    CutBehind(state);
    ToggleHidden(state);
    // Five edits ran without a current node but two beeps came; the others return silently. None
    // of them may touch the layout or mark it as modified.
    EXPECT_EQ(platform.beeps, 2);
    EXPECT_TRUE(root->isOpenEnd());
    EXPECT_FALSE(state.layout.Modified);
}

TEST_F(Editing, FlexiblePieceTakesTheLengthItIsGivenAndAsksNothing) {
    LayPiece(state, flex, 250.0);
    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_EQ(root->type, flex);
    EXPECT_EQ(root->flexLength, 250.0);
    EXPECT_NEAR(cur()->x, 250.0, 1e-9);
    // Only flexible track has a length of its own.
    LayPiece(state, straight, 99.0);
    // The 99.0 passed for the straight is dropped and its stored length stays 0; its end is placed
    // from the library row instead.
    EXPECT_EQ(root->next[0]->flexLength, 0.0);
}

// The same check with and without a current node: it answers false and beeps once when there is
// none, and the good case adds no beep.
TEST_F(Editing, ReadyToLayBeepsWithoutCurrentNode) {
    EXPECT_TRUE(ReadyToLay(state, *flex));
    cur() = nullptr;
    EXPECT_FALSE(ReadyToLay(state, *flex));
    EXPECT_EQ(platform.beeps, 1);
}

TEST_F(Editing, InsertKeepsTheCurrentNodeAndTheFixedHeightWhereItWas) {
    lay({straight});
    TrackNode* behind = cur();
    cur() = root;
    root->z = 12.0;
    // From here each piece goes in front of root, which stays current. The straight goes in first
    // and the turnout then lands between it and root, so the line reads straight, turnout, root.
    state.editMode.InsertMode = true;
    lay({straight, turnout});

    EXPECT_EQ(cur(), root);
    TrackNode* first = state.layout.LayerRoot[0];
    ASSERT_NE(first, root);
    EXPECT_EQ(first->type, straight);
    EXPECT_EQ(first->next[0]->type, turnout);
    EXPECT_EQ(first->next[0]->next[0], root);
    EXPECT_TRUE(first->next[0]->next[1]->isOpenEnd());
    // Two inserted pieces of 100 push root from 0 to 200 and the node behind it from 100 to 300.
    EXPECT_NEAR(root->x, 200.0, 1e-9);
    EXPECT_NEAR(behind->x, 300.0, 1e-9);
    // The fixed height belongs to the start of the line. It passes from root to the new first node
    // with its value 12, and root then gets its height by calculation like the nodes after it.
    EXPECT_TRUE(first->fixedZ());
    EXPECT_FALSE(first->next[0]->fixedZ());
    EXPECT_FALSE(root->fixedZ());
    EXPECT_EQ(first->z, 12.0);
    EXPECT_EQ(behind->z, 12.0);
    // The one entry comes from the straight laid at the open end at the start; the inserts add
    // none.
    EXPECT_EQ(platform.drawnFrom.size(), 1u);
}

TEST_F(Editing, ChangeAddsEndsButNeverRemovesThem) {
    lay({straight, straight});
    TrackNode* middle = root->next[0];
    TrackNode* last = cur();
    // The current node now carries track, so laying a piece changes its type in place and moves on
    // to the node behind it.
    cur() = root;
    lay({curve});
    EXPECT_EQ(cur(), middle);
    // The offset is 100 * (1 - cos 30°) = 13.3974596, worked out from the radius. The far end of
    // 13.4 in the library row would miss this tolerance.
    EXPECT_NEAR(middle->y, 13.3974596, 1e-6);
    EXPECT_NEAR(last->angle, DegToRad(30), 1e-9);

    cur() = middle;
    // Going from one end to two keeps the follower on link 0 and puts a new open end on link 1,
    // whose prev must point to that link.
    lay({turnout});
    EXPECT_EQ(middle->type, turnout);
    EXPECT_EQ(middle->next[0], last);
    EXPECT_TRUE(middle->next[1]->isOpenEnd());
    EXPECT_EQ(middle->next[1]->prev, &middle->next[1]);
    EXPECT_EQ(cur(), last);

    // The turnout's second end is still open and carries no track, yet the change to one end is
    // refused. After the warning the type, the current node and the node count are as before.
    const int before = nodeCount();
    cur() = middle;
    lay({straight});
    EXPECT_EQ(platform.warnings, std::vector<std::string>{"Can't change to fewer nodes"});
    EXPECT_EQ(middle->type, turnout);
    EXPECT_EQ(cur(), middle);
    EXPECT_EQ(nodeCount(), before);
}

TEST_F(Editing, ChangeUpstreamKeepsAFixedHeightDownstream) {
    lay({straight, straight, straight, straight});
    TrackNode* first = root->next[0];
    TrackNode* second = first->next[0];
    TrackNode* fixed = second->next[0]->next[0];
    fixed->flags |= kFixedZ;
    fixed->z = 40.0;
    // Laying a straight over a straight changes no shape but places the line again. The slope then
    // runs evenly from 0 at root to 40 at x = 400, which gives 10 at the first node.
    cur() = root;
    lay({straight});
    EXPECT_NEAR(first->z, 10.0, 1e-9);

    lay({curve});
    EXPECT_EQ(fixed->z, 40.0);
    EXPECT_TRUE(fixed->fixedZ());
    // Only the part from the changed piece on is graded again. The first node keeps its 10, the
    // remaining 30 spread over 52.36 + 100 + 100 = 252.36, and the second node comes to about
    // 16.22. Grading from root would give about 17.30.
    EXPECT_NEAR(second->z, 10.0 + 52.36 * 30.0 / 252.36, 1e-9);
}

TEST_F(Editing, ChangeToATurntableGrowsTheLinksOfANodeWithFollowers) {
    lay({straight, straight, straight});
    TrackNode* node = root->next[0];
    TrackNode* behind = node->next[0];
    TrackNode* last = cur();
    cur() = node;
    lay({turntable});
    EXPECT_EQ(node->next[0], behind);
    // The node had room for one follower and now needs six. Since prev is the address of a link,
    // the follower must point to wherever link 0 now lies.
    EXPECT_EQ(behind->prev, &node->next[0]);
    EXPECT_EQ(behind->next[0], last);
    for (int i = 1; i < 6; ++i) {
        EXPECT_TRUE(node->next[i]->isOpenEnd());
        EXPECT_EQ(node->next[i]->prev, &node->next[i]);
    }
    // The turntable is entered at x = 100 and its last end lies straight across: 100 plus twice
    // the radius of 100.
    EXPECT_NEAR(node->next[5]->x, 300.0, 1e-6);
    EXPECT_NEAR(node->next[5]->y, 0.0, 1e-6);
    // Five nodes are added and not six, because the old follower fills the first of the six ends.
    EXPECT_EQ(nodeCount(), 8 + 3 + 5);
}

TEST_F(Editing, DeleteRefusesWhileABranchCarriesTrack) {
    lay({turnout});
    TrackNode* turnoutNode = root;
    TrackNode* branch = root->next[1];
    TrackNode* mainEnd = root->next[0];
    cur() = branch;
    lay({straight});
    // The main end is open here, so it is the straight on the branch alone that blocks the
    // deletion.
    cur() = turnoutNode;
    const int before = nodeCount();
    DeletePiece(state);
    EXPECT_EQ(platform.warnings, std::vector<std::string>{"You must delete the branches first"});
    EXPECT_EQ(state.layout.LayerRoot[0], turnoutNode);
    EXPECT_EQ(turnoutNode->next[1], branch);
    EXPECT_EQ(cur(), turnoutNode);
    EXPECT_EQ(nodeCount(), before);

    cur() = branch;
    DeletePiece(state);
    // Read again through the turnout, because a deleted piece gives its place to the node behind
    // it; the old branch pointer must not be used from here on.
    EXPECT_TRUE(turnoutNode->next[1]->isOpenEnd());
    EXPECT_NEAR(turnoutNode->next[1]->x, 99.0, 1e-9);

    // Both references are cleared by the deletion, even the one to mainEnd, which survives and
    // becomes the root of the layer with the old root's position and fixed height.
    state.layout.NodeHit = mainEnd;
    state.layout.ShiftNode = turnoutNode->next[1];
    cur() = turnoutNode;
    DeletePiece(state);
    EXPECT_EQ(cur(), mainEnd);
    EXPECT_EQ(state.layout.LayerRoot[0], mainEnd);
    EXPECT_EQ(mainEnd->prev, &state.layout.LayerRoot[0]);
    EXPECT_EQ(mainEnd->x, 0.0);
    EXPECT_TRUE(mainEnd->fixedZ());
    EXPECT_EQ(state.layout.NodeHit, nullptr);
    EXPECT_EQ(state.layout.ShiftNode, nullptr);
    EXPECT_EQ(nodeCount(), 8);
}

TEST_F(Editing, DeletePullsTheLineBackAndKeepsFixedHeights) {
    state.layout.ActiveLayer = 1;
    // The root of this layer starts at x = 100, so the nodes behind it lie at 200, 300 and 400
    // before the first deletion.
    cur() = state.layout.LayerRoot[1];
    lay({straight, straight, straight});
    TrackNode* layerRoot = state.layout.LayerRoot[1];
    TrackNode* second = layerRoot->next[0];
    TrackNode* third = second->next[0];
    TrackNode* last = third->next[0];
    third->flags |= kFixedZ;
    third->z = 40.0;
    cur() = second;
    DeletePiece(state);
    EXPECT_EQ(cur(), third);
    EXPECT_EQ(layerRoot->next[0], third);
    EXPECT_NEAR(third->x, 200.0, 1e-9);
    EXPECT_NEAR(last->x, 300.0, 1e-9);
    EXPECT_EQ(third->z, 40.0);
    // The station counts track length from the root of the layer, so it is 100 where x is 200.
    EXPECT_NEAR(third->station, 100.0, 1e-9);

    cur() = layerRoot;
    DeletePiece(state);
    EXPECT_EQ(state.layout.LayerRoot[1], third);
    EXPECT_NEAR(third->x, 100.0, 1e-9);
    // As the new root the node takes over the deleted root's height, 0, and loses its own fixed
    // 40. Further down the line, as above, it had kept it.
    EXPECT_EQ(third->z, 0.0);
    EXPECT_TRUE(third->fixedZ());
    EXPECT_NEAR(last->x, 200.0, 1e-9);
}

TEST_F(Editing, DeletingATextPieceLeavesAnOpenEnd) {
    // A text piece has no far ends, so no follower can take its place; the node itself stays and
    // turns back into an open end.
    root->type = text;
    DeletePiece(state);
    EXPECT_TRUE(root->isOpenEnd());
    EXPECT_EQ(cur(), root);
    EXPECT_TRUE(state.layout.Modified);
}

TEST_F(Editing, CutDiscardsEverythingBehindAndItsReferences) {
    lay({straight, turnout, straight});
    TrackNode* turnoutNode = root->next[0];
    cur() = turnoutNode->next[1];
    lay({straight, straight});
    // One reference points into the branch and one at the main end, so the cut must clear
    // references on both sides of the turnout.
    state.layout.NodeHit = cur();
    state.layout.ShiftNode = turnoutNode->next[0];
    cur() = root->next[0];

    CutBehind(state);
    EXPECT_TRUE(turnoutNode->isOpenEnd());
    EXPECT_EQ(cur(), turnoutNode);
    EXPECT_EQ(turnoutNode->next[0], nullptr);
    EXPECT_EQ(turnoutNode->next[1], nullptr);
    EXPECT_EQ(state.layout.NodeHit, nullptr);
    EXPECT_EQ(state.layout.ShiftNode, nullptr);
    EXPECT_EQ(nodeCount(), 8 + 1);

    // The cut node must be usable again: it still lies at x = 100, and a new straight ends at 200.
    lay({straight});
    EXPECT_NEAR(cur()->x, 200.0, 1e-9);
}

TEST_F(Editing, SwapMakesTheBranchTheMainLine) {
    lay({turnout});
    TrackNode* mainEnd = root->next[0];
    TrackNode* branch = root->next[1];
    cur() = branch;
    lay({straight});
    TrackNode* beyond = cur();
    cur() = root;
    // A turnout with two ends has no end 2 to exchange, so this beeps and leaves the links for the
    // next call.
    SwapEnds(state, kSwap12);
    EXPECT_EQ(platform.beeps, 1);

    SwapEnds(state, kSwap01);
    EXPECT_EQ(root->next[0], branch);
    EXPECT_EQ(root->next[1], mainEnd);
    EXPECT_EQ(branch->prev, &root->next[0]);
    EXPECT_EQ(mainEnd->prev, &root->next[1]);
    // The followers change places while the turnout keeps its shape. The branch now lies straight
    // ahead at x = 100, and the track behind it is carried along to 200.
    EXPECT_NEAR(branch->x, 100.0, 1e-9);
    EXPECT_NEAR(branch->y, 0.0, 1e-9);
    EXPECT_NEAR(mainEnd->y, 13.0, 1e-9);
    EXPECT_NEAR(beyond->x, 200.0, 1e-9);
}

TEST_F(Editing, SwapOnAThreeWayTurnoutExchangesTheBranches) {
    lay({turnout3});
    TrackNode* left = root->next[1];
    TrackNode* right = root->next[2];
    // Laying moved the current node on to the first far end; it has to go back to the turnout for
    // the swap.
    cur() = root;
    SwapEnds(state, kSwap12);
    EXPECT_EQ(root->next[1], right);
    EXPECT_EQ(root->next[2], left);
    EXPECT_EQ(right->prev, &root->next[1]);
    EXPECT_NEAR(right->y, 13.0, 1e-9);
    EXPECT_NEAR(left->y, -13.0, 1e-9);
}

TEST_F(Editing, HiddenMarksOnePieceAfterTheOther) {
    lay({straight, straight});
    TrackNode* last = cur();
    cur() = root;
    // Each call marks the current node and moves on, so two calls hide two pieces and stop at the
    // open end.
    ToggleHidden(state);
    ToggleHidden(state);
    EXPECT_TRUE(root->hidden());
    EXPECT_TRUE(root->next[0]->hidden());
    EXPECT_EQ(cur(), last);
    EXPECT_EQ(platform.beeps, 0);

    // At the open end there is nowhere to move on to: the call beeps and the current node stays.
    ToggleHidden(state);
    EXPECT_EQ(cur(), last);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(last->hidden());

    cur() = root;
    ToggleHidden(state);
    EXPECT_FALSE(root->hidden());
    EXPECT_TRUE(state.layout.Modified);
}

} // namespace

// What each edit shows, told to the view through the door: pieces laid at an open end are drawn
// over the picture, anything else repaints the view, a refusal shows nothing. The same with
// the history off, and the positions placed as with it.
TEST_F(Editing, EachEditShowsWhatItChangedWithOrWithoutHistory) {
    // drawsFrom tells whether the node that was the open end must be the one node drawn from;
    // invalidations is the exact number of repaints.
    struct Case {
        const char* name;
        std::function<void()> run;
        bool drawsFrom;
        int invalidations;
    };
    // Each case starts from a three-way turnout at root with its first far end current. The
    // functions capture the fixture and not the nodes, so they use the root of the round they run
    // in.
    const std::vector<Case> cases = {
        {"lay at an open end", [this] { lay({turnout}); }, true, 0},
        {"insert",
         [this] {
             cur() = root;
             state.editMode.InsertMode = true;
             lay({straight});
         },
         false, 1},
        {"change",
         [this] {
             // Laying the type that is already there still counts as a change and repaints once.
             cur() = root;
             lay({turnout3});
         },
         false, 1},
        {"change to fewer ends",
         [this] {
             cur() = root;
             lay({turnout});
         },
         false, 0},
        {"delete",
         [this] {
             // All three ends of the turnout are open, so the rule about branches does not stop
             // this deletion.
             cur() = root;
             DeletePiece(state);
         },
         false, 1},
        {"cut",
         [this] {
             cur() = root;
             CutBehind(state);
         },
         false, 1},
        {"swap",
         [this] {
             cur() = root;
             SwapEnds(state, kSwap01);
         },
         false, 1},
        {"hide", [this] { ToggleHidden(state); }, false, 1},
    };
    for (const bool recording : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (recording ? "" : ", history off"));
            // Starts every round afresh. The root must be fetched again and insert mode switched
            // off, or the insert case would affect the rounds after it.
            NewLayout(state);
            root = state.layout.LayerRoot[0];
            state.editMode.InsertMode = false;
            state.history.recording = recording;
            lay({turnout3});
            TrackNode* openEnd = root->next[0];
            cur() = openEnd;
            // Laying the turnout has already drawn, so the records are emptied just before the
            // edit under test.
            platform.drawnFrom.clear();
            platform.invalidations = 0;
            c.run();
            EXPECT_EQ(platform.drawnFrom,
                      c.drawsFrom ? std::vector<TrackNode*>{openEnd} : std::vector<TrackNode*>{});
            EXPECT_EQ(platform.invalidations, c.invalidations);
        }
    }
    state.history.recording = true;
    state.history.clear();
}
