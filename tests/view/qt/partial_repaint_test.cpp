// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "editing/editing.h"
#include "editing/layer_root.h"
#include "editing/undo_commands.h"
#include "files/clipboard_transfer.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "view/qt/layout_view.h"
#include "view/recompute.h"
#include "view/view_transform.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Hands the core's drawing requests to the widget, as the program's platform does.
class ViewPlatform : public FakePlatform {
public:
    // The base call keeps the count of whole-view requests that the test compares. The other
    // overrides go straight to the widget and leave that count alone, which is how a partial
    // repaint is told from a full one.
    void invalidateView() override {
        FakePlatform::invalidateView();
        view->invalidateView();
    }
    void drawFrom(TrackNode* node) override { view->drawFrom(node); }
    void notePieces(const std::vector<TrackNode*>& nodes) override { view->notePieces(nodes); }
    void redrawPieces(const std::vector<TrackNode*>& nodes) override { view->redrawPieces(nodes); }
    void relabelCurrent(TrackNode* previous) override { view->relabelCurrent(previous); }
    void relabelShift(TrackNode* previous) override { view->relabelShift(previous); }

    // Not owned, and used without a null check, so it must be set before the core sends a drawing
    // request.
    LayoutView* view = nullptr;
};

struct Display {
    const char* name;
    bool thick;
    bool grades;
    bool numbers;
};

struct Edit {
    const char* name;
    // Whether undo and redo of it may mend the picture in place rather than repaint it all.
    bool partial;
    // Must change the visible picture and leave a step to undo; the test asserts both. The edits
    // share one layout, so each starts from what the earlier ones left.
    std::function<void(AppState&, const GeneratorRows&)> run;
};

// Follows the first branch at each node and stops early at a node without ends, so a large step
// count gives the end of that path.
TrackNode* nthNode(AppState& state, int layer, int steps) {
    TrackNode* node = state.layout.LayerRoot[layer];
    for (int i = 0; i < steps && node->ends() > 0; ++i) {
        node = node->next[0];
    }
    return node;
}

// The picture after an undo or redo that mended only what the step changed, against the
// picture a paint of the whole view gives.
class PartialRepaint : public ::testing::TestWithParam<Display> {
protected:
    void SetUp() override {
        rows = GenerateLayout(state, 900);
        state.display.ThickTrack = GetParam().thick;
        state.display.ShowGrades = GetParam().grades;
        state.display.ShowNumbers = GetParam().numbers;
        InitView(state.view, 640, 480, {640, 480, 640, 480});
        platform.view = &view;
        view.resize(640, 480);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The core takes over the real viewport size only once the window is exposed, and the
        // layout is fitted afterwards because the fit depends on that size.
        view.adoptViewportSize();
        FitLayout(state);
        RecomputeLayout(state);
    }

    QImage shown() { return view.viewport()->grab().toImage(); }
    QImage repaintedInFull() {
        // Asks the widget directly rather than through the platform, so these repaints do not add
        // to platform.invalidations.
        view.invalidateView();
        return shown();
    }

    AppState state{platform};
    ViewPlatform platform;
    LayoutView view{state};
    ClipboardFile clipboard{state};
    GeneratorRows rows;
};

TEST_P(PartialRepaint, UndoAndRedoShowWhatAFullRepaintShows) {
    const std::vector<Edit> edits = {
        {"lay", true, [](AppState& s, const GeneratorRows& r) { LayPiece(s, r.turnout, 0.0); }},
        {"lay flexible", true,
         [](AppState& s, const GeneratorRows& r) { LayPiece(s, r.flex, 320.0); }},
        {"delete", true,
         [](AppState& s, const GeneratorRows&) {
             s.layout.CurNode = nthNode(s, 0, 6);
             DeletePiece(s);
         }},
        {"insert", true,
         [](AppState& s, const GeneratorRows& r) {
             s.layout.CurNode = nthNode(s, 5, 4);
             // Insert mode is on for this one piece only; left on, it would carry over into the
             // edits that follow.
             s.editMode.InsertMode = true;
             LayPiece(s, r.curve, 0.0);
             s.editMode.InsertMode = false;
         }},
        {"hide", true,
         [](AppState& s, const GeneratorRows&) {
             s.layout.CurNode = nthNode(s, 1, 3);
             ToggleHidden(s);
         }},
        {"move a layer", true,
         [](AppState& s, const GeneratorRows&) {
             const TrackNode* root = s.layout.LayerRoot[2];
             PlaceLayerRoot(s, 2, {root->x + 40.0, root->y - 30.0, root->z, root->angle},
                            "Move Layer");
         }},
        {"rotate a layer", true,
         [](AppState& s, const GeneratorRows&) {
             const TrackNode* root = s.layout.LayerRoot[3];
             PlaceLayerRoot(s, 3, {root->x, root->y, root->z, root->angle + 0.3}, "Rotate");
         }},
        {"paste", true,
         [](AppState& s, const GeneratorRows&) {
             // The next node number serves as a step count large enough for the walk to stop at
             // the end of the path. The end is found before the current node moves to layer index
             // 4 for the copy.
             TrackNode* end = nthNode(s, 0, s.layout.NextNodeNumber);
             s.layout.CurNode = nthNode(s, 4, 10);
             CopyTrack(s);
             s.layout.CurNode = end;
             PasteTrack(s);
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const QImage before = repaintedInFull();
        edit.run(state, rows);
        ASSERT_TRUE(state.history.canUndo());
        const QImage after = repaintedInFull();
        // An edit that changed nothing visible would let the comparisons below pass without
        // testing anything.
        ASSERT_NE(before, after) << "the edit changes nothing in view";

        const int invalidations = platform.invalidations;
        UndoStep(state);
        // Grabbed before the full repaint, which would paint over whatever the partial one had
        // left wrong.
        const QImage undone = shown();
        EXPECT_EQ(undone, repaintedInFull()) << "undo";
        RedoStep(state);
        const QImage redone = shown();
        EXPECT_EQ(redone, repaintedInFull()) << "redo";
        // This also checks the content: redo must bring back the picture the edit first gave, not
        // merely one that agrees with its own repaint.
        EXPECT_EQ(redone, after);
        if (edit.partial) {
            // Neither undo nor redo may have asked the platform for a repaint of the whole view.
            EXPECT_EQ(platform.invalidations, invalidations);
        }
    }
}

// The display name becomes part of the test name, where the framework allows no spaces. Edit names
// appear only in traces and may contain them.
INSTANTIATE_TEST_SUITE_P(Displays, PartialRepaint,
                         ::testing::Values(Display{"plain", false, false, false},
                                           Display{"thickGradesNumbers", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
