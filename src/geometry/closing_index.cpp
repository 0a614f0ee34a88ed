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

size_t slotOf(int64_t key, size_t mask) {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> 17) & mask;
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
    const size_t room = std::bit_ceil(std::max<size_t>(64, 2 * layout.nodePool.live() + 2));
    slots_.assign(room, Entry{kEmpty, nullptr});
    WalkLayout(layout, [this](const TrackNode* node) { insert(node); });
    revision_ = layout.revision;
    built_ = true;
    ++builds_;
}

void ClosingIndex::grow() {
    std::vector<Entry> old(slots_.size() * 2, Entry{kEmpty, nullptr});
    old.swap(slots_);
    used_ = 0;
    for (const Entry& e : old) {
        if (e.key != kEmpty) {
            insert(e.node);
        }
    }
}

void ClosingIndex::insert(const TrackNode* node) {
    if (2 * (used_ + 1) > slots_.size()) {
        grow();
    }
    const int64_t key = keyOf(cellOf(node->x), cellOf(node->y));
    const size_t mask = slots_.size() - 1;
    size_t at = slotOf(key, mask);
    while (slots_[at].key != kEmpty) {
        at = (at + 1) & mask;
    }
    slots_[at] = {key, node};
    ++used_;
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
