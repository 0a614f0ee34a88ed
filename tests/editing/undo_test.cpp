// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "automation/layout_dump.h"
#include "editing/editing.h"
#include "editing/layer_root.h"
#include "editing/undo_commands.h"
#include "files/clipboard_transfer.h"
#include "files/layout_file.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "units/numbers.h"
#include "view/recompute.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The members are public because the edits in the StepCase table are lambdas outside the class
// that reach for the fixture's pieces.
class Undo : public ::testing::Test {
public:
    TrackType* addRow(const char* name, int16_t kind, uint8_t ends, double radius,
                      double stationLength, std::initializer_list<TrackEnd> farEnds) {
        TrackLibrary& library = state.library;
        TrackType* row = &library.TrackTypes[library.TrackTypeCount++];
        *row = {name, kind, 0, ends, radius, 0, stationLength, 0, {}};
        std::copy(farEnds.begin(), farEnds.end(), row->end);
        return row;
    }

    void SetUp() override {
        const TrackEnd ahead{100.0, 0, 0};
        straight = addRow("G1", KindStraight, 1, 0, 100.0, {ahead});
        // The curve's end follows from its radius of 100 and its 30 degrees: 100 sin 30 = 50
        // along, 100 (1 - cos 30) = 13.4 aside, and an arc 52.36 long.
        curve = addRow("R1", KindCurve, 1, 100.0, 52.36, {{50.0, 13.4, DegToRad(30)}});
        turnout = addRow("WL", KindTurnout, 2, 400.0, 0, {ahead, {99.0, 13.0, DegToRad(15)}});
        NewLayout(state);
    }

    // What a user can see of the layout: the file Save writes of it, and every node's place.
    // Saving renumbers, so the numbers are those of the file.
    std::string picture() {
        std::string file;
        // The write has to come before the dump, or the dump would still show the numbers from
        // before the renumbering.
        WriteLayout(state, file);
        return file + DumpLayout(state.layout);
    }

    FakePlatform platform;
    AppState state{platform};
    ClipboardFile clipboardFile{state};
    TrackType* straight = nullptr;
    TrackType* curve = nullptr;
    TrackType* turnout = nullptr;
};

// One edit and the step name it must leave in the history. The edit has to record exactly one
// step, since the test takes it back with a single undo. The case name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores; two cases share the
// step name "Cut" but not the case name.
struct StepCase {
    const char* name;
    const char* stepName;
    std::function<void(Undo&, AppState&)> edit;
};

class UndoEveryStep : public Undo, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoEveryStep, UndoRedoAndTheSavedPoint) {
    for (TrackType* piece : {straight, turnout, curve, straight}) {
        LayPiece(state, piece, state.layout.FlexLength);
    }
    // One node in from the root, so that the edits that work on the current node have track on
    // both sides of it.
    state.layout.CurNode = state.layout.LayerRoot[0]->next[0];
    // The history's saved point and the layout's Modified flag are kept apart, so the test sets
    // both to stand for a saved layout.
    state.history.markSaved();
    state.layout.Modified = false;
    const std::string before = picture();

    GetParam().edit(*this, state);
    // Without a step of this edit, the undo below would take back the last piece laid instead, so
    // the test stops here.
    ASSERT_STREQ(state.history.undoName(), GetParam().stepName);
    const std::string after = picture();
    // An edit that changed nothing would let all the comparisons below pass without proving
    // anything.
    ASSERT_NE(after, before);

    UndoStep(state);
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(state.layout.Modified) << "back at the saved point";
    EXPECT_EQ(CheckLayout(state), "");
    RedoStep(state);
    EXPECT_EQ(picture(), after);
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_EQ(CheckLayout(state), "");

    // Saved after the step, undone: the layout before it, needing a save again.
    state.history.markSaved();
    state.layout.Modified = false;
    UndoStep(state);
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_EQ(CheckLayout(state), "");
    // The saved point now lies after the step, so this time it is the redo that clears Modified.
    RedoStep(state);
    EXPECT_EQ(picture(), after);
    EXPECT_FALSE(state.layout.Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoEveryStep,
    ::testing::Values(StepCase{"lay_at_an_open_end", "Lay Track",
                               [](Undo& t, AppState& s) {
                                   // The root of a layer without track is an open end, so the
                                   // piece is added there. The same LayPiece call records "Insert
                                   // Track" in insert mode and "Change Track" at a node that
                                   // already has a piece.
                                   s.layout.CurNode = s.layout.LayerRoot[1];
                                   LayPiece(s, t.curve, s.layout.FlexLength);
                               }},
                      StepCase{"insert", "Insert Track",
                               [](Undo& t, AppState& s) {
                                   s.editMode.InsertMode = true;
                                   LayPiece(s, t.curve, s.layout.FlexLength);
                               }},
                      StepCase{"change", "Change Track",
                               [](Undo& t, AppState& s) {
                                   s.layout.CurNode = s.layout.LayerRoot[0];
                                   LayPiece(s, t.turnout, s.layout.FlexLength);
                               }},
                      StepCase{"delete", "Delete", [](Undo&, AppState& s) { DeletePiece(s); }},
                      StepCase{"cut_behind", "Cut", [](Undo&, AppState& s) { CutBehind(s); }},
                      StepCase{"swap", "Swap", [](Undo&, AppState& s) { SwapEnds(s, 0); }},
                      StepCase{"hidden", "Hidden", [](Undo&, AppState& s) { ToggleHidden(s); }},
                      StepCase{"paste", "Paste",
                               [](Undo&, AppState& s) {
                                   // A failure here leaves only the lambda, not the test; the test
                                   // then stops at the check of the step name.
                                   ASSERT_TRUE(CopyTrack(s));
                                   s.layout.CurNode = s.layout.LayerRoot[2];
                                   PasteTrack(s);
                               }},
                      StepCase{"clipboard_cut", "Cut", [](Undo&, AppState& s) { CutTrack(s); }},
                      StepCase{"move_layer", "Rotate",
                               [](Undo&, AppState& s) {
                                   PlaceLayerRoot(s, 0, {50.0, 20.0, 3.0, DegToRad(30)}, "Rotate");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undo, NothingToUndoBeeps) {
    UndoStep(state);
    RedoStep(state);
    EXPECT_EQ(platform.beeps, 2);
    EXPECT_FALSE(state.history.canUndo());
}

// The curve is undone and the turnout takes its place in the history, which leaves two steps: the
// straight and the turnout.
TEST_F(Undo, NewStepAfterUndoDropsTheStepsUndone) {
    LayPiece(state, straight, state.layout.FlexLength);
    LayPiece(state, curve, state.layout.FlexLength);
    UndoStep(state);
    LayPiece(state, turnout, state.layout.FlexLength);
    EXPECT_FALSE(state.history.canRedo());
    EXPECT_STREQ(state.history.undoName(), "Lay Track");
    EXPECT_EQ(state.history.size(), 2u);
    EXPECT_EQ(CheckLayout(state), "");
}

// Thousands of mixed edits at random nodes, undone to the empty layout and redone to the end,
// pass through the very same layouts: node for node with their numbers while nothing is saved,
// and as the file Save writes when every checkpoint is saved (which renumbers on the way).
class UndoRandomEdits : public Undo, public ::testing::WithParamInterface<bool> {
protected:
    // The dump alone leaves the numbers as they are, so undo must restore these too. The write
    // changes the numbers in the layout, so with saved set this call is itself part of what is
    // tested.
    std::string picture(bool saved) {
        if (!saved) {
            return DumpLayout(state.layout);
        }
        std::string file;
        WriteLayout(state, file);
        return file;
    }

    void randomEdit(std::mt19937& random) {
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        // Gathered afresh for each edit, because the edit before may have added or removed nodes.
        // The list must not be empty, as pick(0) has no valid range; on an empty layout it holds
        // the layer roots.
        std::vector<TrackNode*> nodes;
        WalkLayout(state.layout, [&](TrackNode* node) { nodes.push_back(node); });
        state.layout.CurNode = nodes[static_cast<size_t>(pick(static_cast<int>(nodes.size())))];
        state.editMode.InsertMode = pick(2) == 1;
        // Four of the eight values, 4 to 7, lay a piece, so the layout tends to grow. A cut comes
        // only once in 80 edits, some 37 times in 3000.
        switch (pick(8)) {
        case 0:
            DeletePiece(state);
            break;
        case 1:
            if (pick(10) == 0) {
                CutBehind(state);
            }
            break;
        case 2:
            SwapEnds(state, 0);
            break;
        case 3:
            ToggleHidden(state);
            break;
        default: {
            TrackType* pieces[] = {straight, curve, turnout};
            LayPiece(state, pieces[pick(3)], state.layout.FlexLength);
        }
        }
    }
};

TEST_P(UndoRandomEdits, UndoneAndRedoneGiveEveryLayoutBack) {
    const bool saved = GetParam();
    // The fixed seed makes a failure repeatable. How the distribution turns these numbers into
    // picks is up to the standard library, so another one may give other edits.
    std::mt19937 random(20261224);
    constexpr int kEdits = 3000;
    constexpr int kEvery = 250;
    // Checkpoint 0 is the empty layout at step 0; with one after each 250 of the 3000 edits there
    // are 13 in all.
    std::vector<std::string> pictures{picture(saved)};
    std::vector<size_t> steps{0};
    for (int i = 1; i <= kEdits; ++i) {
        randomEdit(random);
        if (i % kEvery == 0) {
            pictures.push_back(picture(saved));
            // The history's size is noted and not the number of edits, because an edit may record
            // no step, as when case 1 skips its cut.
            steps.push_back(state.history.size());
            ASSERT_EQ(CheckLayout(state), "") << "after edit " << i;
        }
    }
    size_t position = state.history.size();
    // Counts from the last checkpoint down to 0 without the unsigned k running below zero. The
    // first round undoes nothing, since the last checkpoint was taken after the last edit.
    for (size_t k = pictures.size(); k-- > 0;) {
        for (; position > steps[k]; --position) {
            UndoStep(state);
        }
        ASSERT_EQ(picture(saved), pictures[k]) << "undone to checkpoint " << k;
        ASSERT_EQ(CheckLayout(state), "");
    }
    // Step 0 is the start of the history, so nothing may be left to undo once checkpoint 0 is
    // reached.
    EXPECT_FALSE(state.history.canUndo());
    for (size_t k = 0; k < pictures.size(); ++k) {
        for (; position < steps[k]; ++position) {
            RedoStep(state);
        }
        ASSERT_EQ(picture(saved), pictures[k]) << "redone to checkpoint " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(NodesAndFiles, UndoRandomEdits, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "saved" : "dumped"; });

} // namespace
