// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/track_node.h"

#include <cstdint>
#include <span>

// The node a stroke of a piece starts or ends at: the node itself or one of its followers.
enum class At : uint8_t { P, N0, N1, N2 };

// One line, or one arc in the node's arc box `box`, counter-clockwise from `from` to `to`.
struct Stroke {
    bool arc;
    At from;
    At to;
    uint8_t box;
};

// The lines and arcs of the piece that leaves the node, in the order they are drawn; none for
// an open end, a text row, a turntable (its circle) or a shape that has no rule.
std::span<const Stroke> PieceStrokes(const TrackNode& node);

// The node a stroke names, or null where the piece has no such follower.
const TrackNode* StrokeNode(const TrackNode& p, At at);
