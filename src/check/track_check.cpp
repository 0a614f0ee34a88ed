// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/track_check.h"

#include "check/gap_search.h"
#include "check/keyed_lists.h"
#include "check/part_geometry.h"
#include "check/piece_outline.h"
#include "check/worker_team.h"
#include "model/model_context.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <span>
#include <thread>
#include <tuple>

namespace {

constexpr double kJoinDistance = 0.1;
constexpr double kJoinAngle = 0.05;
// Heights and grades read from a file carry rounding of their own.
constexpr double kSlack = 1e-6;
// Fewer nodes than this take a few milliseconds at the most on one thread.
constexpr size_t kNodesWorthThreads = 4096;
constexpr unsigned kMostWorkers = 12;

// Plain, as hypot's care for overflow is not needed within the coordinate limit.
double length2d(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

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
            const Pending at = pending.back();
            pending.pop_back();
            const int i = static_cast<int>(graph.nodes.size());
            graph.nodes.push_back(at.node);
            graph.numbers.push_back(at.node->number);
            graph.owner.push_back(at.owner);
            if (at.node->isOpenEnd()) {
                graph.openEnds.push_back(i);
            }
            for (int end = at.node->ends(); end-- > 0;) {
                if (at.node->next[end]) {
                    pending.push_back({at.node->next[end], i});
                }
            }
        }
    }
}

// The stretches between fixed heights, as the heights were interpolated along them.
void steepStretches(const Layout& layout, double maxGrade, std::vector<SteepStretch>& found) {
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
                if (node->next[branch]) {
                    starts.push_back(node->next[branch]);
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
                found.push_back({start->number, node->number, grade, rise});
            }
            if (node->ends() > 0) {
                starts.push_back(node);
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const SteepStretch& a, const SteepStretch& b) { return a.from < b.from; });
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
};

// What the sift of a band reads of a part, copied out so that the band's parts lie together.
struct BandPart {
    Box box;
    int piece;
    int column, row, lastColumn, lastRow;
    const OutlinePart* outline;
};

// The parts of a run of nodes, in the nodes' order.
struct PartRun {
    std::vector<Part> parts;
    std::vector<BandPart> placed;
    // The parts that reach into each band of the grid's rows.
    KeyedLists<BandPart> bands;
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

void outlineRun(const Graph& graph, size_t first, size_t last, double margin, const Grid& grid,
                const Bands& bands, PartRun& run, GapIndex& gaps) {
    std::vector<OutlinePart> outlines;
    run.parts.clear();
    run.parts.reserve(last - first + (last - first) / 4);
    for (size_t i = first; i < last; ++i) {
        gaps.set(i, *graph.nodes[i], graph.owner[i]);
        outlines.clear();
        PieceOutline(*graph.nodes[i], outlines);
        for (const OutlinePart& outline : outlines) {
            run.parts.push_back({outline, boxOf(extentOf(outline, margin)), static_cast<int>(i)});
        }
    }
    run.placed.clear();
    for (const Part& part : run.parts) {
        const Box& box = part.box;
        run.placed.push_back({box, part.piece, grid.column(box.left), grid.row(box.bottom),
                              grid.column(box.right), grid.row(box.top), &part.outline});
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

// A place found for a pair of pieces, named by their indices while their band is sifted and by
// their numbers from then on.
struct Place {
    std::pair<int, int> pieces;
    PartMeeting meeting;
    // The pieces' indices, for the test of joins once every gap is known.
    std::pair<int, int> indices;
};

// Ranges of the pieces' numbers, each listed on its own, as findings of pieces that come first
// in different ranges never merge.
struct Ranges {
    int count = 1;
    // Above every number in practice; a larger one goes to the last range.
    int64_t numbers = 1;

    int of(int number) const {
        return static_cast<int>(
            std::clamp<int64_t>(int64_t{number} * count / numbers, 0, count - 1));
    }
};

// A band's places, listed by the ranges of their first pieces, and its cells' parts.
struct BandPlaces {
    KeyedLists<Place> places;
    KeyedLists<const BandPart*> cells;
};

struct Clearances {
    double gauge;
    double clearance;
};

// The order of the listing: by the pieces' numbers, and where one pair of pieces meets more
// than once, by position.
bool placeOrder(const Place& a, const Place& b) {
    return a.pieces != b.pieces
               ? a.pieces < b.pieces
               : std::tie(a.meeting.x, a.meeting.y) < std::tie(b.meeting.x, b.meeting.y);
}

// The band's cells, each pair of parts looked at in the first cell the two share.
void siftBand(const std::vector<PartRun>& runs, int band, const Bands& bands, const Grid& grid,
              const Graph& graph, Clearances limits, const Ranges& ranges, BandPlaces& sifted) {
    std::vector<Place>& places = sifted.places.values;
    places.clear();
    const int firstRow = bands.firstRow(band);
    const int endRow = bands.firstRow(band + 1);
    const int columns = grid.columns;
    // Each cell lists its parts in their order, so that a pair's first part is the one that
    // comes first in the layout.
    const size_t cells = static_cast<size_t>(endRow - firstRow) * columns;
    KeyedLists<const BandPart*>& listed = sifted.cells;
    ListByKey(listed, cells, [&](auto put) {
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
    for (size_t c = 0; c < cells; ++c) {
        const int row = firstRow + static_cast<int>(c / columns);
        const int column = static_cast<int>(c % columns);
        const std::span<const BandPart* const> cell = listed.of(c);
        for (size_t i = 0; i < cell.size(); ++i) {
            const BandPart& na = *cell[i];
            for (size_t j = i + 1; j < cell.size(); ++j) {
                const BandPart& nb = *cell[j];
                const Box& a = na.box;
                const Box& b = nb.box;
                if (na.piece == nb.piece || a.left > b.right || b.left > a.right ||
                    a.bottom > b.top || b.bottom > a.top) {
                    continue;
                }
                // Both cover the cell, so it is the first they share where it is the first
                // column and the first row of one of them; only that one counts.
                if ((na.column != column && nb.column != column) ||
                    (na.row != row && nb.row != row)) {
                    continue;
                }
                // Heights that differ by the clearance all along need no geometry.
                if (double{a.low} - b.high >= limits.clearance - kSlack ||
                    double{b.low} - a.high >= limits.clearance - kSlack) {
                    continue;
                }
                if (shareNode(graph, na.piece, nb.piece)) {
                    continue;
                }
                const PartMeetings meetings = MeetParts(*na.outline, *nb.outline, limits.gauge);
                for (int k = 0; k < meetings.count; ++k) {
                    if (meetings.at[k].heightDifference < limits.clearance - kSlack) {
                        const auto pieces = std::minmax(na.piece, nb.piece);
                        places.push_back({pieces, meetings.at[k], pieces});
                    }
                }
            }
        }
    }
    for (Place& place : places) {
        place.pieces =
            std::minmax(graph.numbers[place.pieces.first], graph.numbers[place.pieces.second]);
    }
    // Ordered where they are rather than copied, as fresh memory costs more than the sort; the
    // listing orders each range's places in full.
    std::sort(places.begin(), places.end(),
              [](const Place& a, const Place& b) { return a.pieces.first < b.pieces.first; });
    std::vector<int>& start = sifted.places.start;
    start.assign(ranges.count + 1, 0);
    for (const Place& place : places) {
        ++start[ranges.of(place.pieces.first) + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
}

// The findings of a range of first pieces, and the places they come from in order.
struct RangeListing {
    KeyedLists<Place> byFirst;
    std::vector<TightPlace> found;
};

// The places of one range of first pieces, in order; the strokes of one turnout meet another
// piece at nearly one place, which makes one finding.
void listPlaces(const Graph& graph, const std::vector<BandPlaces>& bands, int range, double gauge,
                RangeListing& listing) {
    int lowest = INT32_MAX, highest = INT32_MIN;
    for (const BandPlaces& band : bands) {
        for (const Place& place : band.places.of(range)) {
            lowest = std::min(lowest, place.pieces.first);
            highest = std::max(highest, place.pieces.first);
        }
    }
    // By first piece in one counting pass, then each first piece's few places.
    const size_t firsts = lowest > highest ? 0 : static_cast<size_t>(highest - lowest) + 1;
    KeyedLists<Place>& byFirst = listing.byFirst;
    ListByKey(byFirst, firsts, [&](auto put) {
        for (const BandPlaces& band : bands) {
            for (const Place& place : band.places.of(range)) {
                if (!meetAtJoin(graph, place.indices.first, place.indices.second)) {
                    put(place.pieces.first - lowest, place);
                }
            }
        }
    });
    for (size_t k = 0; k < firsts; ++k) {
        std::sort(byFirst.values.begin() + byFirst.start[k],
                  byFirst.values.begin() + byFirst.start[k + 1], placeOrder);
    }
    const std::vector<Place>& places = byFirst.values;
    std::vector<TightPlace>& found = listing.found;
    found.clear();
    for (const Place& place : places) {
        const auto& [pieces, m] = std::tie(place.pieces, place.meeting);
        bool merged = false;
        for (size_t k = found.size(); k-- > 0;) {
            TightPlace& seen = found[k];
            if (seen.first != pieces.first || seen.second != pieces.second) {
                break;
            }
            if (length2d(seen.x - m.x, seen.y - m.y) < gauge) {
                seen.heightDifference = std::min(seen.heightDifference, m.heightDifference);
                seen.apart = std::min(seen.apart, m.apart);
                merged = true;
                break;
            }
        }
        if (!merged) {
            found.push_back({pieces.first, pieces.second, m.x, m.y, m.apart, m.heightDifference});
        }
    }
}

std::string length(double mm, bool inch) {
    return std::string(FormatLength(mm, 1, inch)) + (inch ? " in" : " mm");
}

bool worthThreads(const Layout& layout) {
    return layout.NextNodeNumber >= static_cast<int>(kNodesWorthThreads);
}

// The open ends' meetings in the report, and the class of every node once they are joined.
void joinGaps(Graph& graph, const std::vector<GapFound>& nearest, CheckReport& report) {
    const std::vector<int>& ends = graph.openEnds;
    for (size_t k = 0; k < ends.size(); ++k) {
        const GapFound& near = nearest[k];
        if (near.other < 0) {
            continue;
        }
        const NearMiss miss{graph.nodes[ends[k]]->number, graph.nodes[near.other]->number,
                            near.distance, near.angle};
        const bool joins =
            near.distance <= kJoinDistance + kSlack && near.angle <= kJoinAngle + kSlack;
        (joins ? report.joins : report.gaps).push_back(miss);
        graph.unite(ends[k], near.other);
    }
    const auto byEnd = [](const NearMiss& a, const NearMiss& b) { return a.end < b.end; };
    std::sort(report.gaps.begin(), report.gaps.end(), byEnd);
    std::sort(report.joins.begin(), report.joins.end(), byEnd);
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
    std::vector<RangeListing> ranges;
};

CheckWorkspace::CheckWorkspace(unsigned workers)
    : team_(std::make_unique<WorkerTeam>(workers > 0 ? workers : CheckWorkers())),
      memory_(std::make_unique<Memory>()) {}

CheckWorkspace::~CheckWorkspace() = default;

void CheckWorkspace::releaseMemory() {
    *memory_ = Memory();
}

CheckReport CheckTrack(const ModelContext& state, const CheckLimits& limits, unsigned workers) {
    CheckWorkspace workspace(worthThreads(state.layout) ? workers : 1);
    return CheckTrack(state, limits, workspace);
}

CheckReport CheckTrack(const ModelContext& state, const CheckLimits& limits,
                       CheckWorkspace& workspace) {
    WorkerTeam alone(1);
    WorkerTeam& team = worthThreads(state.layout) ? workspace.team() : alone;
    CheckWorkspace::Memory& memory = workspace.memory();
    CheckReport report;
    const double gauge = state.library.TrackGauge;
    report.maxGrade = limits.maxGrade;
    report.clearance = limits.clearance < 0.0 ? 4.0 * gauge : limits.clearance;

    // The walk that numbers the nodes, beside the grades and where the nodes lie.
    Graph& graph = memory.graph;
    Spread spread;
    team.run(3, [&](size_t task) {
        if (task == 0) {
            collect(state.layout, graph);
        } else if (task == 1) {
            steepStretches(state.layout, report.maxGrade, report.steep);
        } else {
            spread = spreadOf(state.layout);
        }
    });

    // The outlines and what the open ends ask of each node, by runs of nodes, listed by the
    // bands of the grid, beside what the joins will need.
    const size_t nodes = graph.nodes.size();
    const Grid grid = gridOf(spread, nodes, gauge);
    const int bandCount = team.size() == 1 ? 1 : 6 * static_cast<int>(team.size());
    const Bands bands{std::min(grid.rows, bandCount), grid.rows};
    std::vector<PartRun>& runs = memory.runs;
    runs.resize(team.size() == 1 ? 1 : 4 * team.size());
    GapIndex& gapCells = memory.gapCells;
    gapCells.reset(nodes);
    team.run(1 + runs.size(), [&](size_t task) {
        if (task == 0) {
            graph.prepareJoins();
        } else {
            const size_t r = task - 1;
            outlineRun(graph, nodes * r / runs.size(), nodes * (r + 1) / runs.size(), gauge / 2.0,
                       grid, bands, runs[r], gapCells);
        }
    });

    // The bands are sifted while the open ends are grouped by their surroundings and then look
    // around them; pieces that meet at a join are left to the listing, once every join is known.
    const std::vector<int>& ends = graph.openEnds;
    std::vector<GapFound>& nearest = memory.nearest;
    nearest.assign(ends.size(), {});
    const size_t searches = team.size();
    const Ranges ranges{team.size() == 1 ? 1 : 4 * static_cast<int>(team.size()),
                        std::max(1, state.layout.NextNodeNumber)};
    std::vector<BandPlaces>& places = memory.bands;
    places.resize(bands.count);
    // The most crowded bands first, so that none of them is left to the end on its own.
    std::vector<std::pair<size_t, int>> crowded(bands.count);
    for (int b = 0; b < bands.count; ++b) {
        crowded[b] = {0, b};
        for (const PartRun& run : runs) {
            crowded[b].first += run.bands.of(b).size();
        }
    }
    std::sort(crowded.begin(), crowded.end(), std::greater<>());
    // Tasks are handed out in order, so the grouping is under way before any search waits for
    // it; a grouping that fails leaves the searches nothing to do, and the team throws.
    enum Grouping { kGrouping, kGrouped, kFailed };
    std::atomic<int> grouping{kGrouping};
    team.run(1 + bands.count + searches, [&](size_t task) {
        if (task == 0) {
            try {
                gapCells.group();
                grouping = kGrouped;
            } catch (...) {
                grouping = kFailed;
                grouping.notify_all();
                throw;
            }
            grouping.notify_all();
        } else if (task <= static_cast<size_t>(bands.count)) {
            const int b = crowded[task - 1].second;
            siftBand(runs, b, bands, grid, graph, {gauge, report.clearance}, ranges, places[b]);
        } else {
            grouping.wait(kGrouping);
            if (grouping != kGrouped) {
                return;
            }
            const size_t search = task - 1 - bands.count;
            for (size_t k = ends.size() * search / searches;
                 k < ends.size() * (search + 1) / searches; ++k) {
                nearest[k] = gapCells.nearest(*graph.nodes[ends[k]], ends[k]);
            }
        }
    });
    joinGaps(graph, nearest, report);
    std::vector<RangeListing>& listed = memory.ranges;
    listed.resize(ranges.count);
    team.run(listed.size(),
             [&](size_t q) { listPlaces(graph, places, static_cast<int>(q), gauge, listed[q]); });
    size_t tight = 0;
    for (const RangeListing& range : listed) {
        tight += range.found.size();
    }
    report.tight.reserve(tight);
    for (const RangeListing& range : listed) {
        report.tight.insert(report.tight.end(), range.found.begin(), range.found.end());
    }
    return report;
}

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
    for (const NearMiss& g : report.gaps) {
        lines.push_back(
            {FormatText("Gap: node %d misses node %d by %s and %s\xC2\xB0", g.end, g.other,
                        length(g.distance, inch).c_str(), FormatNumber(g.angleError, 2)),
             g.end});
    }
    return lines;
}

std::string CheckSummary(const CheckReport& report) {
    const size_t problems = report.steep.size() + report.tight.size() + report.gaps.size();
    const size_t joins = report.joins.size();
    const std::string joined = joins == 0 ? "no open end meets another node"
                                          : FormatText("%d %s the track", static_cast<int>(joins),
                                                       joins == 1 ? "join closes" : "joins close");
    if (problems == 0) {
        return "No problems found; " + joined + ".";
    }
    return FormatText("%d %s found (%d too steep, %d too low or close, %d %s); %s.",
                      static_cast<int>(problems), problems == 1 ? "problem" : "problems",
                      static_cast<int>(report.steep.size()), static_cast<int>(report.tight.size()),
                      static_cast<int>(report.gaps.size()),
                      report.gaps.size() == 1 ? "gap" : "gaps", joined.c_str());
}
