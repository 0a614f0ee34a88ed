// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/recompute.h"

#include "geometry/placement.h"
#include "view/node_info.h"
#include "view/view_context.h"

// The node positions are settled first and the status line is written last, from the CurNode that
// the layout holds after the change.
void RecomputeFrom(ViewContext& state, TrackNode* node) {
    PlaceFrom(state, node);
    ShowNodeStatus(state, state.layout.CurNode);
}

void RecomputeLayout(ViewContext& state) {
    PlaceLayout(state);
    ShowNodeStatus(state, state.layout.CurNode);
}

void NewLayout(ViewContext& state) {
    ResetLayout(state);
    ShowNodeStatus(state, state.layout.CurNode);
}
