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
constexpr int64_t kEmpty = INT64_MIN;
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
    used_ = 0;
    // Room for as many again as the layout holds before it grows.
    const size_t room = std::bit_ceil(std::max<size_t>(64, 4 * layout.nodePool.live() + 4));
    slots_.assign(room, Entry{kEmpty, nullptr});
    WalkLayout(layout, [this](const TrackNode* node) { insert(node); });
    revision_ = layout.revision;
    built_ = true;
    ++builds_;
}

void ClosingIndex::grow() {
    std::vector<Entry> old(slots_.size() * 2, Entry{kEmpty, nullptr});
    old.swap(slots_);
    for (const Entry& e : old) {
        if (e.key != kEmpty) {
            place(e);
        }
    }
}

void ClosingIndex::insert(const TrackNode* node) {
    if (2 * (used_ + 1) > slots_.size()) {
        grow();
    }
    place({keyOf(cellOf(node->x), cellOf(node->y)), node});
    ++used_;
}

// The key kept with the node, so that growing reads no node.
void ClosingIndex::place(const Entry& entry) {
    const size_t mask = slots_.size() - 1;
    size_t at = slotOf(entry.key, mask);
    while (slots_[at].key != kEmpty) {
        at = (at + 1) & mask;
    }
    slots_[at] = entry;
}

Closing ClosingIndex::find(const Layout& layout, const TrackNode& end, const TrackNode* owner,
                           const JoinTolerance& tolerance) {
    if (!built_ || revision_ != layout.revision) {
        rebuild(layout);
    }
    Closing best;
    const size_t mask = slots_.size() - 1;
    const int64_t cx = cellOf(end.x);
    const int64_t cy = cellOf(end.y);
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const int64_t key = keyOf(cx + dx, cy + dy);
            for (size_t at = slotOf(key, mask); slots_[at].key != kEmpty; at = (at + 1) & mask) {
                const TrackNode* other = slots_[at].node;
                if (slots_[at].key != key || other == &end || other == owner ||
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
