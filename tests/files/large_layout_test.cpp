// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/editing.h"
#include "files/clipboard_transfer.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files/track_list.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "support/recording_canvas.h"
#include "view/recompute.h"
#include "view/track_drawing.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// Takes generated layouts up to and past the limits of size, depth and numbering, and checks that
// they still save, reopen, draw, copy and paste. Most tests follow one path: generate or lay track
// in one AppState, write it to a string, and let Reopened read that string into a second AppState
// and write it again. Equal bytes then show that nothing was lost on the way. The others press on
// the limits themselves, where an edit must be refused whole or numbers must start over.
const std::string kTooManyNodes = "Too many nodes: a layout holds at most 2000000";

// Gives the count line without its line end, such as "+ 32801". The text must hold one: with no "+
// " in it, substr throws.
std::string countRecord(const std::string& saved) {
    const size_t at = saved.find("+ ");
    return saved.substr(at, saved.find('\r', at) - at);
}

// A second program opens what the first saved, as Open does, and saves it again.
struct Reopened {
    // A small layout is there first, so the read has to replace something. The result is kept in
    // opened for the test to check, since gtest's ASSERT macros cannot be used in a constructor.
    explicit Reopened(const std::string& saved) {
        GenerateLayout(state, 8);
        opened = ReadLayoutText(state, saved, false);
        RenumberNodes(state);
        RecomputeLayout(state);
        WriteLayout(state, again);
    }

    FakePlatform platform;
    // Must stay below platform: members are built in the order declared, and state is built from
    // it.
    AppState state{platform};
    bool opened = false;
    std::string again;
};

// Every file that a save writes opens again and saves to the same bytes, from the largest
// layout that 16-bit numbers could name up to the most nodes a layout holds.
TEST(LargeLayouts, SaveAndReopenGiveTheSameBytesUpToTheMostNodes) {
    // 32767 is the largest signed 16-bit number and 32768 the first beyond it.
    for (const int nodes : {32767, 32768, 100000, kMaxNodes}) {
        SCOPED_TRACE(nodes);
        FakePlatform platform;
        AppState state(platform);
        GenerateLayout(state, nodes, 5);
        std::string saved;
        WriteLayout(state, saved);
        // The count in the file is one more than the number of nodes.
        EXPECT_EQ(countRecord(saved), "+ " + std::to_string(nodes + 1));

        Reopened reopened(saved);
        ASSERT_TRUE(reopened.opened);
        EXPECT_EQ(reopened.platform.warnings, std::vector<std::string>{});
        EXPECT_EQ(CountNodes(reopened.state.layout), nodes);
        EXPECT_EQ(CheckLayout(reopened.state), "");
        // Compared as a whole: a failure must not print two files of megabytes.
        EXPECT_TRUE(reopened.again == saved);
    }
}

// Pieces laid on a layout of 32,000 pieces pass the numbers that 16 bits can name.
TEST(LargeLayouts, NumbersPastSixteenBitsShowAndSave) {
    FakePlatform platform;
    AppState state(platform);
    const GeneratorRows rows = GenerateLayout(state, 32000);
    // Each straight adds one node, as its new open end replaces the one it was laid on: 32000 +
    // 800 = 32800, and the count line gives 32801.
    for (int i = 0; i < 800; ++i) {
        LayPiece(state, rows.straight, state.layout.FlexLength);
    }
    EXPECT_TRUE(platform.status[0].starts_with("Layer 1, Node 32800, ")) << platform.status[0];
    std::string saved;
    WriteLayout(state, saved);
    EXPECT_EQ(countRecord(saved), "+ 32801");
    Reopened reopened(saved);
    EXPECT_TRUE(reopened.opened);
    EXPECT_TRUE(reopened.again == saved);
}

// Turnouts laid each on the branch of the one before: every walk goes as deep as the editor.
TEST(LargeLayouts, BranchesNestedAsDeepAsTheEditorLaysThem) {
    for (const int depth : {4097, 100000}) {
        SCOPED_TRACE(depth);
        FakePlatform platform;
        AppState state(platform);
        const GeneratorRows rows = GenerateLayout(state, 8);
        TrackNode* deepest = state.layout.LayerRoot[0];
        for (int i = 0; i < depth; ++i) {
            state.layout.CurNode = deepest;
            LayPiece(state, rows.turnout, state.layout.FlexLength);
            // next[1] is the branch, so each turn of the loop goes one level deeper.
            deepest = deepest->next[1];
        }
        // A turnout takes the place of one open end and brings two, a gain of two nodes: depth
        // 4097 gives 8 + 8194 = 8202.
        const int nodes = 8 + 2 * depth;
        ASSERT_EQ(CountNodes(state.layout), nodes);
        RecomputeLayout(state);
        std::string saved;
        WriteLayout(state, saved);

        Reopened reopened(saved);
        AppState& other = reopened.state;
        ASSERT_TRUE(reopened.opened);
        EXPECT_EQ(CheckLayout(other), "");
        EXPECT_EQ(CountNodes(other.layout), nodes);
        EXPECT_TRUE(reopened.again == saved);

        // After renumbering, the nested turnouts hold the numbers 1 to depth, so depth + 1 is an
        // open end of the deepest one and its predecessor has the number depth.
        TrackNode* last = FindNodeByNumber(other.layout, depth + 1);
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->isOpenEnd());
        other.layout.CurNode = last;
        ASSERT_NE(FindPredecessor(other), nullptr);
        EXPECT_EQ(FindPredecessor(other)->number, depth);

        RecordingCanvas canvas;
        other.display.ShowNumbers = true;
        ViewDC dc = PrepareViewDC(canvas, other);
        DrawLayout(dc);
        EXPECT_FALSE(canvas.ops.empty());
        std::string list;
        TrackListText(other, list);
        EXPECT_NE(list.find(std::to_string(depth)), std::string::npos);
        // The bill must count every turnout of the chain in a single line.
        const std::string bill = FormatText("%-10s %3d", rows.turnout->name.c_str(), depth);
        EXPECT_NE(list.find(bill), std::string::npos) << bill;

        ClipboardFile clipboard(other);
        other.layout.CurNode = other.layout.LayerRoot[0];
        ASSERT_TRUE(CopyTrack(other));
        // Pasting the chain onto its own deepest end doubles the nesting. The copy has 2 * depth +
        // 1 nodes and replaces one end, hence 2 * depth more below.
        other.layout.CurNode = last;
        PasteTrack(other);
        EXPECT_EQ(reopened.platform.warnings, std::vector<std::string>{});
        EXPECT_EQ(CountNodes(other.layout), nodes + 2 * depth);
        EXPECT_EQ(CheckLayout(other), "");

        // Dropping the old layout has to get through the same depth as the walks did.
        NewLayout(other);
        EXPECT_EQ(CountNodes(other.layout), 8);
    }
}

TEST(LargeLayouts, LayingAndPastingStopAtTheMostNodes) {
    FakePlatform platform;
    AppState state(platform);
    // Leaves room for exactly two nodes: a turnout fits, a turnout3 does not.
    const GeneratorRows rows = GenerateLayout(state, kMaxNodes - 2);
    Layout& layout = state.layout;
    TrackNode* end = layout.CurNode;
    ASSERT_TRUE(end->isOpenEnd());
    layout.Modified = false;
    // True only if the edit gave the one warning and left the count, the current node and Modified
    // as they were. The caller must clear Modified beforehand, and InsertMode stays as passed.
    const auto refused = [&](TrackType* type, TrackNode* at, bool insert) {
        platform.warnings.clear();
        state.editMode.InsertMode = insert;
        layout.CurNode = at;
        const int before = CountNodes(layout);
        LayPiece(state, type, state.layout.FlexLength);
        return platform.warnings == std::vector<std::string>{kTooManyNodes} &&
               CountNodes(layout) == before && layout.CurNode == at && !layout.Modified;
    };
    EXPECT_TRUE(refused(rows.turnout3, end, false));
    // Goes onto end, which the refused call left current, and uses up the last two nodes. The node
    // at end becomes the turnout itself, so the pointer still serves below.
    LayPiece(state, rows.turnout, state.layout.FlexLength);
    ASSERT_EQ(CountNodes(layout), kMaxNodes);
    layout.Modified = false;
    EXPECT_TRUE(refused(rows.straight, layout.CurNode, false));
    EXPECT_TRUE(refused(rows.straight, end, true));
    // Here end is already a turnout; changing it to a turnout3 would still need one more node.
    EXPECT_TRUE(refused(rows.turnout3, end, false));

    // A change that makes no node is no edit beyond the limit.
    platform.warnings.clear();
    // The insertion tried above left this on, and the exchange below is meant to replace the
    // piece.
    state.editMode.InsertMode = false;
    layout.CurNode = end;
    LayPiece(state, rows.turnoutRight, state.layout.FlexLength);
    EXPECT_EQ(platform.warnings, std::vector<std::string>{});
    EXPECT_EQ(CountNodes(layout), kMaxNodes);

    // The three nodes on the clipboard would take the place of one open end.
    ClipboardFile clipboard(state);
    layout.CurNode = end;
    ASSERT_TRUE(CopyTrack(state));
    TrackNode* open = end->next[0];
    layout.CurNode = open;
    layout.Modified = false;
    PasteTrack(state);
    EXPECT_EQ(platform.warnings, std::vector<std::string>{kTooManyNodes});
    EXPECT_FALSE(layout.Modified);
    EXPECT_EQ(layout.CurNode, open);
    // The slot that leads to the open end still holds it, so the refused paste has not unhooked
    // it.
    EXPECT_EQ(*open->prev, open);
    EXPECT_EQ(CountNodes(layout), kMaxNodes);

    std::string saved;
    WriteLayout(state, saved);
    EXPECT_EQ(countRecord(saved), "+ " + std::to_string(kMaxNodes + 1));
    Reopened reopened(saved);
    EXPECT_TRUE(reopened.opened);
    EXPECT_TRUE(reopened.again == saved);
}

TEST(LargeLayouts, AMillionNodesPasteFromOneLayerOntoAnother) {
    FakePlatform platform;
    AppState state(platform);
    GenerateLayout(state, 1000000, 7);
    ClipboardFile clipboard(state);
    Layout& layout = state.layout;
    TrackNode* end = layout.CurNode;
    // Counted here because the size of this layer's tree depends on the generator; the paste then
    // adds all of it less the open end it replaces.
    int copied = 0;
    WalkTree(layout.LayerRoot[5], [&](TrackNode*) { ++copied; });
    layout.CurNode = layout.LayerRoot[5];
    ASSERT_TRUE(CopyTrack(state));
    layout.CurNode = end;
    PasteTrack(state);
    EXPECT_EQ(platform.warnings, std::vector<std::string>{});
    EXPECT_EQ(CountNodes(layout), 1000000 + copied - 1);
    EXPECT_EQ(CheckLayout(state), "");
    std::string saved;
    WriteLayout(state, saved);
    Reopened reopened(saved);
    EXPECT_TRUE(reopened.opened);
    EXPECT_TRUE(reopened.again == saved);
}

// Numbers handed out between saves may pass what a count may name, and in the end every number.
TEST(LargeLayouts, NumbersBeyondTheMostNodesCopyAndRunOutWithoutClashing) {
    FakePlatform platform;
    AppState state(platform);
    const GeneratorRows rows = GenerateLayout(state, 8);
    ClipboardFile clipboard(state);
    Layout& layout = state.layout;
    TrackNode* root = layout.CurNode;
    // Four turnouts make eight new nodes, numbered 100000000 to 100000007, while the root keeps
    // the number 1.
    layout.NextNodeNumber = 100000000;
    for (int i = 0; i < 4; ++i) {
        LayPiece(state, rows.turnout, state.layout.FlexLength);
    }
    layout.CurNode = root;
    ASSERT_TRUE(CopyTrack(state));
    // The count stays at the size of the tree, 9 nodes, however high their numbers are; a count
    // taken from the numbers would pass the most nodes allowed.
    EXPECT_EQ(platform.clipboard.substr(0, 9), "+ 9\r\nP 1\r");
    EXPECT_NE(FindNodeByNumber(layout, 100000007), nullptr);
    layout.CurNode = layout.LayerRoot[1];
    PasteTrack(state);
    EXPECT_EQ(platform.warnings, std::vector<std::string>{});
    // 8 nodes at first, 8 from the turnouts, and a copy of 9 that replaces one open end: 24.
    EXPECT_EQ(CountNodes(layout), 8 + 8 + 9 - 1);
    EXPECT_EQ(CheckLayout(state), "");

    // The two turnouts need four numbers, more than are left below the top of an int32_t.
    // Numbering must start over from low values without giving out one in use, which CheckLayout
    // and the small NextNodeNumber show.
    layout.NextNodeNumber = std::numeric_limits<int32_t>::max() - 1;
    layout.CurNode = layout.LayerRoot[2];
    LayPiece(state, rows.turnout, state.layout.FlexLength);
    LayPiece(state, rows.turnout, state.layout.FlexLength);
    EXPECT_EQ(CheckLayout(state), "");
    EXPECT_LT(layout.NextNodeNumber, 100);
}

} // namespace
