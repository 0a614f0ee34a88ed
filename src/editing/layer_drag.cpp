// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/layer_drag.h"

#include "editing/layer_root.h"
#include "geometry/geometry_context.h"
#include "view/layout_window.h"
#include "view/projection.h"
#include "view/recompute.h"
#include "view/view_state.h"

#include <cmath>
#include <limits>

namespace {

// Moves a whole layer by dragging its root node with the mouse. BeginLayerDrag picks the layer and
// notes the press point and the root's position, and MoveLayerDrag shows the layer at the pointer
// without recording an edit. EndLayerDrag puts the root back and then makes the move as one edit,
// while CancelLayerDrag just puts it back. Positions are worked out from the press and not from
// the last move, so rounding does not add up. A negative layer means that nothing is being
// dragged.
constexpr int64_t kPickRadiusSquared = 400;

// The root moved by the mouse's travel since the press, in whole mm.
RootPlacement travelled(const ViewState& view, const LayerDrag& drag, const TrackNode& root, int px,
                        int py) {
    const double dx = std::round((px - drag.startX) / view.XScale);
    // Window y grows downwards and layout y upwards, hence the reversed difference: going from
    // pixel 300 up to 280 at a scale of 0.5 adds 40.
    const double dy = std::round((drag.startY - py) / view.YScale);
    return {drag.rootX + dx, drag.rootY + dy, root.z, root.angle};
}

void putRoot(GeometryContext& state, TrackNode* root, double x, double y) {
    root->x = x;
    root->y = y;
    RecomputeFrom(state, root);
    state.platform->invalidateView();
}

} // namespace

int RootLayerAt(GeometryContext& state, const ViewState& view, int px, int py) {
    Layout& layout = state.layout;
    const int active = layout.ActiveLayer % kLayerCount;
    // A node found under the pointer decides alone: the active layer's root starts a drag, another
    // node gives -1. The roots of other layers are tried when no node was found.
    if (TrackNode* picked = FindNodeAt(view, layout, px, py, false)) {
        return picked == layout.LayerRoot[active] ? active : -1;
    }
    int best = -1;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const TrackNode* root = layout.LayerRoot[layer];
        if (layer == active || root == nullptr || !layout.LayerShown[layer]) {
            continue;
        }
        const int64_t dx = NodeWinX(view, *root) - px;
        const int64_t dy = NodeWinY(view, *root) - py;
        const int64_t distance = dx * dx + dy * dy;
        // The reach is 20 pixels: 12 across and 16 down give 144 + 256 = 400 and still count. At
        // equal distances the lower layer number wins.
        if (distance <= kPickRadiusSquared && distance < bestDistance) {
            best = layer;
            bestDistance = distance;
        }
    }
    return best;
}

LayerDrag BeginLayerDrag(GeometryContext& state, const ViewState& view, int px, int py) {
    LayerDrag drag;
    drag.layer = RootLayerAt(state, view, px, py);
    if (drag.layer >= 0) {
        const TrackNode* root = state.layout.LayerRoot[drag.layer];
        drag.startX = px;
        drag.startY = py;
        drag.rootX = root->x;
        drag.rootY = root->y;
    }
    return drag;
}

void MoveLayerDrag(GeometryContext& state, const ViewState& view, LayerDrag& drag, int px, int py) {
    if (drag.layer < 0) {
        return;
    }
    TrackNode* root = state.layout.LayerRoot[drag.layer];
    drag.moving = true;
    const RootPlacement to = travelled(view, drag, *root, px, py);
    putRoot(state, root, to.x, to.y);
}

void EndLayerDrag(GeometryContext& state, const ViewState& view, LayerDrag& drag, int px, int py) {
    // A press and release without a move between them leaves the layout untouched.
    if (drag.layer < 0 || !drag.moving) {
        drag = {};
        return;
    }
    TrackNode* root = state.layout.LayerRoot[drag.layer];
    const RootPlacement to = travelled(view, drag, *root, px, py);
    // The preview has already moved the root, so it goes back first; the edit then starts from the
    // placement before the drag.
    root->x = drag.rootX;
    root->y = drag.rootY;
    if (to.x != drag.rootX || to.y != drag.rootY) {
        PlaceLayerRoot(state, drag.layer, to, "Move Layer");
        state.layout.Modified = true;
    } else {
        // The pointer came back to the start, so no edit is made, but the layer may still be drawn
        // where the last move left it.
        putRoot(state, root, drag.rootX, drag.rootY);
    }
    drag = {};
}

void CancelLayerDrag(GeometryContext& state, LayerDrag& drag) {
    if (drag.layer >= 0 && drag.moving) {
        putRoot(state, state.layout.LayerRoot[drag.layer], drag.rootX, drag.rootY);
    }
    drag = {};
}
