// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/track_check.h"

#include "check/gap_search.h"
#include "check/keyed_lists.h"
#include "check/ordered_pairs.h"
#include "check/part_geometry.h"
#include "check/piece_outline.h"
#include "check/worker_team.h"
#include "check/worst_findings.h"
#include "model/model_context.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <numeric>
#include <span>
#include <thread>
#include <tuple>

namespace {

// Heights and grades read from a file carry rounding of their own.
constexpr double kSlack = 1e-6;
// Fewer nodes than this take a few milliseconds at the most on one thread.
constexpr size_t kNodesWorthThreads = 4096;
constexpr unsigned kMostWorkers = 12;

// Plain, as hypot's care for overflow is not needed within the coordinate limit.
double length2d(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

// The orders of the findings: worst first, and as they are listed when all of them are.
struct SteepWorse {
    bool operator()(const SteepStretch& a, const SteepStretch& b) const {
        return std::make_tuple(-std::fabs(a.grade), -std::fabs(a.rise), a.from, a.to) <
               std::make_tuple(-std::fabs(b.grade), -std::fabs(b.rise), b.from, b.to);
    }
};
bool steepListed(const SteepStretch& a, const SteepStretch& b) {
    return std::tie(a.from, a.to) < std::tie(b.from, b.to);
}

// Crossings and near passes by the height between them, then by how close they pass.
struct TightWorse {
    bool operator()(const TightPlace& a, const TightPlace& b) const {
        return std::tie(a.heightDifference, a.apart, a.first, a.second, a.x, a.y) <
               std::tie(b.heightDifference, b.apart, b.first, b.second, b.x, b.y);
    }
};
// By the pieces' numbers, and where one pair of pieces meets more than once, by position.
bool tightListed(const TightPlace& a, const TightPlace& b) {
    return std::tie(a.first, a.second, a.x, a.y, a.apart, a.heightDifference) <
           std::tie(b.first, b.second, b.x, b.y, b.apart, b.heightDifference);
}

// The narrowest gaps first, as those are the ends most likely meant to meet.
struct GapWorse {
    bool operator()(const NearMiss& a, const NearMiss& b) const {
        return std::tie(a.distance, a.angleError, a.end) <
               std::tie(b.distance, b.angleError, b.end);
    }
};
struct StepWorse {
    bool operator()(const NearMiss& a, const NearMiss& b) const {
        return std::make_tuple(-std::fabs(a.endZ - a.otherZ), a.end) <
               std::make_tuple(-std::fabs(b.endZ - b.otherZ), b.end);
    }
};
bool byEnd(const NearMiss& a, const NearMiss& b) {
    return a.end < b.end;
}

using SteepFindings = WorstFindings<SteepStretch, SteepWorse>;
using TightFindings = WorstFindings<TightPlace, TightWorse>;
using GapFindings = WorstFindings<NearMiss, GapWorse>;
using StepFindings = WorstFindings<NearMiss, StepWorse>;

// Every node that takes part, with the piece's nodes and the class of nodes that meet.
struct Graph {
    std::vector<const TrackNode*> nodes;
    std::vector<int32_t> numbers;
    std::vector<int> owner;
    std::vector<int> same;
    // Each node's class once every join and gap is known, for reading from several threads.
    std::vector<int> root;
    std::vector<int> openEnds;
    // How many nodes the walk took from node i on, itself among them. The walk takes a
    // node's followers in turn, each with all that hangs off it, so piece i's followers are
    // i + 1 and then each the one before it plus its count, up to i + subtree[i].
    std::vector<int> subtree;
    // Whether a node of the piece meets another node at a join or a gap.
    std::vector<uint8_t> pieceMeets;

    int find(int i) {
        while (same[i] != i) {
            same[i] = same[same[i]];
            i = same[i];
        }
        return i;
    }
    void unite(int a, int b) {
        for (const int node : {a, b}) {
            pieceMeets[node] = 1;
            if (owner[node] >= 0) {
                pieceMeets[owner[node]] = 1;
            }
        }
        same[find(a)] = find(b);
    }
    // The nodes of piece i: itself, then its followers.
    template <typename Visit> void pieceNodes(int i, Visit&& visit) const {
        visit(i);
        for (int follower = i + 1; follower < i + subtree[i]; follower += subtree[follower]) {
            visit(follower);
        }
    }
    // What the joins and gaps will fill in, once the walk is done.
    void prepareJoins() {
        const size_t count = nodes.size();
        subtree.assign(count, 1);
        for (size_t j = count; j-- > 0;) {
            if (owner[j] >= 0) {
                subtree[owner[j]] += subtree[j];
            }
        }
        same.resize(count);
        std::iota(same.begin(), same.end(), 0);
        pieceMeets.assign(count, 0);
    }
    void settle() {
        root.resize(same.size());
        for (size_t i = 0; i < same.size(); ++i) {
            root[i] = find(static_cast<int>(i));
        }
    }
};

// The nodes in the order of a walk of their own, which knows each node's piece as it goes.
void collect(const Layout& layout, Graph& graph) {
    graph.nodes.clear();
    graph.numbers.clear();
    graph.owner.clear();
    graph.openEnds.clear();
    // Numbers run up to the next one in practice, which makes a fair guess at the count.
    const size_t expected = static_cast<size_t>(std::max(0, layout.NextNodeNumber));
    graph.nodes.reserve(expected);
    graph.numbers.reserve(expected);
    graph.owner.reserve(expected);
    struct Pending {
        const TrackNode* node;
        int owner;
    };
    std::vector<Pending> pending;
    for (const TrackNode* root : layout.LayerRoot) {
        if (!root || root->isOpenEnd()) {
            continue;
        }
        pending.push_back({root, -1});
        while (!pending.empty()) {
            Pending at = pending.back();
            pending.pop_back();
            // Along a line the first follower is taken at once; the others wait their turn.
            while (at.node) {
                const int i = static_cast<int>(graph.nodes.size());
                const TrackNode* node = at.node;
                graph.nodes.push_back(node);
                graph.numbers.push_back(node->number);
                graph.owner.push_back(at.owner);
                if (node->isOpenEnd()) {
                    graph.openEnds.push_back(i);
                }
                const int ends = node->ends();
                for (int end = ends; end-- > 1;) {
                    if (node->next[end]) {
                        pending.push_back({node->next[end], i});
                    }
                }
                at = {ends > 0 ? node->next[0] : nullptr, i};
            }
        }
    }
}

// The stretches between fixed heights, as the heights were interpolated along them, and the
// branches whose first node is fixed at another height than their turnout.
void steepStretches(const Layout& layout, double maxGrade, SteepFindings& found) {
    std::vector<const TrackNode*> starts;
    for (const TrackNode* root : layout.LayerRoot) {
        if (root && !root->isOpenEnd()) {
            starts.push_back(root);
        }
    }
    while (!starts.empty()) {
        const TrackNode* start = starts.back();
        starts.pop_back();
        const TrackNode* node = start;
        while (node->ends() > 0 && node->next[0]) {
            for (int branch = 1; branch < node->ends(); ++branch) {
                if (const TrackNode* first = node->next[branch]) {
                    starts.push_back(first);
                    // A branch leaves at its piece's height and station, so a fixed height
                    // of its own there is a step.
                    const double rise = first->z - node->z;
                    if (first->fixedZ() && std::fabs(rise) > kSlack) {
                        found.add(
                            {node->number, first->number, std::copysign(INFINITY, rise), rise});
                    }
                }
            }
            node = node->next[0];
            if (node->fixedZ()) {
                break;
            }
        }
        if (node != start && node->fixedZ()) {
            const double run = node->station - start->station;
            const double rise = node->z - start->z;
            // Two fixed heights at one station make a step no train can climb.
            const double grade = run > 0.001                ? 100.0 * rise / run
                                 : std::fabs(rise) > kSlack ? std::copysign(INFINITY, rise)
                                                            : 0.0;
            if (std::fabs(grade) > maxGrade + kSlack) {
                found.add({start->number, node->number, grade, rise});
            }
            if (node->ends() > 0) {
                starts.push_back(node);
            }
        }
    }
}

// A part's box widened by half the gauge, and its heights.
struct Extent {
    double left, bottom, right, top;
    double low, high;
};

Extent extentOf(const OutlinePart& p, double margin) {
    Extent e{std::min(p.ax, p.bx), std::min(p.ay, p.by), std::max(p.ax, p.bx),
             std::max(p.ay, p.by), std::min(p.za, p.zb), std::max(p.za, p.zb)};
    if (p.arc) {
        const double ux[] = {1.0, 0.0, -1.0, 0.0};
        const double uy[] = {0.0, 1.0, 0.0, -1.0};
        for (int quarter = 0; quarter < 4; ++quarter) {
            if (OnArc(p, ux[quarter], uy[quarter])) {
                e.left = std::min(e.left, p.cx + p.r * ux[quarter]);
                e.right = std::max(e.right, p.cx + p.r * ux[quarter]);
                e.bottom = std::min(e.bottom, p.cy + p.r * uy[quarter]);
                e.top = std::max(e.top, p.cy + p.r * uy[quarter]);
            }
        }
    }
    e.left -= margin;
    e.bottom -= margin;
    e.right += margin;
    e.top += margin;
    return e;
}

// Boxes and heights rounded outwards to floats, so that the lists of the grid are compact; the
// rounding only lets a few more pairs through to the exact geometry.
float below(double v) {
    const float f = static_cast<float>(v);
    return f > v ? std::nextafter(f, -INFINITY) : f;
}

float above(double v) {
    const float f = static_cast<float>(v);
    return f < v ? std::nextafter(f, INFINITY) : f;
}

struct Box {
    float left, bottom, right, top;
    float low, high;
};

Box boxOf(const Extent& e) {
    return {below(e.left), below(e.bottom), above(e.right),
            above(e.top),  below(e.low),    above(e.high)};
}

struct Part {
    OutlinePart outline;
    Box box;
    int piece;
    // The piece's parts lie together: this one is the index'th of count.
    uint16_t index, count;
};

// What the sift of a band reads of a part, copied out so that the band's parts lie together.
struct BandPart {
    Box box;
    int piece;
    int column, row, lastColumn, lastRow;
    uint16_t index, count;
    const Part* part;
};

// The parts of a run of nodes, in the nodes' order.
struct PartRun {
    std::vector<Part> parts;
    std::vector<BandPart> placed;
    // The parts that reach into each band of the grid's rows.
    KeyedLists<BandPart> bands;
    // The run's pieces against the board.
    OffBoardFindings offBoard;
    NearEdgeFindings nearEdge;
};

// A uniform grid over the parts' boxes, with cells about as large as a part, so that most
// parts cover few of them and few parts share one.
struct Grid {
    double left = 0.0;
    double bottom = 0.0;
    double cell = 1.0;
    int columns = 1;
    int rows = 1;

    int column(double x) const { return clampedCell((x - left) / cell, columns); }
    int row(double y) const { return clampedCell((y - bottom) / cell, rows); }
    static int clampedCell(double at, int count) {
        return at >= count - 1 ? count - 1 : at > 0.0 ? static_cast<int>(at) : 0;
    }
};

// Where the nodes lie, and the distances from each to its followers, which size the grid of
// the parts before any outline is known.
struct Spread {
    double left = INFINITY;
    double bottom = INFINITY;
    double right = -INFINITY;
    double top = -INFINITY;
    double reach = 0.0;
    size_t links = 0;
};

Spread spreadOf(const Layout& layout) {
    Spread spread;
    std::vector<const TrackNode*> pending;
    for (const TrackNode* root : layout.LayerRoot) {
        if (root && !root->isOpenEnd()) {
            pending.push_back(root);
        }
    }
    while (!pending.empty()) {
        const TrackNode& node = *pending.back();
        pending.pop_back();
        spread.left = std::min(spread.left, node.x);
        spread.bottom = std::min(spread.bottom, node.y);
        spread.right = std::max(spread.right, node.x);
        spread.top = std::max(spread.top, node.y);
        for (int end = 0; end < node.ends(); ++end) {
            if (const TrackNode* follower = node.next[end]) {
                spread.reach += length2d(follower->x - node.x, follower->y - node.y);
                ++spread.links;
                pending.push_back(follower);
            }
        }
    }
    return spread;
}

// Parts are about as long as the distance from a node to its follower. A part that reaches
// beyond the nodes lands in the cells at the edge.
Grid gridOf(const Spread& spread, size_t nodes, double gauge) {
    Grid grid;
    if (nodes == 0) {
        return grid;
    }
    const double margin = gauge / 2.0;
    grid.left = spread.left - margin;
    grid.bottom = spread.bottom - margin;
    const double width = spread.right + margin - grid.left;
    const double height = spread.top + margin - grid.bottom;
    const double part = (spread.links > 0 ? spread.reach / spread.links : 0.0) + gauge;
    // Parts scattered far apart would ask for more cells than parts; larger ones serve as well.
    const double most = 4.0 * static_cast<double>(nodes);
    grid.cell = std::max({part, width / most, height / most, std::sqrt(width * height / most)});
    if (!(grid.cell > 0.0)) {
        grid.cell = 1.0;
    }
    grid.columns = Grid::clampedCell(width / grid.cell, static_cast<int>(most)) + 1;
    grid.rows = Grid::clampedCell(height / grid.cell, static_cast<int>(most)) + 1;
    return grid;
}

// Bands of rows, checked each on its own. A few for each worker, so that one dense corner of a
// layout does not keep the others waiting.
struct Bands {
    int count = 1;
    int rows = 1;

    int of(int row) const { return static_cast<int>(static_cast<int64_t>(row) * count / rows); }
    int firstRow(int band) const {
        return static_cast<int>((static_cast<int64_t>(band) * rows + count - 1) / count);
    }
};

// The outlines of a run of nodes, which are also measured against the board where there is one.
void outlineRun(const Graph& graph, size_t first, size_t last, double margin, const Grid& grid,
                const Bands& bands, const BoardCheck* board, PartRun& run) {
    std::vector<OutlinePart> outlines;
    run.parts.clear();
    run.parts.reserve(last - first + (last - first) / 4);
    for (size_t i = first; i < last; ++i) {
        outlines.clear();
        PieceOutline(*graph.nodes[i], outlines);
        if (board) {
            board->measure(*graph.nodes[i], outlines, run.offBoard, run.nearEdge);
        }
        for (size_t k = 0; k < outlines.size(); ++k) {
            run.parts.push_back({outlines[k], boxOf(extentOf(outlines[k], margin)),
                                 static_cast<int>(i), static_cast<uint16_t>(k),
                                 static_cast<uint16_t>(outlines.size())});
        }
    }
    run.placed.clear();
    for (const Part& part : run.parts) {
        const Box& box = part.box;
        run.placed.push_back({box, part.piece, grid.column(box.left), grid.row(box.bottom),
                              grid.column(box.right), grid.row(box.top), part.index, part.count,
                              &part});
    }
    ListByKey(run.bands, bands.count, [&](auto put) {
        for (const BandPart& part : run.placed) {
            for (int b = bands.of(part.row); b <= bands.of(part.lastRow); ++b) {
                put(b, part);
            }
        }
    });
}

// In the tree of pieces, two share a node only where one leaves an end of the other.
bool shareNode(const Graph& graph, int first, int second) {
    return graph.owner[first] == second || graph.owner[second] == first;
}

// Two pieces of one line either side of a piece shorter than the gauge come that close by
// design, as a join's short piece between two curves does; unless the short piece is a step.
bool acrossShortPiece(const Graph& graph, int first, int second, double gauge) {
    for (const auto& [a, b] : {std::pair{first, second}, std::pair{second, first}}) {
        const int middle = graph.owner[a];
        if (middle >= 0 && graph.owner[middle] == b) {
            const TrackNode& m = *graph.nodes[static_cast<size_t>(middle)];
            const TrackNode& end = *graph.nodes[static_cast<size_t>(a)];
            if (std::hypot(end.x - m.x, end.y - m.y) < gauge && !HeightStep(end.z, m.z)) {
                return true;
            }
        }
    }
    return false;
}

// Pieces whose nodes meet at a join or a gap run into each other by design, like those that
// share a node.
bool meetAtJoin(const Graph& graph, int first, int second) {
    if (!graph.pieceMeets[first] || !graph.pieceMeets[second]) {
        return false;
    }
    bool met = false;
    graph.pieceNodes(first, [&](int a) {
        graph.pieceNodes(second, [&](int b) { met = met || graph.root[a] == graph.root[b]; });
    });
    return met;
}

// A piece of a stack, by its number, as the findings name it.
struct StackMember {
    int32_t number;
    int piece;
};

// Pieces of one part each that lie on one another, as curves laid round one circle again and
// again do: each pair of them meets as any other, and so does each with another piece. A cell
// of a band holds one unit for each stack and one for each other part of it.
struct CellUnit {
    // A stack's first two parts in the cell's order, a lone part twice.
    const BandPart* first;
    const BandPart* second;
    // Its pieces in the cell's members, by number; a stack's parts coincide with `first`.
    size_t from, to;
    bool stack;
};

struct CellStacks {
    // Each part of one piece in the cell that may be stacked, by what makes it a stack.
    struct Keyed {
        uint64_t hash;
        uint32_t at;
    };
    std::vector<Keyed> keyed;
    // The stacks' stretches of `keyed`.
    std::vector<std::pair<size_t, size_t>> runs;
    // For each part of the cell, the first part of its stack, and for that one, its unit.
    std::vector<uint32_t> firstOfPart;
    std::vector<uint32_t> unitOfFirst;
    std::vector<CellUnit> units;
    std::vector<StackMember> members;
    // The units of each piece of the cell, and the pairs of units that hold a pair of pieces
    // sharing a node.
    std::vector<std::pair<int, uint32_t>> unitOfPiece;
    std::vector<std::pair<uint32_t, uint32_t>> sharing;
};

// A band's cells' parts, and the places of the pair of pieces in hand; on lines of the cache
// of its own, as bands beside each other are sifted at once.
struct alignas(64) BandPlaces {
    KeyedLists<const BandPart*> cells;
    std::vector<PartMeeting> meetings;
    std::vector<TightPlace> merged;
    CellStacks stacks;
};

struct Clearances {
    double gauge;
    double clearance;
};

bool boxesOverlap(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// Heights that differ by the clearance all along need no geometry.
bool clearInHeight(const Box& a, const Box& b, double clearance) {
    return double{a.low} - b.high >= clearance - kSlack ||
           double{b.low} - a.high >= clearance - kSlack;
}

// The places of two pieces are merged into findings all at once, when the first pair of their
// parts whose boxes overlap is met; `first` is the part of the piece that comes first.
bool firstPairOfPieces(const BandPart& first, const BandPart& second) {
    const Part* a = first.part - first.index;
    const Part* b = second.part - second.index;
    for (int k = 0; k < first.index; ++k) {
        for (int l = 0; l < second.count; ++l) {
            if (boxesOverlap(a[k].box, b[l].box)) {
                return false;
            }
        }
    }
    for (int l = 0; l < second.index; ++l) {
        if (boxesOverlap(first.box, b[l].box)) {
            return false;
        }
    }
    return true;
}

// The places where two parts meet with less height between them than the clearance.
void partMeetings(const OutlinePart& a, const OutlinePart& b, Clearances limits,
                  std::vector<PartMeeting>& meetings) {
    const PartMeetings met = MeetParts(a, b, limits.gauge);
    for (int m = 0; m < met.count; ++m) {
        if (met.at[m].heightDifference < limits.clearance - kSlack) {
            meetings.push_back(met.at[m]);
        }
    }
}

// Where two pieces cross or pass too close, into band.merged without their numbers; the strokes
// of one turnout meet another piece at nearly one place, which makes one place.
bool placesOfPieces(const BandPart& first, const BandPart& second, Clearances limits,
                    BandPlaces& band) {
    std::vector<PartMeeting>& meetings = band.meetings;
    meetings.clear();
    band.merged.clear();
    if (first.count == 1 && second.count == 1) {
        partMeetings(first.part->outline, second.part->outline, limits, meetings);
    } else {
        const Part* a = first.part - first.index;
        const Part* b = second.part - second.index;
        for (int k = 0; k < first.count; ++k) {
            for (int l = 0; l < second.count; ++l) {
                if (boxesOverlap(a[k].box, b[l].box) &&
                    !clearInHeight(a[k].box, b[l].box, limits.clearance)) {
                    partMeetings(a[k].outline, b[l].outline, limits, meetings);
                }
            }
        }
    }
    if (meetings.empty()) {
        return false;
    }
    std::sort(meetings.begin(), meetings.end(), [](const PartMeeting& p, const PartMeeting& q) {
        return std::tie(p.x, p.y) < std::tie(q.x, q.y);
    });
    std::vector<TightPlace>& merged = band.merged;
    for (const PartMeeting& m : meetings) {
        bool joined = false;
        for (size_t k = merged.size(); k-- > 0;) {
            TightPlace& seen = merged[k];
            if (length2d(seen.x - m.x, seen.y - m.y) < limits.gauge) {
                seen.heightDifference = std::min(seen.heightDifference, m.heightDifference);
                seen.apart = std::min(seen.apart, m.apart);
                joined = true;
                break;
            }
        }
        if (!joined) {
            merged.push_back({0, 0, m.x, m.y, m.apart, m.heightDifference});
        }
    }
    return true;
}

void meetPieces(const BandPart& first, const BandPart& second, const Graph& graph,
                Clearances limits, BandPlaces& band, TightFindings& found) {
    if (shareNode(graph, first.piece, second.piece) ||
        acrossShortPiece(graph, first.piece, second.piece, limits.gauge) ||
        !placesOfPieces(first, second, limits, band) ||
        meetAtJoin(graph, first.piece, second.piece)) {
        return;
    }
    const auto [one, other] = std::minmax(graph.numbers[first.piece], graph.numbers[second.piece]);
    for (TightPlace place : band.merged) {
        place.first = one;
        place.second = other;
        found.add(place);
    }
}

// The band's cells listed, each with the parts that reach into it in their order, so that a
// pair's first part is the one that comes first in the layout.
void listCells(const std::vector<PartRun>& runs, int band, const Bands& bands, const Grid& grid,
               BandPlaces& sifted) {
    const int firstRow = bands.firstRow(band);
    const int endRow = bands.firstRow(band + 1);
    const int columns = grid.columns;
    const size_t cells = static_cast<size_t>(endRow - firstRow) * columns;
    ListByKey(sifted.cells, cells, [&](auto put) {
        for (const PartRun& run : runs) {
            for (const BandPart& part : run.bands.of(band)) {
                for (int row = std::max(part.row, firstRow);
                     row <= std::min(part.lastRow, endRow - 1); ++row) {
                    for (int column = part.column; column <= part.lastColumn; ++column) {
                        put((row - firstRow) * static_cast<size_t>(columns) + column, &part);
                    }
                }
            }
        }
    });
}

// Whether a pair of parts of the cell at (column, row) is looked at there: both cover the cell,
// so it is the first they share where it is the first column and the first row of one of
// them; only that one counts.
bool dueHere(const BandPart& na, const BandPart& nb, int column, int row, Clearances limits) {
    if (na.piece == nb.piece || !boxesOverlap(na.box, nb.box)) {
        return false;
    }
    if ((na.column != column && nb.column != column) || (na.row != row && nb.row != row)) {
        return false;
    }
    const bool single = na.count == 1 && nb.count == 1;
    return single ? !clearInHeight(na.box, nb.box, limits.clearance) : firstPairOfPieces(na, nb);
}

// So many pieces on one another are worked out once for every pair; fewer, as a layout may
// have where a piece was laid twice, are worked out pair by pair as any others.
constexpr size_t kStackWorthCounting = 16;
constexpr uint32_t kNoStack = UINT32_MAX;

// Parts coincide, for a stack, where their lines lie within a micrometre and their boxes cover
// the same cells. Curves laid round a circle come back a little off where they were, as their
// angle is rounded, which a stack of a million curves adds up to a hundredth of a millimetre.
constexpr double kStackPrecision = 1e-3;
using StackKey = std::array<int64_t, 15>;

int64_t stackUnits(double v) {
    const double units = std::round(v / kStackPrecision);
    // Far beyond any layout all positions are one, as in the gap search.
    constexpr double kReach = 1e15;
    return std::isnan(units) ? 0 : static_cast<int64_t>(std::clamp(units, -kReach, kReach));
}

StackKey stackKey(const BandPart& p) {
    const OutlinePart& o = p.part->outline;
    const double shape[] = {o.ax, o.ay, o.bx, o.by, o.cx, o.cy, o.r, o.sweep, o.za, o.zb};
    StackKey key{};
    key[0] = o.arc ? 1 : 0;
    for (size_t k = 0; k < std::size(shape); ++k) {
        key[1 + k] = stackUnits(shape[k]);
    }
    key[11] = p.column;
    key[12] = p.row;
    key[13] = p.lastColumn;
    key[14] = p.lastRow;
    return key;
}

uint64_t hashOf(const StackKey& key) {
    uint64_t hash = 0xCBF29CE484222325ULL;
    for (const int64_t v : key) {
        hash = (hash ^ static_cast<uint64_t>(v)) * 0x100000001B3ULL;
        hash ^= hash >> 29;
    }
    return hash;
}

// The units of a crowded cell, in the order of their first parts: a stack for each set of at
// least kStackWorthCounting parts that coincide, one unit for each other part. False where no
// stack is that large.
bool formUnits(std::span<const BandPart* const> cell, const Graph& graph, CellStacks& st) {
    // By a hash of the key, so that a crowded cell's list stays small; a set of parts that
    // share the hash is a stack when all of them share the key.
    st.keyed.clear();
    for (uint32_t k = 0; k < cell.size(); ++k) {
        const BandPart& p = *cell[k];
        // The pieces of a join are left to the pairs of their own, which know them.
        if (p.count == 1 && !graph.pieceMeets[p.piece]) {
            st.keyed.push_back({hashOf(stackKey(p)), k});
        }
    }
    std::sort(st.keyed.begin(), st.keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(a.hash, a.at) < std::tie(b.hash, b.at);
    });
    // Each stacked part is marked with the first part of its stack.
    st.runs.clear();
    st.firstOfPart.assign(cell.size(), kNoStack);
    for (size_t run = 0, end = 0; run < st.keyed.size(); run = end) {
        for (end = run + 1; end < st.keyed.size() && st.keyed[end].hash == st.keyed[run].hash;
             ++end) {
        }
        if (end - run < kStackWorthCounting) {
            continue;
        }
        const StackKey key = stackKey(*cell[st.keyed[run].at]);
        bool same = true;
        for (size_t k = run + 1; k < end && same; ++k) {
            same = stackKey(*cell[st.keyed[k].at]) == key;
        }
        // Parts whose keys differ but whose hashes do not are left to be met pair by pair.
        if (same) {
            st.runs.push_back({run, end});
            for (size_t k = run; k < end; ++k) {
                st.firstOfPart[st.keyed[k].at] = st.keyed[run].at;
            }
        }
    }
    if (st.runs.empty()) {
        return false;
    }
    st.units.clear();
    st.members.clear();
    st.unitOfFirst.resize(cell.size());
    for (uint32_t k = 0; k < cell.size(); ++k) {
        const BandPart& p = *cell[k];
        if (st.firstOfPart[k] == kNoStack) {
            st.units.push_back({&p, &p, st.members.size(), st.members.size() + 1, false});
            st.members.push_back({graph.numbers[p.piece], p.piece});
        } else if (st.firstOfPart[k] == k) {
            st.unitOfFirst[k] = static_cast<uint32_t>(st.units.size());
            st.units.push_back({&p, nullptr, 0, 0, true});
        }
    }
    for (const auto& [run, end] : st.runs) {
        CellUnit& unit = st.units[st.unitOfFirst[st.keyed[run].at]];
        unit.second = cell[st.keyed[run + 1].at];
        unit.from = st.members.size();
        for (size_t k = run; k < end; ++k) {
            const BandPart& p = *cell[st.keyed[k].at];
            st.members.push_back({graph.numbers[p.piece], p.piece});
        }
        unit.to = st.members.size();
        std::sort(st.members.begin() + static_cast<ptrdiff_t>(unit.from), st.members.end(),
                  [](const StackMember& a, const StackMember& b) { return a.number < b.number; });
    }
    // The pairs of units that a pair of pieces sharing a node falls in, where one is a stack:
    // those pairs of pieces are no findings. A piece of several parts is in several units.
    st.unitOfPiece.clear();
    for (uint32_t u = 0; u < st.units.size(); ++u) {
        for (size_t m = st.units[u].from; m < st.units[u].to; ++m) {
            st.unitOfPiece.push_back({st.members[m].piece, u});
        }
    }
    std::sort(st.unitOfPiece.begin(), st.unitOfPiece.end());
    st.sharing.clear();
    for (const auto& [piece, u] : st.unitOfPiece) {
        const int owner = graph.owner[piece];
        const auto found =
            std::equal_range(st.unitOfPiece.begin(), st.unitOfPiece.end(), std::pair{owner, 0u},
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto at = found.first; at != found.second; ++at) {
            if (st.units[u].stack || st.units[at->second].stack) {
                st.sharing.push_back(std::minmax(u, at->second));
            }
        }
    }
    std::sort(st.sharing.begin(), st.sharing.end());
    return true;
}

// The pairs of a crowded cell whose parts are stacked: each pair of units is worked out once
// with its first parts, which stand for all of the unit's, and its pairs of pieces are offered
// to the findings in the order that the findings keep them, the lower numbers first, for as
// long as the findings keep them; the others are counted.
void siftUnits(int column, int row, const Graph& graph, Clearances limits, BandPlaces& sifted,
               TightFindings& found) {
    const CellStacks& st = sifted.stacks;
    for (size_t u = 0; u < st.units.size(); ++u) {
        const CellUnit& a = st.units[u];
        for (size_t v = a.stack ? u : u + 1; v < st.units.size(); ++v) {
            const CellUnit& b = st.units[v];
            const bool same = u == v;
            if (!a.stack && !b.stack) {
                if (dueHere(*a.first, *b.first, column, row, limits)) {
                    meetPieces(*a.first, *b.first, graph, limits, sifted, found);
                }
                continue;
            }
            const BandPart& na = *a.first;
            const BandPart& nb = same ? *a.second : *b.first;
            if (!dueHere(na, nb, column, row, limits) || !placesOfPieces(na, nb, limits, sifted)) {
                continue;
            }
            const size_t k = a.to - a.from;
            const size_t l = b.to - b.from;
            const auto shared =
                std::equal_range(st.sharing.begin(), st.sharing.end(),
                                 std::pair{static_cast<uint32_t>(u), static_cast<uint32_t>(v)});
            const size_t pairs = (same ? k * (k - 1) / 2 : k * l) -
                                 static_cast<size_t>(shared.second - shared.first);
            const std::span<const StackMember> first(st.members.data() + a.from, k);
            const std::span<const StackMember> second(st.members.data() + b.from, l);
            for (const TightPlace& place : sifted.merged) {
                size_t offered = 0;
                VisitPairsInOrder(first, second, same,
                                  [&](const StackMember& lower, const StackMember& higher) {
                                      if (shareNode(graph, lower.piece, higher.piece)) {
                                          return true;
                                      }
                                      ++offered;
                                      TightPlace met = place;
                                      met.first = lower.number;
                                      met.second = higher.number;
                                      return found.add(met);
                                  });
                found.countMore(pairs - offered);
            }
        }
    }
}

// The band's cells, each pair of parts looked at in the first cell the two share.
void siftBand(int band, const Bands& bands, const Grid& grid, const Graph& graph, Clearances limits,
              BandPlaces& sifted, TightFindings& found) {
    const int firstRow = bands.firstRow(band);
    const int endRow = bands.firstRow(band + 1);
    const int columns = grid.columns;
    const size_t cells = static_cast<size_t>(endRow - firstRow) * columns;
    const KeyedLists<const BandPart*>& listed = sifted.cells;
    for (size_t c = 0; c < cells; ++c) {
        const int row = firstRow + static_cast<int>(c / columns);
        const int column = static_cast<int>(c % columns);
        const std::span<const BandPart* const> cell = listed.of(c);
        if (cell.size() >= 2 * kStackWorthCounting && formUnits(cell, graph, sifted.stacks)) {
            siftUnits(column, row, graph, limits, sifted, found);
            continue;
        }
        for (size_t i = 0; i < cell.size(); ++i) {
            for (size_t j = i + 1; j < cell.size(); ++j) {
                if (dueHere(*cell[i], *cell[j], column, row, limits)) {
                    meetPieces(*cell[i], *cell[j], graph, limits, sifted, found);
                }
            }
        }
    }
}

std::string length(double mm, bool inch) {
    return std::string(FormatLength(mm, 1, inch)) + (inch ? " in" : " mm");
}

bool worthThreads(const Layout& layout) {
    return layout.NextNodeNumber >= static_cast<int>(kNodesWorthThreads);
}

// The findings of the open ends, kept while the check runs.
struct EndFindings {
    GapFindings gaps;
    StepFindings steps;
};

// The open ends' meetings, and the class of every node once they are joined. A join whose two
// ends lie at different heights is a step in the track rather than a place where it closes.
void joinGaps(Graph& graph, const std::vector<GapFound>& nearest, const JoinTolerance& tolerance,
              EndFindings& found, std::vector<NearMiss>& joins) {
    const std::vector<int>& ends = graph.openEnds;
    joins.clear();
    for (size_t k = 0; k < ends.size(); ++k) {
        const GapFound& near = nearest[k];
        if (near.other < 0) {
            continue;
        }
        const TrackNode& end = *graph.nodes[ends[k]];
        const TrackNode& other = *graph.nodes[near.other];
        const NearMiss miss{end.number,
                            other.number,
                            near.distance,
                            near.angle,
                            end.z,
                            other.z,
                            end.fixedZ() && other.fixedZ()};
        if (near.distance > tolerance.distance + kSlack || near.angle > tolerance.angle + kSlack) {
            found.gaps.add(miss);
        } else if (HeightStep(end.z, other.z)) {
            found.steps.add(miss);
        } else {
            joins.push_back(miss);
        }
        graph.unite(ends[k], near.other);
    }
    std::sort(joins.begin(), joins.end(), byEnd);
    graph.settle();
}

} // namespace

unsigned CheckWorkers() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

struct CheckWorkspace::Memory {
    Graph graph;
    std::vector<PartRun> runs;
    GapIndex gapCells;
    std::vector<GapFound> nearest;
    std::vector<BandPlaces> bands;
    // The findings of the bands, one set for each band under way at once, so that their memory
    // is that of the limit for each worker however many bands and findings there are; each on
    // lines of the cache of its own.
    struct alignas(64) BandFindings {
        TightFindings findings;
    };
    std::vector<BandFindings> tight;
    std::vector<TightFindings*> idleTight;
    std::mutex idleLock;
};

namespace {

// One of the idle sets of findings, taken for a band and given back after it.
class IdleFindings {
public:
    explicit IdleFindings(CheckWorkspace::Memory& memory)
        : findings(take(memory)), memory_(memory) {}
    // The set goes back where it came from, which has room for it.
    ~IdleFindings() {
        const std::lock_guard lock(memory_.idleLock);
        memory_.idleTight.push_back(&findings);
    }
    IdleFindings(const IdleFindings&) = delete;
    IdleFindings& operator=(const IdleFindings&) = delete;

    TightFindings& findings;

private:
    static TightFindings& take(CheckWorkspace::Memory& memory) {
        const std::lock_guard lock(memory.idleLock);
        TightFindings& found = *memory.idleTight.back();
        memory.idleTight.pop_back();
        return found;
    }

    CheckWorkspace::Memory& memory_;
};

} // namespace

CheckWorkspace::CheckWorkspace(unsigned workers)
    : team_(std::make_unique<WorkerTeam>(workers > 0 ? workers : CheckWorkers())),
      memory_(std::make_unique<Memory>()) {}

CheckWorkspace::~CheckWorkspace() = default;

void CheckWorkspace::releaseMemory() {
    Memory& memory = *memory_;
    memory.graph = Graph();
    memory.runs = {};
    memory.gapCells = GapIndex();
    memory.nearest = {};
    memory.bands = {};
    memory.tight = {};
    memory.idleTight = {};
}

CheckReport CheckTrack(const ModelContext& state, const CheckLimits& limits, unsigned workers,
                       const BoardLimits& board) {
    CheckWorkspace workspace(worthThreads(state.layout) ? workers : 1);
    return CheckTrack(state, limits, workspace, board);
}

CheckReport CheckTrack(const ModelContext& state, const CheckLimits& limits,
                       CheckWorkspace& workspace, const BoardLimits& board) {
    WorkerTeam alone(1);
    WorkerTeam& team = worthThreads(state.layout) ? workspace.team() : alone;
    CheckWorkspace::Memory& memory = workspace.memory();
    CheckReport report;
    const double gauge = state.library.TrackGauge;
    report.maxGrade = limits.maxGrade;
    report.tolerance = limits.tolerance;
    report.clearance = limits.clearance < 0.0 ? 4.0 * gauge : limits.clearance;
    const size_t most = limits.maxFindings;

    // The walk that numbers the nodes, beside the grades and where the nodes lie.
    Graph& graph = memory.graph;
    Spread spread;
    SteepFindings steep;
    steep.reset(most);
    team.run(3, [&](size_t task) {
        if (task == 0) {
            collect(state.layout, graph);
        } else if (task == 1) {
            steepStretches(state.layout, report.maxGrade, steep);
        } else {
            spread = spreadOf(state.layout);
        }
    });

    // The outlines, listed by the bands of the grid and measured against the board, and the
    // cells of the nodes, run by run; then the nodes are grouped by their cells for the open
    // ends to look around them. On one thread the cells of a million nodes took longer than
    // all the outlines on a dozen, and the board far longer for pieces off it.
    const size_t nodes = graph.nodes.size();
    const Grid grid = gridOf(spread, nodes, gauge);
    const int bandCount = team.size() == 1 ? 1 : 6 * static_cast<int>(team.size());
    const Bands bands{std::min(grid.rows, bandCount), grid.rows};
    std::vector<PartRun>& runs = memory.runs;
    runs.resize(team.size() == 1 ? 1 : 4 * team.size());
    GapIndex& gapCells = memory.gapCells;
    gapCells.reset(nodes);
    const BoardCheck boardCheck(board);
    for (PartRun& run : runs) {
        run.offBoard.reset(most);
        run.nearEdge.reset(most);
    }
    team.run(1 + runs.size(), [&](size_t task) {
        if (task == 0) {
            graph.prepareJoins();
        } else {
            const size_t r = task - 1;
            const size_t first = nodes * r / runs.size();
            const size_t last = nodes * (r + 1) / runs.size();
            for (size_t i = first; i < last; ++i) {
                gapCells.set(i, *graph.nodes[i], graph.owner[i]);
            }
            outlineRun(graph, first, last, gauge / 2.0, grid, bands,
                       boardCheck.any() ? &boardCheck : nullptr, runs[r]);
        }
    });
    gapCells.group();

    // The open ends look around them, and the last search to finish joins them, while the
    // bands list their cells; pieces that meet at a join run into each other by design, so
    // the bands are sifted once every join is known. A join that fails leaves the sifts
    // nothing to do, and the team throws.
    const std::vector<int>& ends = graph.openEnds;
    std::vector<GapFound>& nearest = memory.nearest;
    nearest.assign(ends.size(), {});
    const size_t searches = team.size();
    std::atomic<size_t> searching{searches};
    EndFindings endFound;
    endFound.gaps.reset(most);
    endFound.steps.reset(most);
    enum Joining { kJoining, kJoined, kFailed };
    std::atomic<int> joining{kJoining};
    std::vector<BandPlaces>& places = memory.bands;
    places.resize(bands.count);
    memory.tight.resize(team.size());
    memory.idleTight.clear();
    for (CheckWorkspace::Memory::BandFindings& found : memory.tight) {
        found.findings.reset(most);
        memory.idleTight.push_back(&found.findings);
    }
    // The most crowded bands first, so that none of them is left to the end on its own.
    std::vector<std::pair<size_t, int>> crowded(bands.count);
    for (int b = 0; b < bands.count; ++b) {
        crowded[b] = {0, b};
        for (const PartRun& run : runs) {
            crowded[b].first += run.bands.of(b).size();
        }
    }
    std::sort(crowded.begin(), crowded.end(), std::greater<>());
    team.run(searches + bands.count, [&](size_t task) {
        if (task < searches) {
            for (size_t k = ends.size() * task / searches; k < ends.size() * (task + 1) / searches;
                 ++k) {
                nearest[k] = gapCells.nearest(*graph.nodes[ends[k]], ends[k]);
            }
            if (searching.fetch_sub(1) == 1) {
                try {
                    joinGaps(graph, nearest, report.tolerance, endFound, report.joins);
                    joining = kJoined;
                } catch (...) {
                    joining = kFailed;
                    joining.notify_all();
                    throw;
                }
                joining.notify_all();
            }
            return;
        }
        const int b = crowded[task - searches].second;
        listCells(runs, b, bands, grid, places[b]);
        joining.wait(kJoining);
        if (joining != kJoined) {
            return;
        }
        const IdleFindings found(memory);
        siftBand(b, bands, grid, graph, {gauge, report.clearance}, places[b], found.findings);
    });

    TightFindings tight;
    tight.reset(most);
    OffBoardFindings offBoard;
    offBoard.reset(most);
    NearEdgeFindings nearEdge;
    nearEdge.reset(most);
    for (const PartRun& run : runs) {
        offBoard.merge(run.offBoard);
        nearEdge.merge(run.nearEdge);
    }
    for (const CheckWorkspace::Memory::BandFindings& found : memory.tight) {
        tight.merge(found.findings);
    }
    report.found = {steep.found(),          tight.found(),    endFound.gaps.found(),
                    endFound.steps.found(), offBoard.found(), nearEdge.found()};
    report.steep = steep.take(steepListed);
    report.tight = tight.take(tightListed);
    report.gaps = endFound.gaps.take(byEnd);
    report.steps = endFound.steps.take(byEnd);
    report.offBoard = offBoard.take(BoardListed);
    report.nearEdge = nearEdge.take(BoardListed);
    return report;
}

namespace {

// A count with its thousands grouped, as it may run to millions.
std::string grouped(size_t count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0) {
            text += ',';
        }
        text += digits[k];
    }
    return text;
}

// The line that says how many of a kind were found beyond those listed.
void addMore(std::vector<CheckLine>& lines, size_t found, size_t listed, const char* one,
             const char* many) {
    if (found > listed) {
        const size_t more = found - listed;
        lines.push_back({FormatText("and %s more %s, not listed", grouped(more).c_str(),
                                    more == 1 ? one : many),
                         0});
    }
}

std::string pieceText(const BoardPlace& b) {
    return b.to > 0 ? FormatText("node %d to node %d", b.from, b.to)
                    : FormatText("node %d", b.from);
}

const char* limitText(BoardLimit limit) {
    switch (limit) {
    case BoardLimit::Edge:
        return "the board's edge";
    case BoardLimit::Opening:
        return "an opening's edge";
    case BoardLimit::Wall:
        return "a room wall";
    }
    return "";
}

} // namespace

std::vector<CheckLine> CheckLines(const CheckReport& report, bool inch) {
    std::vector<CheckLine> lines;
    for (const SteepStretch& s : report.steep) {
        lines.push_back({std::isinf(s.grade)
                             ? FormatText("Too steep: a step of %s from node %d to node %d",
                                          length(std::fabs(s.rise), inch).c_str(), s.from, s.to)
                             : FormatText("Too steep: %s %% from node %d to node %d",
                                          FormatNumber(std::fabs(s.grade), 1), s.from, s.to),
                         s.from});
    }
    addMore(lines, report.found.steep, report.steep.size(), "too steep", "too steep");
    for (const TightPlace& t : report.tight) {
        const std::string at =
            std::string(FormatLength(t.x, 1, inch)) + " " + FormatLength(t.y, 1, inch);
        if (t.apart == 0.0) {
            lines.push_back(
                {FormatText("Too low: node %d crosses node %d at %s, %s apart in height", t.first,
                            t.second, at.c_str(), length(t.heightDifference, inch).c_str()),
                 t.first});
        } else {
            lines.push_back(
                {FormatText("Too close: node %d passes node %d at %s, %s apart, %s in height",
                            t.first, t.second, at.c_str(), length(t.apart, inch).c_str(),
                            length(t.heightDifference, inch).c_str()),
                 t.first});
        }
    }
    addMore(lines, report.found.tight, report.tight.size(), "too low or close", "too low or close");
    for (const NearMiss& g : report.gaps) {
        lines.push_back(
            {FormatText("Gap: node %d (z %s) misses node %d (z %s) by %s and %s\xC2\xB0; Join can "
                        "close it",
                        g.end, FormatLength(g.endZ, 1, inch), g.other,
                        FormatLength(g.otherZ, 1, inch), length(g.distance, inch).c_str(),
                        FormatNumber(g.angleError, 2)),
             g.end});
    }
    addMore(lines, report.found.gaps, report.gaps.size(), "gap", "gaps");
    for (const NearMiss& h : report.steps) {
        lines.push_back({FormatText("Height step: %s where node %d meets node %d%s",
                                    length(std::fabs(h.endZ - h.otherZ), inch).c_str(), h.end,
                                    h.other, h.bothFixed ? ", both at fixed heights" : ""),
                         h.end});
    }
    addMore(lines, report.found.steps, report.steps.size(), "height step", "height steps");
    for (const BoardPlace& b : report.offBoard) {
        const std::string piece = pieceText(b);
        lines.push_back({b.limit == BoardLimit::Wall
                             ? FormatText("Off the board: %s runs into a room wall", piece.c_str())
                             : FormatText("Off the board: %s reaches %s %s", piece.c_str(),
                                          length(b.distance, inch).c_str(),
                                          b.limit == BoardLimit::Edge ? "past the board's edge"
                                                                      : "into an opening"),
                         b.from});
    }
    addMore(lines, report.found.offBoard, report.offBoard.size(), "off the board", "off the board");
    for (const BoardPlace& b : report.nearEdge) {
        lines.push_back({FormatText("Near the edge: %s passes %s from %s", pieceText(b).c_str(),
                                    length(b.distance, inch).c_str(), limitText(b.limit)),
                         b.from});
    }
    addMore(lines, report.found.nearEdge, report.nearEdge.size(), "near the edge", "near the edge");
    return lines;
}

std::string CheckSummary(const CheckReport& report) {
    const CheckCounts& found = report.found;
    const size_t problems = found.total();
    const size_t joins = report.joins.size();
    // A join with a step in it meets a node without closing the track.
    std::string joined = joins > 0         ? FormatText("%zu %s the track", joins,
                                                joins == 1 ? "join closes" : "joins close")
                         : found.steps > 0 ? "no join closes the track"
                                           : "no open end meets another node";
    // Those that meet only within the play of sectional track.
    const auto loose = static_cast<size_t>(
        std::count_if(report.joins.begin(), report.joins.end(), [](const NearMiss& j) {
            return j.distance > kJoinDistance + kSlack || j.angleError > kJoinAngle + kSlack;
        }));
    if (loose > 0) {
        joined += joins == 1 ? " within the tolerance"
                             : FormatText(", %zu of them within the tolerance", loose);
    }
    if (problems == 0) {
        return FormatText("No problems found; %s.", joined.c_str());
    }
    // The kinds that most layouts never have are named only where found.
    std::string steps = found.steps == 0
                            ? ""
                            : FormatText(", %zu %s", found.steps,
                                         found.steps == 1 ? "height step" : "height steps");
    if (found.offBoard > 0) {
        steps += FormatText(", %zu off the board", found.offBoard);
    }
    if (found.nearEdge > 0) {
        steps += FormatText(", %zu near the edge", found.nearEdge);
    }
    return FormatText("%zu %s found (%zu too steep, %zu too low or close, %zu %s%s); %s.", problems,
                      problems == 1 ? "problem" : "problems", found.steep, found.tight, found.gaps,
                      found.gaps == 1 ? "gap" : "gaps", steps.c_str(), joined.c_str());
}
