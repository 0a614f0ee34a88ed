// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "check/keyed_lists.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct TrackNode;

// mm and degrees: an open end that comes as near a node as this joins it.
constexpr double kJoinDistance = 0.1;
constexpr double kJoinAngle = 0.05;
// mm; the two ends of a join further apart in height than this make a step.
constexpr double kStepHeight = 1.0;

// Whether two heights that meet make a step; heights read from a file carry rounding of their
// own.
inline bool HeightStep(double a, double b) {
    return a - b > kStepHeight + 1e-6 || b - a > kStepHeight + 1e-6;
}

// Whether the open end `end` joins the node `other`: lies on it and heads on through it, or
// for another open end, meets it head-on.
bool EndJoins(const TrackNode& end, const TrackNode& other);

// The node nearest an open end that it nearly meets, if any.
struct GapFound {
    int other = -1;
    double distance = 0.0;
    double angle = 0.0;
};

// The nodes of a layout by index, in cells of the gap distance, for the open ends to look
// around them: within 5 mm and 5 degrees. A loop that closes meets its first node with the
// same heading, two open ends meet head-on.
class GapIndex {
public:
    // Room for `count` nodes, in the memory of the last layout where it is enough.
    void reset(size_t count);
    // Node i, whose piece is node `owner`'s; every node is set before group(). Nodes may be
    // set from several threads at once, each node from one.
    void set(size_t i, const TrackNode& node, int owner);
    void group();
    // For open end i, the node `end`; nodes of its own piece are not met.
    GapFound nearest(const TrackNode& end, int i) const;

private:
    // What the search asks of a node, kept apart from the node itself so that it reads only this.
    struct Node {
        double x, y;
        // The heading that an open end meeting the node would have: an open end's turned round.
        double heading;
        // The key of the cell it lies in.
        int64_t cell;
        int owner;
        bool openEnd;
    };
    // A node and the cell it lies in; nodes are grouped by a hash of their cells, and a group
    // may hold several cells, which the entries' own keys tell apart.
    struct CellEntry {
        int64_t key;
        int node;
    };

    std::unique_ptr<Node[]> nodes_;
    size_t count_ = 0;
    size_t room_ = 0;
    KeyedLists<CellEntry> cells_;
};
