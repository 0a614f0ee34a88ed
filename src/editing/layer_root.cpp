// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/layer_root.h"

#include "model/layout_history.h"
#include "view/view_context.h"

void PlaceLayerRoot(ViewContext& state, int layer, const RootPlacement& placement,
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
