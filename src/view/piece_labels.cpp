// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/piece_labels.h"

#include "geometry/heading_memo.h"
#include "model/nodes.h"
#include "view/window_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {

// Where along a stroke a name is tried, from its middle outward.
constexpr double kAlong[] = {0.5, 0.3, 0.7, 0.15, 0.85};
// Rounds of candidates, each a text height farther from the track.
constexpr int kRounds = 3;

// Boxes and points by the square cells of a grid they touch.
class CellIndex {
public:
    // The cell size divides coordinates and must be above 0; PlaceLabels passes at least 1e-6.
    explicit CellIndex(double cell) : cell_(cell) {}

    // Calls each with the key of the cells from the box's lowest to its highest, both included:
    // with cells of 10, a box from 5 to 25 touches columns 0, 1 and 2. An item can therefore turn
    // up several times in one lookup.
    template <typename F> void forCells(const WorldBox& box, F each) const {
        const int64_t x0 = cellOf(box.left);
        const int64_t x1 = cellOf(box.right);
        const int64_t y0 = cellOf(box.bottom);
        const int64_t y1 = cellOf(box.top);
        // A box wider than a few hundred cells is looked up in none: it meets too much anyway.
        constexpr int64_t kMostCells = 512;
        if (x1 - x0 > kMostCells || y1 - y0 > kMostCells) {
            return;
        }
        for (int64_t x = x0; x <= x1; ++x) {
            for (int64_t y = y0; y <= y1; ++y) {
                each(key(x, y));
            }
        }
    }

    // The item is an index into a list kept by the caller. It goes through forCells too, so a box
    // above the size limit is not entered.
    void add(const WorldBox& box, size_t item) {
        forCells(box, [&](uint64_t k) { cells_[k].push_back(item); });
    }

    const std::vector<size_t>* at(uint64_t k) const {
        const auto found = cells_.find(k);
        return found == cells_.end() ? nullptr : &found->second;
    }

private:
    // Rounding down rather than toward zero keeps -0.5 and 0.5 in different cells, -1 and 0. The
    // clamp comes before the cast, as converting a double outside the range of int64_t is
    // undefined.
    int64_t cellOf(double v) const {
        constexpr double kFar = 1e15;
        return static_cast<int64_t>(std::floor(std::clamp(v / cell_, -kFar, kFar)));
    }
    // Different cells may share a key. That costs extra entries in a lookup but gives no wrong
    // answer, because the callers test the boxes found there themselves.
    static uint64_t key(int64_t x, int64_t y) {
        return (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ULL) ^ static_cast<uint64_t>(y);
    }

    double cell_;
    std::unordered_map<uint64_t, std::vector<size_t>> cells_;
};

bool inside(const WorldBox& box, WorldPoint p) {
    return p.x > box.left && p.x < box.right && p.y > box.bottom && p.y < box.top;
}

// Whether some of the path lies within the area: a segment exactly, an arc at points nearer
// to each other than `step`.
bool pathMeets(const TrackPath& path, const WorldBox& area, double step) {
    if (!path.arc) {
        WinPointF a{path.a.x, path.a.y};
        WinPointF b{path.b.x, path.b.y};
        return CutToArea(a, b, {area.left, area.bottom, area.right, area.top});
    }
    constexpr int kMostPoints = 4096;
    const double length = PathLength(path);
    // A length of 100 with a step of 15 gives 7 parts, thus 8 points about 14.3 apart. The lower
    // bound on step avoids a division by zero, and kMostPoints limits the work on a long arc,
    // whose points then lie farther apart.
    const int count =
        std::clamp(static_cast<int>(std::ceil(length / std::max(step, 1e-9))), 1, kMostPoints);
    for (int i = 0; i <= count; ++i) {
        if (inside(area, PathPoint(path, length * i / count))) {
            return true;
        }
    }
    return false;
}

// The box of the size whose nearest side lies `distance` from the point p of the track on the
// side n.
WorldBox besideAt(WorldPoint p, WorldPoint n, double distance, const WorldSize& size) {
    const double halfW = size.width / 2.0;
    const double halfH = size.height / 2.0;
    // The box reaches halfW * |n.x| + halfH * |n.y| from its centre toward the track, for n of
    // length 1. With a size of 40 by 10, distance 5 and n = (0, 1), the centre lies 10 above p and
    // the box spans 5 to 15 above it.
    const double out = distance + halfW * std::abs(n.x) + halfH * std::abs(n.y);
    const double cx = p.x + n.x * out;
    const double cy = p.y + n.y * out;
    return {cx - halfW, cy - halfH, cx + halfW, cy + halfH};
}

// The order of the boxes is the order of preference, as PlaceLabels takes the first that fits:
// near rounds before far ones, then path by path from the middle outward, left side before right.
// Each path gives 3 * 5 * 2 = 30 boxes.
std::vector<WorldBox> candidates(const std::vector<TrackPath>& paths, double reach,
                                 const WorldSize& size) {
    std::vector<WorldBox> boxes;
    for (int round = 0; round < kRounds; ++round) {
        // With a reach of 8 and a height of 10 the rounds lie 13, 23 and 33 from the track's
        // centre line.
        const double distance = reach + size.height * (0.5 + round);
        for (const TrackPath& path : paths) {
            const double length = PathLength(path);
            for (const double t : kAlong) {
                const WorldPoint p = PathPoint(path, t * length);
                const WorldPoint d = PathDirection(path, t * length);
                for (const double side : {1.0, -1.0}) {
                    boxes.push_back(besideAt(p, {-d.y * side, d.x * side}, distance, size));
                }
            }
        }
    }
    return boxes;
}

} // namespace

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool BoxesOverlap(const WorldBox& a, const WorldBox& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Collects the named pieces with their strokes, indexes the strokes, then places the names one
// after another. A placed name is not moved again, so pieces met earlier, by layer and then in
// traversal order, have the first choice.
LabelPlacement PlaceLabels(const Layout& layout, const std::array<bool, kLayerCount>& layers,
                           const DisplaySwitches& display, double reach,
                           const std::function<WorldSize(const std::string&)>& measure,
                           const ViewState* zRange) {
    struct Piece {
        const TrackNode* node;
        std::vector<TrackPath> paths;
    };
    HeadingMemo headings;
    std::vector<Piece> pieces;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!layers[static_cast<size_t>(layer)]) {
            continue;
        }
        WalkTree(layout.LayerRoot[static_cast<size_t>(layer)], [&](TrackNode* n) {
            if (!n->isOpenEnd() && n->type) {
                std::vector<TrackPath> paths = PiecePaths(*n, display, headings, zRange);
                if (!paths.empty() && !n->type->name.empty()) {
                    pieces.push_back({n, std::move(paths)});
                }
            }
        });
    }
    LabelPlacement placement;
    if (pieces.empty()) {
        return placement;
    }
    // The cells are as large as a name is high and the track is wide, so that a lookup
    // meets few cells and few entries in each.
    const WorldSize typical = measure("0000");
    const double cell = std::max({typical.width, typical.height, 2.0 * reach, 1e-6});
    // Each stroke of the track by the cells its box touches.
    CellIndex trackIndex(cell);
    // These point into the paths held by pieces, so pieces must not change from here on. tracks
    // and trackBoxes run in step: one index serves both.
    std::vector<const TrackPath*> tracks;
    std::vector<WorldBox> trackBoxes;
    for (const Piece& piece : pieces) {
        for (const TrackPath& path : piece.paths) {
            trackBoxes.push_back(PathBox(path));
            trackIndex.add(trackBoxes.back(), tracks.size());
            tracks.push_back(&path);
        }
    }
    CellIndex labelIndex(cell);
    auto meetsLabel = [&](const WorldBox& box) {
        bool meets = false;
        labelIndex.forCells(box, [&](uint64_t k) {
            if (const std::vector<size_t>* items = labelIndex.at(k)) {
                for (const size_t i : *items) {
                    // forCells cannot be stopped early; once a hit is found, the test is merely
                    // skipped for the remaining entries.
                    meets = meets || BoxesOverlap(box, placement.labels[i].box);
                }
            }
        });
        return meets;
    };
    auto coversTrack = [&](const WorldBox& box) {
        // Widening the box by reach lets the test use the track's centre line instead of its full
        // width.
        const WorldBox near = Widened(box, reach);
        bool covers = false;
        trackIndex.forCells(near, [&](uint64_t k) {
            if (const std::vector<size_t>* items = trackIndex.at(k)) {
                for (const size_t i : *items) {
                    // The cheap comparison of boxes goes first and spares most strokes the walk
                    // along an arc.
                    covers = covers || (BoxesOverlap(near, trackBoxes[i]) &&
                                        pathMeets(*tracks[i], near, reach));
                }
            }
        });
        return covers;
    };
    for (const Piece& piece : pieces) {
        const std::string& text = piece.node->type->name;
        const std::vector<WorldBox> boxes = candidates(piece.paths, reach, measure(text));
        const WorldBox* chosen = nullptr;
        // The first pass wants a place clear of names and track; the second accepts one over the
        // track, but still none over another name.
        for (const bool clearOfTrack : {true, false}) {
            for (const WorldBox& box : boxes) {
                if (!meetsLabel(box) && (!clearOfTrack || !coversTrack(box))) {
                    // Points into boxes, which lasts until the end of this turn of the loop; the
                    // box is copied into the placement before that.
                    chosen = &box;
                    break;
                }
            }
            if (chosen) {
                break;
            }
        }
        if (!chosen) {
            ++placement.skipped;
            continue;
        }
        // Entered before the push_back, while size() is still the index that the new label is
        // about to get.
        labelIndex.add(*chosen, placement.labels.size());
        placement.labels.push_back({piece.node, text, *chosen});
    }
    return placement;
}
