// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/layer_root.h"

#include "geometry/placement.h"
#include "view/recompute.h"
#include "view/view_context.h"

void PlaceLayerRoot(ViewContext& state, int layer, const RootPlacement& placement) {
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
