// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/shown_changes.h"

#include "view/recompute.h"
#include "view/view_context.h"

// Makes itself the history's listener on construction, so it must stay alive while the history may
// call it. Placing goes through the recompute functions; a whole-layout change ignores the node
// list, as it covers every layer.
ShownChanges::ShownChanges(ViewContext& state) : state_(state) {
    state.history.listener = this;
}

void ShownChanges::place(const std::vector<TrackNode*>& from, bool wholeLayout) {
    if (wholeLayout) {
        RecomputeLayout(state_);
        return;
    }
    for (TrackNode* node : from) {
        RecomputeFrom(state_, node);
    }
}

void ShownChanges::changed(const LayoutChange& change) {
    if (!change.grewAtOpenEnds()) {
        state_.platform->invalidateView();
        return;
    }
    for (TrackNode* node : change.changed) {
        state_.platform->drawFrom(node);
    }
}
