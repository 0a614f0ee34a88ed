// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/closing_index.h"

#include "model/layout.h"
#include "model/nodes.h"
#include "units/numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
// The cell of the index: a tolerance fits in one, so the cells around an end hold every node
// it can close on.
constexpr double kCell = kMostToleranceDistance;
constexpr double kCellReach = double{1 << 30};
// Positions and angles read from a file carry rounding of their own.
constexpr double kSlack = 1e-6;

int64_t cellOf(double v) {
    const double cell = std::floor(v / kCell);
    if (std::isnan(cell)) {
        return 0;
    }
    return static_cast<int64_t>(std::clamp(cell, -kCellReach, kCellReach));
}

int64_t keyOf(int64_t cx, int64_t cy) {
    return static_cast<int64_t>((static_cast<uint64_t>(cx) << 32) ^
                                static_cast<uint64_t>(static_cast<uint32_t>(cy)));
}

// Every bit of the key stirs the low bits that pick the slot: cells along a line differ only in
// the high half of their key.
size_t slotOf(int64_t key, size_t mask) {
    uint64_t h = static_cast<uint64_t>(key);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return static_cast<size_t>(h) & mask;
}

double angleBetween(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), kTurn);
    return d > std::numbers::pi ? kTurn - d : d;
}

bool leadsTo(const TrackNode& from, const TrackNode* to) {
    for (int i = 0; i < from.ends(); ++i) {
        if (from.next[static_cast<size_t>(i)] == to) {
            return true;
        }
    }
    return false;
}

} // namespace

Meeting MeetingOf(const TrackNode& end, const TrackNode& other) {
    const double heading = other.isOpenEnd() ? other.angle + std::numbers::pi : other.angle;
    return {std::hypot(other.x - end.x, other.y - end.y),
            RadToDeg(angleBetween(end.angle, heading))};
}

uint64_t ClosingIndex::revisionOf(const Layout& layout) {
    return layout.revision;
}

void ClosingIndex::grew(const Layout& layout, uint64_t before, const TrackNode* const* laid,
                        size_t count) {
    if (!built_ || revision_ != before) {
        built_ = false;
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        for (int e = 0; e < laid[i]->ends(); ++e) {
            insert(laid[i]->next[static_cast<size_t>(e)]);
        }
    }
    revision_ = layout.revision;
}

void ClosingIndex::rebuild(const Layout& layout) {
    const size_t live = layout.nodePool.live();
    nodes_.clear();
    next_.clear();
    nodes_.reserve(live);
    next_.reserve(live);
    heads_.assign(std::bit_ceil(std::max<size_t>(64, live)), -1);
    WalkLayout(layout, [this](const TrackNode* node) { insert(node); });
    revision_ = layout.revision;
    built_ = true;
    ++builds_;
}

// Twice as many nodes as heads: twice the heads, each chain taken apart again.
void ClosingIndex::grow() {
    heads_.assign(heads_.size() * 2, -1);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        link(i, keyOf(cellOf(nodes_[i]->x), cellOf(nodes_[i]->y)));
    }
}

void ClosingIndex::insert(const TrackNode* node) {
    nodes_.push_back(node);
    next_.push_back(-1);
    if (nodes_.size() > 2 * heads_.size()) {
        grow();
    } else {
        link(nodes_.size() - 1, keyOf(cellOf(node->x), cellOf(node->y)));
    }
}

void ClosingIndex::link(size_t entry, int64_t key) {
    int32_t& head = heads_[slotOf(key, heads_.size() - 1)];
    next_[entry] = head;
    head = static_cast<int32_t>(entry);
}

Closing ClosingIndex::find(const Layout& layout, const TrackNode& end, const TrackNode* owner,
                           const JoinTolerance& tolerance) {
    if (!built_ || revision_ != layout.revision) {
        rebuild(layout);
    }
    Closing best;
    const double reach = tolerance.distance + kSlack;
    const size_t mask = heads_.size() - 1;
    const int64_t cx = cellOf(end.x);
    const int64_t cy = cellOf(end.y);
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const int64_t key = keyOf(cx + dx, cy + dy);
            for (int32_t at = heads_[slotOf(key, mask)]; at >= 0;
                 at = next_[static_cast<size_t>(at)]) {
                const TrackNode* other = nodes_[static_cast<size_t>(at)];
                // A bucket holds other cells too: most nodes are out of reach at a glance.
                const double ox = other->x - end.x;
                const double oy = other->y - end.y;
                if (ox * ox + oy * oy > reach * reach || other == &end || other == owner ||
                    (owner && leadsTo(*owner, other)) || leadsTo(*other, &end)) {
                    continue;
                }
                const Meeting by = MeetingOf(end, *other);
                if (by.distance > tolerance.distance + kSlack ||
                    by.angle > tolerance.angle + kSlack) {
                    continue;
                }
                if (!best.node || by.distance < best.by.distance) {
                    best = {other, by};
                }
            }
        }
    }
    return best;
}
