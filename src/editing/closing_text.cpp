// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/closing_text.h"

#include "editing/editing_context.h"
#include "model/nodes.h"
#include "units/numbers.h"
#include "view/node_info.h"

// Finds where an open end meets other track and words it for the status line. ClosingOf first lets
// the index take in newly laid nodes, then searches it from CurNode. ShowClosingAfterAlign borrows
// that search by pointing CurNode at the end of the line for one call and then setting it back.
NodeClosing ClosingOf(EditingContext& state, uint64_t before, const TrackNode* const* laid,
                      size_t count) {
    const Layout& layout = state.layout;
    ClosingIndex& index = state.closings;
    if (count > 0) {
        index.grew(layout, before, laid, count);
    }
    const TrackNode* end = layout.CurNode;
    if (!end || !end->isOpenEnd()) {
        return {};
    }
    const TrackNode* owner = count > 0 ? laid[count - 1] : nullptr;
    const Closing closing = index.find(layout, *end, owner, state.join.tolerance);
    if (!closing.node) {
        return {};
    }
    return {closing.node->number,
            FormatLengthWithUnit(closing.by.distance, 2, state.units.InchUnits),
            FormatNumber(closing.by.angle, 2)};
}

void ShowClosingAfterAlign(EditingContext& state) {
    TrackNode* cur = state.layout.CurNode;
    if (!cur) {
        return;
    }
    // Align moves the line of the current node on to its open end.
    TrackNode* end = cur;
    // Follows next[0], so at a branch the walk keeps to the first outgoing end. ends() is tested
    // first because a node without ends has no next[0] to follow.
    while (end->ends() > 0 && end->next[0]) {
        end = end->next[0];
    }
    if (end == cur) {
        return;
    }
    state.layout.CurNode = end;
    const NodeClosing closing = ClosingOf(state, 0, nullptr, 0);
    state.layout.CurNode = cur;
    ShowNodeStatus(state, cur, closing);
}
