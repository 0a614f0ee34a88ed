// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "editing/editing.h"
#include "scene/qt/scene_view.h"
#include "support/qt/main_window_fixture.h"
#include "trackmenu/qt/track_menu.h"

#include <gtest/gtest.h>

namespace {

class SceneWindow : public MainWindowFixture {
protected:
    AppState& state() { return window.state(); }
    TrackType* straight() {
        TrackLibrary& library = state().library;
        for (int row = 0; row < library.TrackTypeCount; ++row) {
            if (library.TrackTypes[row].name == "G1") {
                return &library.TrackTypes[row];
            }
        }
        return nullptr;
    }
    size_t trackVertices() {
        size_t count = 0;
        for (const MeshGroup& group : window.sceneView()->mesh().groups) {
            for (const MeshPrimitive& p : group.primitives) {
                const bool track =
                    p.material == MeshMaterial::Bed || p.material == MeshMaterial::Rail;
                count += track ? p.vertices.size() : 0;
            }
        }
        return count;
    }
};

TEST_F(SceneWindow, TheViewShowsTheLayersShownAndFollowsEditsAndUndo) {
    state().layout.CurNode = state().layout.LayerRoot[0];
    window.dispatchCommand(Command::View3D);
    ASSERT_NE(window.sceneView(), nullptr);
    EXPECT_TRUE(window.sceneView()->isVisible());
    EXPECT_EQ(window.sceneView()->windowTitle(), "3D View");
    EXPECT_EQ(trackVertices(), 0u);
    EXPECT_EQ(window.sceneView()->mesh().groups.back().name, "Board");

    LayPiece(state(), straight(), state().layout.FlexLength);
    emit window.trackMenu()->clicked();
    EXPECT_EQ(trackVertices(), 24u);
    LayPiece(state(), straight(), state().layout.FlexLength);
    emit window.trackMenu()->clicked();
    EXPECT_EQ(trackVertices(), 48u);
    window.dispatchCommand(Command::Undo);
    EXPECT_EQ(trackVertices(), 24u);

    // The active layer is always shown.
    window.dispatchCommand(Command::ActivateLayer2);
    window.dispatchCommand(Command::DisplayLayer1);
    const LayoutMesh& mesh = window.sceneView()->mesh();
    EXPECT_EQ(mesh.groups.front().name, "Layer 2");
    EXPECT_EQ(trackVertices(), 0u);
}

} // namespace
