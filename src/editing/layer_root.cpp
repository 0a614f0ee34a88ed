// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/layer_root.h"

#include "geometry/geometry_context.h"
#include "model/layout_history.h"

// Gives a layer's root node a new position and heading within one named LayoutEdit. The layer
// index wraps at kLayerCount, and a layer without a root stays as it is.
void PlaceLayerRoot(GeometryContext& state, int layer, const RootPlacement& placement,
                    const char* stepName) {
    TrackNode* root = state.layout.LayerRoot[layer % kLayerCount];
    if (root == nullptr) {
        return;
    }
    LayoutEdit edit(state, stepName);
    edit.touch(root);
    edit.placedFrom(root);
    root->x = placement.x;
    root->y = placement.y;
    root->z = placement.z;
    root->angle = placement.angle;
}
