// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "editing/editing.h"
#include "scene/qt/scene_view.h"
#include "support/qt/main_window_fixture.h"
#include "trackmenu/qt/track_menu.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Drives the main window's 3D view through commands, signals and key events, then checks the mesh
// it holds and where its projection puts nodes. The tests change the window's own state directly,
// so they lay pieces first and then dispatch a command or emit a signal that brings the view up to
// date. The view is reached through the window and must have been opened before its mesh is
// counted.
class SceneWindow : public MainWindowFixture {
protected:
    AppState& state() { return window.state(); }
    TrackType* straight() {
        TrackLibrary& library = state().library;
        // Looks the row up by name and gives a pointer into the library itself, or null when no
        // row is called G1.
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
                // The board's vertices stay out of the count, so an empty layout gives 0 even
                // though its mesh has a board.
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
    // LayPiece was called directly and not through the menu, so the menu's signal is sent by hand
    // before the mesh is counted again.
    emit window.trackMenu()->clicked();
    EXPECT_EQ(trackVertices(), 24u);
    LayPiece(state(), straight(), state().layout.FlexLength);
    emit window.trackMenu()->clicked();
    EXPECT_EQ(trackVertices(), 48u);
    window.dispatchCommand(Command::Undo);
    // One straight gives 24 vertices and two give 48, so 24 after the undo means that just the
    // second piece is gone.
    EXPECT_EQ(trackVertices(), 24u);

    // The active layer is always shown.
    window.dispatchCommand(Command::ActivateLayer2);
    // The straight that is left lies on layer 1 and layer 2 is empty. Layer 2 becomes the active
    // one first, so that layer 1 can be hidden; the count then falls from 24 to 0.
    window.dispatchCommand(Command::DisplayLayer1);
    const LayoutMesh& mesh = window.sceneView()->mesh();
    EXPECT_EQ(mesh.groups.front().name, "Layer 2");
    EXPECT_EQ(trackVertices(), 0u);
}

TEST_F(SceneWindow, ArrowKeysStepTheCurrentNodeAndTheDriversViewGoesAlong) {
    TrackNode* root = state().layout.LayerRoot[0];
    state().layout.CurNode = root;
    LayPiece(state(), straight(), state().layout.FlexLength);
    LayPiece(state(), straight(), state().layout.FlexLength);
    // Back to the start, so that both pieces lie ahead of the driver.
    state().layout.CurNode = root;
    window.dispatchCommand(Command::View3D);
    SceneView& view = *window.sceneView();
    view.driverView();
    ASSERT_TRUE(view.inDriverView());
    // The node's place across the picture, from -1 at the left to 1 at the right. The four-part
    // vector keeps w, which is not positive for a point behind the eye; such a point gives 99, far
    // outside the picture. An x of 2 with a w of 4 gives 0.5.
    const auto across = [&view](const TrackNode& node) {
        const LayoutMesh& mesh = view.mesh();
        const QVector4D at = view.projection().map(
            QVector4D(static_cast<float>(node.x - mesh.originX),
                      static_cast<float>(node.y - mesh.originY), static_cast<float>(node.z), 1.0f));
        return at.w() > 0.0f ? at.x() / at.w() : 99.0f;
    };
    // The track ahead lies in the middle of the driver's view.
    EXPECT_NEAR(across(*root->next[0]), 0.0f, 1e-3f);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // sendEvent delivers before it returns and does not take the event over, so the event can live
    // on the stack and the checks can follow at once.
    QCoreApplication::sendEvent(&view, &up);
    EXPECT_EQ(state().layout.CurNode, root->next[0]);
    EXPECT_TRUE(view.inDriverView());
    EXPECT_NEAR(across(*root->next[0]->next[0]), 0.0f, 1e-3f);
    // Behind the driver now.
    EXPECT_EQ(across(*root), 99.0f);
}

TEST_F(SceneWindow, ThePopupsItemLooksAtTheNodePicked) {
    TrackNode* root = state().layout.LayerRoot[0];
    state().layout.CurNode = root;
    LayPiece(state(), straight(), state().layout.FlexLength);
    // The root of another layer than the current node's: a view that looked at the current node
    // instead would miss it.
    TrackNode* picked = state().layout.LayerRoot[2];
    state().layout.NodeHit = picked;
    window.dispatchCommand(Command::View3DAtSelected);
    ASSERT_NE(window.sceneView(), nullptr);
    const SceneView& view = *window.sceneView();
    const LayoutMesh& mesh = view.mesh();
    // Mapping a QVector3D divides by w already, so 0, 0 is the middle of the picture.
    const QVector3D at = view.projection().map(
        QVector3D(static_cast<float>(picked->x - mesh.originX),
                  static_cast<float>(picked->y - mesh.originY), static_cast<float>(picked->z)));
    EXPECT_NEAR(at.x(), 0.0f, 1e-4f);
    EXPECT_NEAR(at.y(), 0.0f, 1e-4f);
}

} // namespace
