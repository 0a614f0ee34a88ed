#include "model/layout.h"

#include "model/nodes.h"

void FreeTree(TrackNode* node) {
    auto visit = [](TrackNode*) {};
    auto free = [](TrackNode* done) { FreeNode(done); };
    detail::walkTree(node, visit, free);
}

Layout::~Layout() {
    for (TrackNode*& root : LayerRoot) {
        FreeTree(root);
        root = nullptr;
    }
}
