// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/layer_root.h"

#include "geometry/placement.h"
#include "model/app_state.h"

// Moves a layer's tree by placing its root and recomputing from there; the layer number wraps, so
// 9 means layer 1, and an empty layer is skipped.
void PlaceLayerRoot(AppState& state, int layer, const RootPlacement& placement) {
    TrackNode* root = state.layout.LayerRoot[layer % kLayerCount];
    if (root == nullptr) {
        return;
    }
    root->x = placement.x;
    root->y = placement.y;
    root->z = placement.z;
    root->angle = placement.angle;
    UpdateScreenFields(state.view, root);
    RecomputeFrom(state, root);
}
