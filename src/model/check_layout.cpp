// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/check_layout.h"

#include "model/model_context.h"
#include "model/nodes.h"
#include "platform/reports.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Walks the tree of each layer from its root and gathers a line of text per broken rule, so an
// empty string means nothing was found. CheckLayout drives the walk and Checker::visit tests one
// node at a time, noting it in seen and its number in numbers. Both sets span the layers, so a
// node or number shared by two layers is caught too. The loose references come last, because they
// are looked up in seen.
struct Checker {
    const ModelContext& state;
    std::string problems;
    std::unordered_set<const TrackNode*> seen;
    std::unordered_set<int32_t> numbers;

    void report(const TrackNode& node, const char* what) {
        problems += FormatText("node %d: %s\n", node.number, what);
    }

    // Compares addresses only and never reads through type, so a stale or null pointer can be
    // tested; one past the last row already fails.
    bool knownRow(const TrackType* type) const {
        const TrackType* first = &state.library.TrackTypes[0];
        return type >= first && type < first + state.library.TrackTypeCount;
    }

    // Returns true to stop the walk, which a node met twice would otherwise never end.
    bool visit(TrackNode* node) {
        if (!seen.insert(node).second) {
            report(*node, "reached twice");
            return true;
        }
        if (!numbers.insert(node->number).second) {
            report(*node, "number not unique");
        }
        if (!node->prev || *node->prev != node) {
            report(*node, "prev does not name a slot holding the node");
        }
        // Must come before node->type->ends is read below, as a pointer outside the table cannot
        // be followed.
        if (!knownRow(node->type)) {
            report(*node, "type is no row of the loaded library");
            return true;
        }
        if ((node->flags & ~(kFixedZ | kHidden)) != 0) {
            report(*node, "unknown flag bits");
        }
        const size_t ends = node->type->ends;
        if (node->next.size() < std::max<size_t>(4, ends)) {
            report(*node, "too little room for links");
            return true;
        }
        // With ends 1 and four slots, slot 0 must hold a follower whose prev is that slot's
        // address, and slots 1 to 3 must be null.
        for (size_t i = 0; i < node->next.size(); ++i) {
            TrackNode* follower = node->next[i];
            if (i >= ends) {
                if (follower) {
                    report(*node, "link beyond the piece's ends");
                }
            } else if (!follower) {
                report(*node, "empty link within the piece's ends");
            } else if (follower->prev != &node->next[i]) {
                report(*node, "follower's prev does not name its slot");
            }
        }
        return false;
    }

    // A null reference is allowed.
    void checkReference(const TrackNode* node, const char* name) {
        if (node && !seen.count(node)) {
            problems += FormatText("%s is not a node of the layout\n", name);
        }
    }
};

} // namespace

std::string CheckLayout(const ModelContext& state) {
    Checker checker{state, {}, {}, {}};
    const Layout& layout = state.layout;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        TrackNode* root = layout.LayerRoot[layer];
        if (!root) {
            checker.problems += FormatText("layer %d has no root\n", layer);
            continue;
        }
        // visit accepts any slot that holds the node; a root must name exactly this one.
        if (root->prev != &layout.LayerRoot[layer]) {
            checker.report(*root, "root's prev does not name its layer slot");
        }
        if (WalkTree(root, [&checker](TrackNode* node) { return checker.visit(node); })) {
            break;
        }
    }
    checker.checkReference(layout.CurNode, "CurNode");
    checker.checkReference(layout.NodeHit, "NodeHit");
    checker.checkReference(layout.ShiftNode, "ShiftNode");
    return checker.problems;
}
