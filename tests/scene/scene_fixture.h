// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app_state.h"
#include "model/nodes.h"
#include "scene/layout_mesh.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "view/recompute.h"

#include <gtest/gtest.h>

// An empty layout on a library of gauge 9 with one row of each kind the mesh tests lay, and no
// frame.
class SceneTest : public ::testing::Test {
protected:
    // Fills the library before the layout is made, and keeps the rows' pointers for the tests to
    // pass to lay.
    SceneTest() {
        straight = AddStraightRow(state.library, "S100", 100.0);
        curve = AddCurveRows(state.library, "R200", 200.0, 30.0);
        turnout = AddTurnoutRows(state.library, "W", 100.0, 400.0, 15.0, 0.0);
        cross = AddCrossRows(state.library, "X", 100.0, 30.0);
        turnout3 = AddTurnout3Rows(state.library, "W3", 100.0, 400.0, 15.0, 0.0);
        turntable = AddTurntableRow(state.library, "T", 80.0, 30.0);
        state.library.TrackGauge = 9.0;
        NewLayout(state);
        state.frame.FrameCount = 0;
    }

    // A test may move or turn the root, but has to call place before build for the pieces to
    // follow.
    TrackNode* root(int layer = 0) { return state.layout.LayerRoot[static_cast<size_t>(layer)]; }
    // Returns the node to go on from, so calls nest: lay(lay(root(), straight), curve) puts the
    // curve after the straight.
    TrackNode* lay(TrackNode* end, TrackType* type) { return AppendPiece(state, end, type); }
    void place() { RecomputeLayout(state); }

    LayoutMesh build(MeshOptions options = {}) {
        return BuildLayoutMesh(state.layout, state.library, state.frame, options);
    }

    // Declared before state, which is constructed with it: members are made in this order and
    // destroyed in reverse, so the platform outlives the state.
    FakePlatform platform;
    AppState state{platform};
    TrackType* straight = nullptr;
    TrackType* curve = nullptr;
    TrackType* turnout = nullptr;
    TrackType* cross = nullptr;
    TrackType* turnout3 = nullptr;
    TrackType* turntable = nullptr;
};

// The primitives of the mesh of one material, over every group.
inline std::vector<const MeshPrimitive*> PrimitivesOf(const LayoutMesh& mesh,
                                                      MeshMaterial material) {
    // The pointers lead into the mesh's own groups, so the mesh must outlive them unchanged;
    // passing a temporary such as build() would leave them dangling.
    std::vector<const MeshPrimitive*> found;
    for (const MeshGroup& group : mesh.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            if (p.material == material) {
                found.push_back(&p);
            }
        }
    }
    return found;
}
