// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/recompute.h"

#include "geometry/geometry_context.h"
#include "geometry/placement.h"
#include "view/node_info.h"

// Placing comes before the status line in these functions, and CurNode is read only after it, so
// the status shows the new state even where the current node was replaced.
void RecomputeFrom(GeometryContext& state, TrackNode* node) {
    PlaceFrom(state, node);
    ShowNodeStatus(state, state.layout.CurNode);
}

void RecomputeLayout(GeometryContext& state) {
    PlaceLayout(state);
    ShowNodeStatus(state, state.layout.CurNode);
}

void NewLayout(GeometryContext& state) {
    ResetLayout(state);
    ShowNodeStatus(state, state.layout.CurNode);
}
