// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Layout;
struct TrackNode;

// How near an open end must come to a node, facing it, for the track to close there: the play
// of sectional track.
struct JoinTolerance {
    // mm
    double distance = 1.0;
    // degrees
    double angle = 0.5;
};

// The most that a tolerance may be: the layout check looks for near misses this far.
constexpr double kMostToleranceDistance = 5.0;
constexpr double kMostToleranceAngle = 5.0;

// How far an open end is from closing on a node: apart in plan, mm, and in heading, degrees.
// It closes on a node that carries track by heading on through it, on another open end by
// meeting it head on.
struct Meeting {
    double distance = 0.0;
    double angle = 0.0;
};
Meeting MeetingOf(const TrackNode& end, const TrackNode& other);

// Where an open end closes: the node and how far from it.
struct Closing {
    const TrackNode* node = nullptr;
    Meeting by;
};

// Every node of a layout by the cell it lies in, kept up as pieces are laid at open ends and
// built afresh after any other change, so that asking where a new open end closes costs the
// same on a large layout as on a small one.
class ClosingIndex {
public:
    // Before an edit that lays pieces at open ends only: the layout's revision then.
    static uint64_t revisionOf(const Layout& layout);
    // After it: the nodes it gave pieces, whose followers are new. Anything else since the
    // index was last brought up to date sends it to be built afresh.
    void grew(const Layout& layout, uint64_t before, const TrackNode* const* laid, size_t count);
    // The node nearest the open end `end` that it closes on within the tolerance, leaving out
    // `owner`, the node whose piece leads to it, and that piece's other ends.
    Closing find(const Layout& layout, const TrackNode& end, const TrackNode* owner,
                 const JoinTolerance& tolerance);
    // How often it was built afresh.
    size_t builds() const { return builds_; }

private:
    void rebuild(const Layout& layout);
    void insert(const TrackNode* node);
    void link(size_t entry, int64_t key);
    void grow();

    // The nodes by bucket, each bucket a chain from its head through next_ (-1 ends it):
    // taking a node costs the same however many share its cell, and a node costs 12 bytes
    // and its share of the heads.
    std::vector<const TrackNode*> nodes_;
    std::vector<int32_t> next_;
    std::vector<int32_t> heads_;
    uint64_t revision_ = 0;
    bool built_ = false;
    size_t builds_ = 0;
};
