#include "model/layout.h"

void FreeTree(TrackNode* node) {
    while (node) {
        TrackNode* main = nullptr;
        for (int i = 0; i < node->ends() && i < static_cast<int>(node->next.size()); ++i) {
            if (i == 0) {
                main = node->next[0];
            } else {
                FreeTree(node->next[i]);
            }
        }
        delete node;
        node = main;
    }
}

Layout::~Layout() {
    for (TrackNode*& root : LayerRoot) {
        FreeTree(root);
        root = nullptr;
    }
}
