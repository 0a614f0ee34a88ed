// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "editing/layer_drag.h"
#include "geometry/placement.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "view/projection.h"
#include "view/recompute.h"
#include "view/view_transform.h"

#include <gtest/gtest.h>

namespace {

// At 1:1 on a display of one pixel per mm, world (x, y) is the window pixel
// (x + 50, 550 - y): the layer roots stand 100 pixels apart on one line.
class LayerDragTest : public ::testing::Test {
protected:
    LayerDragTest() {
        straight = AddStraightRow(state.library, "G1", 100.0);
        InitView(state.view, 800, 600, {800, 600, 800, 600});
        SetScale(state.view, 1.0);
        NewLayout(state);
        // The straight starts at root 0 and its far end lands on world (100, 0), the very place of
        // root 1, so two layers have a node at window pixel (150, 550).
        end = AppendPiece(state, root(0), straight);
        RecomputeLayout(state);
    }

    TrackNode* root(int layer) const { return state.layout.LayerRoot[layer]; }

    FakePlatform platform;
    // Members are built in the order they are declared and the state takes the platform, so
    // platform has to stay above it.
    AppState state{platform};
    TrackType* straight = nullptr;
    TrackNode* end = nullptr;
};

// At (150, 550) the end of layer 0 and root 1 coincide. With layer 0 active its own node wins and,
// being no root, gives -1; with layer 1 active the same pixel gives 1. The last press is 25 pixels
// below root 3, too far to take it.
TEST_F(LayerDragTest, APressTakesTheRootTheUserMeans) {
    struct Case {
        const char* what;
        int active;
        int hidden; // -1: every layer shown
        int px;
        int py;
        int layer;
    };
    const Case cases[] = {
        {"the active layer's root", 0, -1, 52, 548, 0},
        {"another node of the active layer is not a root", 0, -1, 150, 550, -1},
        {"another layer's root, nothing of the active layer near", 0, -1, 248, 552, 2},
        {"the active layer's root over one of another layer", 1, -1, 150, 550, 1},
        {"a hidden layer's root is not taken", 0, 2, 250, 550, -1},
        {"beyond the pick radius", 0, -1, 350, 575, -1},
    };
    for (const Case& c : cases) {
        state.layout.ActiveLayer = static_cast<uint16_t>(c.active);
        // The cases share one layout, so a layer hidden by an earlier case has to be shown again.
        state.layout.LayerShown.fill(true);
        if (c.hidden >= 0) {
            state.layout.LayerShown[c.hidden] = false;
        }
        EXPECT_EQ(RootLayerAt(state, state.view, c.px, c.py), c.layer) << c.what;
    }
}

TEST_F(LayerDragTest, TheLayerFollowsAndLandsAsOneMoveOfItsRoot) {
    root(0)->z = 12.0;
    root(0)->angle = 0.5;
    LayerDrag drag = BeginLayerDrag(state, state.view, 50, 550);
    ASSERT_EQ(drag.layer, 0);
    MoveLayerDrag(state, state.view, drag, 60, 540);
    EXPECT_EQ(root(0)->x, 10.0);
    EXPECT_EQ(NodeWinX(state.view, *root(0)), 60);
    EXPECT_FALSE(state.layout.Modified);
    // The shift counts from the press at (50, 550), not from the last move: 30 pixels right and 20
    // up put the root at (30, 20).
    EndLayerDrag(state, state.view, drag, 80, 530);
    EXPECT_EQ(root(0)->x, 30.0);
    EXPECT_EQ(root(0)->y, 20.0);
    EXPECT_EQ(root(0)->z, 12.0);
    EXPECT_EQ(root(0)->angle, 0.5);
    // The root's angle is kept, so the far end lies 100 mm from it along 0.5 rad, at x = 117.76.
    EXPECT_NEAR(end->x, 30.0 + 100.0 * std::cos(0.5), 1e-9);
    EXPECT_EQ(root(1)->x, 100.0);
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_EQ(drag.layer, -1);
}

TEST_F(LayerDragTest, BackWhereItBeganOrEscapeChangesNothing) {
    LayerDrag drag = BeginLayerDrag(state, state.view, 250, 550);
    MoveLayerDrag(state, state.view, drag, 300, 500);
    EXPECT_EQ(root(2)->x, 250.0);
    // Released on the pixel of the press, the shift is zero, so no change is recorded although the
    // layer moved in between.
    EndLayerDrag(state, state.view, drag, 250, 550);
    EXPECT_EQ(root(2)->x, 200.0);
    EXPECT_FALSE(state.layout.Modified);

    drag = BeginLayerDrag(state, state.view, 50, 550);
    MoveLayerDrag(state, state.view, drag, 90, 550);
    CancelLayerDrag(state, drag);
    EXPECT_EQ(root(0)->x, 0.0);
    EXPECT_EQ(end->x, 100.0);
    EXPECT_EQ(NodeWinX(state.view, *root(0)), 50);
    EXPECT_FALSE(state.layout.Modified);
    // A press that took no root moves nothing.
    drag = BeginLayerDrag(state, state.view, 400, 100);
    MoveLayerDrag(state, state.view, drag, 500, 100);
    EndLayerDrag(state, state.view, drag, 500, 100);
    EXPECT_FALSE(state.layout.Modified);
}

} // namespace
