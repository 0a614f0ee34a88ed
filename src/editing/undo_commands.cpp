// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/undo_commands.h"

#include "geometry/placement.h"
#include "model/layout_history.h"
#include "model/nodes.h"
#include "view/node_info.h"
#include "view/view_context.h"

#include <algorithm>

namespace {

// Beyond this many nodes a step is taken to reach across the view, and measuring it would
// cost more than painting everything.
constexpr size_t kMostNodesRedrawn = 4000;

// Every node a step changes, moves, makes or discards, sorted.
std::vector<TrackNode*> nodesOfStep(const LayoutStep& step) {
    std::vector<TrackNode*> nodes;
    for (const NodeImage& image : step.beforeImages) {
        nodes.push_back(image.place.node);
    }
    for (const PlaceImage& place : step.beforePlaces) {
        nodes.push_back(place.node);
    }
    nodes.insert(nodes.end(), step.made.begin(), step.made.end());
    nodes.insert(nodes.end(), step.discarded.begin(), step.discarded.end());
    for (const auto& [old, replacement] : step.replaced) {
        nodes.push_back(old);
        nodes.push_back(replacement);
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
}

// The nodes of the shown layers whose piece or label the step changes as the layout stands
// now: those of the step, those whose piece ends at one of them, and the nodes the view marks.
std::vector<TrackNode*> drawnAround(const Layout& layout, std::vector<TrackNode*> step) {
    for (TrackNode* marked : {layout.CurNode, layout.NodeHit, layout.ShiftNode}) {
        if (marked) {
            step.insert(std::lower_bound(step.begin(), step.end(), marked), marked);
        }
    }
    const auto inStep = [&step](TrackNode* node) {
        return std::binary_search(step.begin(), step.end(), node);
    };
    std::vector<TrackNode*> drawn;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!layout.LayerShown[layer]) {
            continue;
        }
        WalkTree(layout.LayerRoot[layer], [&](TrackNode* node) {
            if (inStep(node) || std::any_of(node->next.begin(), node->next.end(), inStep)) {
                drawn.push_back(node);
            }
        });
    }
    return drawn;
}

void playStep(ViewContext& state, const LayoutStep& step, StepChange (LayoutHistory::*play)()) {
    std::vector<TrackNode*> nodes = nodesOfStep(step);
    // What lies outside the node graph, such as the frame, has no pieces to bound it.
    const bool bounded = !step.extra && nodes.size() <= kMostNodesRedrawn;
    if (bounded) {
        state.platform->notePieces(drawnAround(state.layout, nodes));
    }
    const StepChange change = (state.history.*play)();
    if (change.placeLayout) {
        PlaceLayout(state);
    }
    state.layout.Modified = !state.history.atSavedPoint();
    ShowNodeStatus(state, state.layout.CurNode);
    if (bounded && !change.placeLayout) {
        state.platform->redrawPieces(drawnAround(state.layout, std::move(nodes)));
    } else {
        state.platform->invalidateView();
    }
}

} // namespace

void UndoStep(ViewContext& state) {
    if (!state.history.canUndo()) {
        state.platform->beep();
        return;
    }
    playStep(state, *state.history.undoStep(), &LayoutHistory::undo);
}

void RedoStep(ViewContext& state) {
    if (!state.history.canRedo()) {
        state.platform->beep();
        return;
    }
    playStep(state, *state.history.redoStep(), &LayoutHistory::redo);
}
