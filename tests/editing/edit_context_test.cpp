// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/editing.h"
#include "editing/editing_context.h"
#include "editing/undo_commands.h"
#include "geometry/placement.h"
#include "model/check_layout.h"
#include "support/fake_platform.h"
#include "trackmenu/track_menu_context.h"
#include "view/view_context.h"

#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

namespace {

// Neither the edits nor the track menu that lays track can reach a window's state.
static_assert(!std::is_convertible_v<EditingContext&, ViewContext&>);
static_assert(!std::is_convertible_v<TrackMenuContext&, ViewContext&>);

// A listener of the test's own in place of a view: it places what the door asks and keeps
// every change it is told.
class Placer final : public LayoutListener {
public:
    explicit Placer(GeometryContext& state) : state_(state) { state.history.listener = this; }

    void place(const std::vector<TrackNode*>& from, bool wholeLayout) override {
        if (wholeLayout) {
            PlaceLayout(state_);
            return;
        }
        for (TrackNode* node : from) {
            PlaceFrom(state_, node);
        }
    }
    void changed(const LayoutChange& change) override { changes.push_back(change); }

    std::vector<LayoutChange> changes;

private:
    GeometryContext& state_;
};

// The edits run on their own context alone, with no view built: what they change reaches
// whoever listens on the history, and undo and redo put it back.
TEST(EditContext, AnEditNeedsNoViewAndTellsItsListenerWhatChanged) {
    FakePlatform platform;
    EditingContext state;
    state.platform = &platform;
    TrackLibrary& library = state.library;
    TrackType* straight = &library.TrackTypes[library.TrackTypeCount++];
    *straight = {"G1", KindStraight, 0, 1, 0, 0, 100.0, 0, {}};
    straight->end[0] = {100.0, 0, 0};
    ResetLayout(state);
    Placer placer(state);
    TrackNode* root = state.layout.LayerRoot[0];

    LayPiece(state, straight, 0.0);
    ASSERT_EQ(placer.changes.size(), 1u);
    const LayoutChange& laid = placer.changes[0];
    EXPECT_TRUE(laid.grewAtOpenEnds());
    EXPECT_EQ(laid.changed, std::vector<TrackNode*>{root});
    ASSERT_EQ(laid.added.size(), 1u);
    TrackNode* end = laid.added[0];
    EXPECT_EQ(state.layout.CurNode, end);
    EXPECT_NEAR(end->x, root->x + 100.0, 1e-9);
    EXPECT_EQ(platform.status[0].rfind("Layer 1, Node ", 0), 0u) << platform.status[0];

    UndoStep(state);
    EXPECT_TRUE(root->isOpenEnd());
    EXPECT_EQ(state.layout.CurNode, root);
    RedoStep(state);
    EXPECT_EQ(root->next[0], end);
    EXPECT_NEAR(end->x, root->x + 100.0, 1e-9);
    EXPECT_EQ(CheckLayout(state), "");
    state.history.listener = nullptr;
}

} // namespace
