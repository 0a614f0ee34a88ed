// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/gap_search.h"

#include "model/track_node.h"
#include "units/numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace {

// Finds, for an open end of track, the closest node of another piece that it nearly meets, by
// hashing nodes into square cells as wide as the gap distance. That width lets a search look only
// at the nine cells around the end. reset() sets the count, set() must then fill each index below
// it, and group() builds the cell lists that nearest() reads.
constexpr double kGapDistance = 5.0;
constexpr double kGapAngle = 5.0;
// Positions and angles read from a file carry rounding of their own.
constexpr double kSlack = 1e-6;
constexpr double kTurn = 2.0 * std::numbers::pi;

// A power of two of buckets, picked by the top bits of the product, which every bit of the key
// reaches. Lower bits see little of the key's upper half, where a cell's column lies, so that
// the nodes of a long line along x crowded into a few buckets.
size_t bucketOf(int64_t key, size_t buckets) {
    if (buckets <= 1) {
        return 0;
    }
    const int bits = std::countr_zero(buckets);
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
}

// The result lies in 0 to pi: 350 and 10 degrees differ by 340, which folds to 20.
double angleBetween(double a, double b) {
    double d = std::fmod(std::fabs(a - b), kTurn);
    return d > std::numbers::pi ? kTurn - d : d;
}

// Cells beyond this many from the origin share the outermost one: no position of a layout
// lies that far out, and every cell and its neighbours keep within 32 bits.
constexpr double kCellReach = double{1 << 30};

int64_t gapCell(double v) {
    const double cell = std::floor(v / kGapDistance);
    if (std::isnan(cell)) {
        return 0;
    }
    return static_cast<int64_t>(std::clamp(cell, -kCellReach, kCellReach));
}

int64_t gapKey(int64_t cx, int64_t cy) {
    return static_cast<int64_t>((static_cast<uint64_t>(cx) << 32) ^
                                static_cast<uint64_t>(static_cast<uint32_t>(cy)));
}

} // namespace

void GapIndex::reset(size_t count) {
    if (count > room_) {
        // The new memory is uninitialised, and kept memory still holds old nodes.
        nodes_ = std::make_unique_for_overwrite<Node[]>(count);
        room_ = count;
    }
    count_ = count;
}

void GapIndex::set(size_t i, const TrackNode& node, int owner) {
    const bool openEnd = node.isOpenEnd();
    nodes_[i] = {node.x,
                 node.y,
                 openEnd ? node.angle + std::numbers::pi : node.angle,
                 gapKey(gapCell(node.x), gapCell(node.y)),
                 owner,
                 openEnd};
}

void GapIndex::group() {
    const size_t groups = std::bit_ceil(std::max<size_t>(1, count_));
    ListByKey(cells_, groups, [this, groups](auto put) {
        for (size_t i = 0; i < count_; ++i) {
            const CellEntry e{nodes_[i].cell, static_cast<int>(i)};
            put(bucketOf(e.key, groups), e);
        }
    });
}

GapFound GapIndex::nearest(const TrackNode& end, int i) const {
    const int own = nodes_[i].owner;
    const size_t buckets = cells_.keys();
    GapFound best;
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const int64_t k = gapKey(gapCell(end.x) + dx, gapCell(end.y) + dy);
            for (const CellEntry& cell : cells_.of(bucketOf(k, buckets))) {
                const int j = cell.node;
                if (cell.key != k || j == i || j == own) {
                    continue;
                }
                const Node& other = nodes_[j];
                if (other.owner == own) {
                    continue;
                }
                // Two open ends are one meeting, counted from the first of them.
                if (other.openEnd && j < i) {
                    // Of open ends 3 and 7, only the search from 3 may report the pair.
                    continue;
                }
                const double distance = std::sqrt((other.x - end.x) * (other.x - end.x) +
                                                  (other.y - end.y) * (other.y - end.y));
                const double angle = RadToDeg(angleBetween(end.angle, other.heading));
                if (distance > kGapDistance + kSlack || angle > kGapAngle + kSlack) {
                    continue;
                }
                // On equal distances the first one found stays.
                if (best.other < 0 || distance < best.distance) {
                    best = {j, distance, angle};
                }
            }
        }
    }
    return best;
}

bool EndJoins(const TrackNode& end, const TrackNode& other) {
    const double heading = other.isOpenEnd() ? other.angle + std::numbers::pi : other.angle;
    const double distance = std::hypot(other.x - end.x, other.y - end.y);
    return distance <= kJoinDistance + kSlack &&
           RadToDeg(angleBetween(end.angle, heading)) <= kJoinAngle + kSlack;
}
