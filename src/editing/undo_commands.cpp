// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/undo_commands.h"

#include "geometry/geometry_context.h"
#include "geometry/placement.h"
#include "model/layout_history.h"
#include "model/nodes.h"
#include "view/node_info.h"

#include <algorithm>

namespace {

// Beyond this many nodes a step is taken to reach across the view, and measuring it would
// cost more than painting everything.
constexpr size_t kMostNodesRedrawn = 4000;

std::vector<TrackNode*> sorted(std::vector<TrackNode*> nodes) {
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
}

bool holds(const std::vector<TrackNode*>& sortedNodes, const TrackNode* node) {
    return std::binary_search(sortedNodes.begin(), sortedNodes.end(), node);
}

bool samePlace(const PlaceImage& a, const PlaceImage& b) {
    return a.x == b.x && a.y == b.y && a.angle == b.angle && a.z == b.z && a.shape == b.shape;
}

// What a step touches, for the view to bound what it changes on the screen.
struct StepNodes {
    // Every node it changes, moves, makes or discards, sorted.
    std::vector<TrackNode*> all;
    std::vector<TrackNode*> made;
    std::vector<TrackNode*> discarded;
    // Nodes that go somewhere else or take another's slot: the piece that ends at them, which
    // may belong to a node the step leaves alone, changes with them.
    std::vector<TrackNode*> shifted;
};

StepNodes nodesOfStep(const LayoutStep& step) {
    StepNodes nodes;
    for (size_t i = 0; i < step.beforeImages.size(); ++i) {
        TrackNode* node = step.beforeImages[i].place.node;
        nodes.all.push_back(node);
        if (!samePlace(step.beforeImages[i].place, step.afterImages[i].place)) {
            nodes.shifted.push_back(node);
        }
    }
    for (const PlaceImage& place : step.beforePlaces) {
        nodes.all.push_back(place.node);
        nodes.shifted.push_back(place.node);
    }
    for (const auto& [old, replacement] : step.replaced) {
        nodes.shifted.push_back(old);
        nodes.shifted.push_back(replacement);
    }
    nodes.made = sorted(step.made);
    nodes.discarded = sorted(step.discarded);
    nodes.all.insert(nodes.all.end(), step.made.begin(), step.made.end());
    nodes.all.insert(nodes.all.end(), step.discarded.begin(), step.discarded.end());
    nodes.all.insert(nodes.all.end(), nodes.shifted.begin(), nodes.shifted.end());
    nodes.all = sorted(std::move(nodes.all));
    return nodes;
}

// The nodes whose piece or label the step changes, as the layout stands now (`stepDone`: with
// the step in it): those of the step that are in the layout, the nodes the view marks, and
// the nodes whose piece ends at a node that shifted. A walk finds the last only when a
// shifted node follows a node outside the step.
std::vector<TrackNode*> drawnAround(const Layout& layout, const StepNodes& step, bool stepDone) {
    const std::vector<TrackNode*>& out = stepDone ? step.discarded : step.made;
    std::vector<TrackNode*> drawn;
    for (TrackNode* node : step.all) {
        if (!holds(out, node)) {
            drawn.push_back(node);
        }
    }
    std::vector<TrackNode*> followed;
    for (const TrackNode* node : drawn) {
        followed.insert(followed.end(), node->next.begin(), node->next.end());
    }
    followed = sorted(std::move(followed));
    std::vector<TrackNode*> orphans;
    for (TrackNode* node : step.shifted) {
        const bool root = std::find(layout.LayerRoot.begin(), layout.LayerRoot.end(), node) !=
                          layout.LayerRoot.end();
        if (!holds(out, node) && !root && !holds(followed, node)) {
            orphans.push_back(node);
        }
    }
    orphans = sorted(std::move(orphans));
    if (!orphans.empty()) {
        const auto orphan = [&orphans](TrackNode* node) { return holds(orphans, node); };
        WalkLayout(layout, [&](TrackNode* node) {
            if (std::any_of(node->next.begin(), node->next.end(), orphan)) {
                drawn.push_back(node);
            }
            return false;
        });
    }
    for (TrackNode* marked : {layout.CurNode, layout.NodeHit, layout.ShiftNode}) {
        if (marked) {
            drawn.push_back(marked);
        }
    }
    return drawn;
}

void playStep(GeometryContext& state, const LayoutStep& step, bool undo) {
    const StepNodes nodes = nodesOfStep(step);
    // What lies outside the node graph, such as the frame, has no pieces to bound it.
    const bool bounded = !step.extra && nodes.all.size() <= kMostNodesRedrawn;
    if (bounded) {
        state.platform->notePieces(drawnAround(state.layout, nodes, undo));
    }
    const StepChange change = undo ? state.history.undo() : state.history.redo();
    if (change.placeLayout) {
        PlaceLayout(state);
    }
    state.layout.Modified = !state.history.atSavedPoint();
    ShowNodeStatus(state, state.layout.CurNode);
    if (bounded && !change.placeLayout) {
        state.platform->redrawPieces(drawnAround(state.layout, nodes, !undo));
    } else {
        state.platform->invalidateView();
    }
}

} // namespace

void UndoStep(GeometryContext& state) {
    if (!state.history.canUndo()) {
        state.platform->beep();
        return;
    }
    playStep(state, *state.history.undoStep(), true);
}

void RedoStep(GeometryContext& state) {
    if (!state.history.canRedo()) {
        state.platform->beep();
        return;
    }
    playStep(state, *state.history.redoStep(), false);
}
