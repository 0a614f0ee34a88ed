// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/layout.h"

#include "model/nodes.h"

// Frees trees by a walk that hands nodes to FreeNode; the destructor does so for each layer while
// nodePool still exists.
void FreeTree(Layout& layout, TrackNode* node) {
    auto visit = [](TrackNode*) {};
    auto free = [&layout](TrackNode* done) { FreeNode(layout, done); };
    detail::walkTree(node, visit, free);
}

Layout::~Layout() {
    for (TrackNode*& root : LayerRoot) {
        FreeTree(*this, root);
        root = nullptr;
    }
}
