// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/nodes.h"

#include "model/model_context.h"
#include "platform/reports.h"

#include <algorithm>
#include <limits>

namespace {

// Creates, frees, numbers and looks up the nodes of a layout, and starts the station and height
// walks whose templates stand in the header. Storage comes from layout.nodePool, and both NewNode
// and FreeNode raise layout.revision. A node is discarded by clearing the layout's references to
// it first and giving its storage back second. Numbers come from NextNodeNumber, which numberNodes
// resets and counts up again over the layer trees.
constexpr size_t kMinLinks = 4;

bool numberNodes(Layout& layout) {
    layout.NextNodeNumber = 1;
    bool changed = false;
    WalkLayout(layout, [&](TrackNode* node) {
        // Compared before the next line overwrites the number; once true, it stays true for the
        // rest of the walk.
        changed = changed || node->number != layout.NextNodeNumber;
        node->number = layout.NextNodeNumber++;
    });
    return changed;
}

} // namespace

TrackNode* NewNode(Layout& layout, uint16_t slotCount) {
    ++layout.revision;
    // Numbers are only ever handed out, so billions of edits between two saves could use them
    // up; the layout's own numbers are then made dense again, still unique.
    if (layout.NextNodeNumber == std::numeric_limits<int32_t>::max()) {
        numberNodes(layout);
    }
    TrackNode* node = layout.nodePool.take();
    // At least four links, so a slotCount of 2 still gives 4 and EnsureSlots need not grow the
    // node for a piece of up to four ends; a slotCount of 6 gives 6.
    node->next.assign(std::max<size_t>(slotCount, kMinLinks), nullptr);
    node->number = layout.NextNodeNumber++;
    return node;
}

TrackNode* EnsureSlots(TrackNode* node, int count) {
    if (node->ends() >= count || node->next.size() >= static_cast<size_t>(count)) {
        return node;
    }
    const TrackNode* const* before = node->next.data();
    node->next.resize(std::max<size_t>(static_cast<size_t>(count), kMinLinks), nullptr);
    // Going from 4 links to 6 moves them out of the node into a heap array. Each follower's prev
    // holds the address of its slot in the old array, so it is aimed at the new one; otherwise a
    // write through prev would miss the link.
    if (node->next.data() != before) {
        for (int i = 0; i < node->ends(); ++i) {
            if (node->next[i]) {
                node->next[i]->prev = &node->next[i];
            }
        }
    }
    return node;
}

void ForgetNode(Layout& layout, const TrackNode* node) {
    for (TrackNode** ref : {&layout.CurNode, &layout.NodeHit, &layout.ShiftNode}) {
        if (*ref == node) {
            *ref = nullptr;
        }
    }
}

void FreeNode(Layout& layout, TrackNode* node) {
    ++layout.revision;
    layout.nodePool.give(node);
}

void DiscardNode(Layout& layout, TrackNode* node) {
    ForgetNode(layout, node);
    FreeNode(layout, node);
}

void DiscardTree(Layout& layout, TrackNode* node) {
    auto visit = [&layout](TrackNode* seen) { ForgetNode(layout, seen); };
    // Run by walkTree only after the node's branches are done and its next[0] has been read.
    // Freeing in visit instead would leave the walk reading links of a destroyed node.
    auto free = [&layout](TrackNode* done) { FreeNode(layout, done); };
    detail::walkTree(node, visit, free);
}

bool RoomForNodes(ModelContext& state, size_t count) {
    // live() counts what the pool has handed out, so nodes outside the layer trees count too.
    // Landing exactly on kMaxNodes still fits.
    if (state.layout.nodePool.live() + count <= static_cast<size_t>(kMaxNodes)) {
        return true;
    }
    ReportError(*state.platform, "Too many nodes: a layout holds at most %d", kMaxNodes);
    return false;
}

int32_t RenumberNodes(ModelContext& state, bool* changed) {
    Layout& layout = state.layout;
    const bool any = numberNodes(layout);
    if (changed) {
        *changed = any;
    }
    state.history.renumberHeldNodes(layout.NextNodeNumber);
    return layout.NextNodeNumber;
}

TrackNode* FindNodeByNumber(const Layout& layout, int32_t number) {
    return WalkLayout(layout, [number](TrackNode* node) { return node->number == number; });
}

TrackNode* FindPredecessor(ModelContext& state) {
    const Layout& layout = state.layout;
    TrackNode* current = layout.CurNode;
    if (!current) {
        return nullptr;
    }
    auto leadsToCurrent = [&](TrackNode* node) {
        for (int i = 0; i < node->ends(); ++i) {
            if (!node->next[i]) {
                // An empty link is reported but does not end the search, as a later link or node
                // may still lead to CurNode.
                ReportError(*state.platform, "Null track pointer");
            } else if (node->next[i] == current) {
                return true;
            }
        }
        return false;
    };
    // New pieces go on the active layer, so a node may sit in the tree of another layer than
    // its own: that tree is searched first, then the others.
    const int own = current->layer < kLayerCount ? current->layer : 0;
    if (TrackNode* found = WalkTree(layout.LayerRoot[own], leadsToCurrent)) {
        return found;
    }
    // No link leads to a layer root, so for one every layer is walked before the result is
    // nullptr.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layer == own) {
            continue;
        }
        if (TrackNode* found = WalkTree(layout.LayerRoot[layer], leadsToCurrent)) {
            return found;
        }
    }
    return nullptr;
}

TrackNode* AdvanceStations(TrackNode* start) {
    auto nothing = [](TrackNode*) {};
    return detail::advanceStations(start, nothing);
}

void InterpolateZ(ModelContext& state, TrackNode* start) {
    auto nothing = [](TrackNode*) {};
    detail::interpolateFrom(*state.platform, start, nothing, nothing);
}
