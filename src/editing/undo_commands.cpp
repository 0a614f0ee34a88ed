// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/undo_commands.h"

#include "geometry/placement.h"
#include "model/layout_history.h"
#include "view/node_info.h"
#include "view/view_context.h"

namespace {

// Steps the history back or forward and shows the result. Both commands beep and stop when there
// is no step, otherwise they pass the change to this shared routine.
void showChange(ViewContext& state, const StepChange& change) {
    if (change.placeLayout) {
        PlaceLayout(state);
    }
    // Going back to the saved point clears the flag again.
    state.layout.Modified = !state.history.atSavedPoint();
    ShowNodeStatus(state, state.layout.CurNode);
    state.platform->invalidateView();
}

} // namespace

void UndoStep(ViewContext& state) {
    if (!state.history.canUndo()) {
        state.platform->beep();
        return;
    }
    showChange(state, state.history.undo());
}

void RedoStep(ViewContext& state) {
    if (!state.history.canRedo()) {
        state.platform->beep();
        return;
    }
    showChange(state, state.history.redo());
}
