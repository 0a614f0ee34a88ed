// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/layout.h"

#include "model/nodes.h"

#include <utility>

// The first callback does nothing; freeing happens in the second. The destructor also passes empty
// layers, so a null node must be accepted.
void FreeTree(Layout& layout, TrackNode* node) {
    auto visit = [](TrackNode*) {};
    auto free = [&layout](TrackNode* done) { FreeNode(layout, done); };
    detail::walkTree(node, visit, free);
}

void MoveTrees(Layout& from, Layout& to) {
    ++from.revision;
    ++to.revision;
    for (size_t layer = 0; layer < from.LayerRoot.size(); ++layer) {
        TrackNode*& root = to.LayerRoot[layer];
        root = std::exchange(from.LayerRoot[layer], nullptr);
        // A root is held by the layout's own slot.
        if (root && root->prev == &from.LayerRoot[layer]) {
            // Without this the node's prev would still name the slot in `from`, and a later
            // replacement would write there.
            root->prev = &root;
        }
    }
    to.CurNode = std::exchange(from.CurNode, nullptr);
    to.NodeHit = std::exchange(from.NodeHit, nullptr);
    to.ShiftNode = std::exchange(from.ShiftNode, nullptr);
    to.NextNodeNumber = std::exchange(from.NextNodeNumber, 1);
    // The pool goes along because nodes must return to the pool they were taken from.
    to.nodePool.swap(from.nodePool);
}

Layout::~Layout() {
    for (TrackNode*& root : LayerRoot) {
        FreeTree(*this, root);
        root = nullptr;
    }
}
