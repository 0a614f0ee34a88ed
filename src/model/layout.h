// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/flex_piece.h"
#include "model/node_pool.h"
#include "model/track_node.h"

#include <array>
#include <cstdint>

constexpr int kLayerCount = 8;
// The most nodes a layout holds: far beyond any real layout, and the nodes of a full one still
// fit in about 300 MB.
constexpr int32_t kMaxNodes = 2000000;

// The node graph on eight layers and the references into it. The layout owns every node
// reachable from LayerRoot; CurNode, NodeHit and ShiftNode only point at nodes.
struct Layout {
    Layout() = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    ~Layout();

    std::array<TrackNode*, kLayerCount> LayerRoot{};
    uint16_t ActiveLayer = 0;
    std::array<bool, kLayerCount> LayerShown{true, true, true, true, true, true, true, true};
    int32_t NextNodeNumber = 1;
    TrackNode* CurNode = nullptr;
    TrackNode* NodeHit = nullptr;
    TrackNode* ShiftNode = nullptr;
    bool Modified = false;
    double FlexLength = 0.0;
    // The bend that the Flexible Length dialog gives the next piece: its radius, and with an
    // easement the radius it starts from.
    double FlexRadius = 0.0;
    bool FlexEasement = false;
    double FlexStartRadius = 0.0;
    // Counts the walks that placed every layer, so that kept positions know their age.
    uint32_t placements = 0;
    // Goes up with every change of a node, its place or its links: what is kept about the
    // nodes elsewhere is good for as long as it stays.
    uint64_t revision = 0;
    // Where every node of this layout lives; it outlives the trees, which the destructor frees.
    NodePool nodePool;
};

// The flexible piece that the track menu lays next, as the Flexible Length dialog left it.
inline FlexPiece NextFlexPiece(const Layout& layout) {
    return {layout.FlexLength, layout.FlexRadius,
            layout.FlexEasement ? layout.FlexStartRadius : layout.FlexRadius};
}

// Frees a whole tree in traversal order; nothing else refers to it any more.
void FreeTree(Layout& layout, TrackNode* node);

// Gives `to` the trees of `from` with the references into them, the numbering and the pool they
// live in; `from` is left with no trees and `to`'s pool, so `to` must have freed its own trees
// and every node that anything else holds. The layers shown, the active layer and the placement
// count stay with each layout.
void MoveTrees(Layout& from, Layout& to);
