// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/track_check.h"

#include "check/piece_outline.h"
#include "model/model_context.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>
#include <tuple>

namespace {

constexpr double kGapDistance = 5.0;
constexpr double kGapAngle = 5.0;
constexpr double kJoinDistance = 0.1;
constexpr double kJoinAngle = 0.05;
// Heights and grades read from a file carry rounding of their own.
constexpr double kSlack = 1e-6;
constexpr double kTurn = 2.0 * std::numbers::pi;

// Plain, as hypot's care for overflow is not needed within the coordinate limit.
double length2d(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

// Every node that takes part, with the piece's nodes and the class of nodes that meet.
struct Graph {
    std::vector<const TrackNode*> nodes;
    std::vector<int> owner;
    std::vector<int> same;
    std::vector<int> openEnds;
    // The nodes of piece i, itself first: pieceNodes[pieceStart[i] .. pieceStart[i + 1]).
    std::vector<int> pieceStart;
    std::vector<int> pieceNodes;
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
};

// The nodes in the order of a walk of their own, which knows each node's piece as it goes.
Graph collect(const Layout& layout) {
    Graph graph;
    // Numbers run up to the next one in practice, which makes a fair guess at the count.
    const size_t expected = static_cast<size_t>(std::max(0, layout.NextNodeNumber));
    graph.nodes.reserve(expected);
    graph.owner.reserve(expected);
    graph.pieceStart.reserve(expected + 1);
    graph.pieceNodes.reserve(2 * expected);
    struct Pending {
        const TrackNode* node;
        int owner;
        // Where the node's index goes among its owner's nodes.
        int slot;
    };
    std::vector<Pending> pending;
    for (const TrackNode* root : layout.LayerRoot) {
        if (!root || root->isOpenEnd()) {
            continue;
        }
        pending.push_back({root, -1, -1});
        while (!pending.empty()) {
            const Pending at = pending.back();
            pending.pop_back();
            const int i = static_cast<int>(graph.nodes.size());
            graph.nodes.push_back(at.node);
            graph.owner.push_back(at.owner);
            if (at.slot >= 0) {
                graph.pieceNodes[at.slot] = i;
            }
            if (at.node->isOpenEnd()) {
                graph.openEnds.push_back(i);
            }
            graph.pieceStart.push_back(static_cast<int>(graph.pieceNodes.size()));
            graph.pieceNodes.push_back(i);
            for (int end = at.node->ends(); end-- > 0;) {
                if (at.node->next[end]) {
                    pending.push_back(
                        {at.node->next[end], i, static_cast<int>(graph.pieceNodes.size())});
                    graph.pieceNodes.push_back(-1);
                }
            }
        }
    }
    graph.pieceStart.push_back(static_cast<int>(graph.pieceNodes.size()));
    const size_t count = graph.nodes.size();
    graph.same.resize(count);
    std::iota(graph.same.begin(), graph.same.end(), 0);
    graph.pieceMeets.assign(count, 0);
    return graph;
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
            const double grade = run > 0.001 ? 100.0 * (node->z - start->z) / run : 0.0;
            if (std::fabs(grade) > maxGrade + kSlack) {
                found.push_back({start->number, node->number, grade});
            }
            if (node->ends() > 0) {
                starts.push_back(node);
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const SteepStretch& a, const SteepStretch& b) { return a.from < b.from; });
}

// Nodes grouped by a hash of their cell in one counting pass; a group may hold several
// cells, which the entries' own keys tell apart.
struct CellEntry {
    int64_t key;
    int node;
};

// A power of two of buckets, so that a mask picks one.
size_t bucketOf(int64_t key, size_t buckets) {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> 20) &
           (buckets - 1);
}

std::vector<CellEntry> groupByCell(const std::vector<CellEntry>& entries,
                                   std::vector<size_t>& groupStart) {
    const size_t buckets = std::bit_ceil(std::max<size_t>(1, entries.size()));
    auto bucketOf = [buckets](int64_t key) { return ::bucketOf(key, buckets); };
    groupStart.assign(buckets + 1, 0);
    for (const CellEntry& e : entries) {
        ++groupStart[bucketOf(e.key) + 1];
    }
    for (size_t b = 0; b < buckets; ++b) {
        groupStart[b + 1] += groupStart[b];
    }
    std::vector<size_t> fill(groupStart.begin(), groupStart.end() - 1);
    std::vector<CellEntry> grouped(entries.size());
    for (const CellEntry& e : entries) {
        grouped[fill[bucketOf(e.key)]++] = e;
    }
    return grouped;
}

double angleBetween(double a, double b) {
    double d = std::fmod(std::fabs(a - b), kTurn);
    return d > std::numbers::pi ? kTurn - d : d;
}

// Each open end against the nodes around it; a loop that closes meets its first node with the
// same heading, two open ends meet head-on.
void nearMisses(Graph& graph, CheckReport& report) {
    auto cellOf = [](double v) { return static_cast<int64_t>(std::floor(v / kGapDistance)); };
    auto key = [](int64_t cx, int64_t cy) {
        return (cx << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(cy));
    };
    std::vector<CellEntry> entries;
    entries.reserve(graph.nodes.size());
    for (size_t i = 0; i < graph.nodes.size(); ++i) {
        const TrackNode& n = *graph.nodes[i];
        entries.push_back({key(cellOf(n.x), cellOf(n.y)), static_cast<int>(i)});
    }
    std::vector<size_t> groupStart;
    const std::vector<CellEntry> cells = groupByCell(entries, groupStart);
    const size_t buckets = groupStart.size() - 1;
    for (const int i : graph.openEnds) {
        const TrackNode& end = *graph.nodes[i];
        const int own = graph.owner[i];
        int best = -1;
        double bestDistance = 0.0;
        double bestAngle = 0.0;
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const int64_t k = key(cellOf(end.x) + dx, cellOf(end.y) + dy);
                const size_t bucket = bucketOf(k, buckets);
                for (size_t at = groupStart[bucket]; at < groupStart[bucket + 1]; ++at) {
                    if (cells[at].key != k) {
                        continue;
                    }
                    const int j = cells[at].node;
                    const TrackNode& other = *graph.nodes[j];
                    if (j == i || j == own || graph.owner[j] == own) {
                        continue;
                    }
                    // Two open ends are one meeting, counted from the first of them.
                    if (other.isOpenEnd() && j < i) {
                        continue;
                    }
                    const double distance = length2d(other.x - end.x, other.y - end.y);
                    const double heading =
                        other.isOpenEnd() ? other.angle + std::numbers::pi : other.angle;
                    const double angle = RadToDeg(angleBetween(end.angle, heading));
                    if (distance > kGapDistance + kSlack || angle > kGapAngle + kSlack) {
                        continue;
                    }
                    if (best < 0 || distance < bestDistance) {
                        best = j;
                        bestDistance = distance;
                        bestAngle = angle;
                    }
                }
            }
        }
        if (best < 0) {
            continue;
        }
        const NearMiss miss{end.number, graph.nodes[best]->number, bestDistance, bestAngle};
        if (bestDistance <= kJoinDistance + kSlack && bestAngle <= kJoinAngle + kSlack) {
            report.joins.push_back(miss);
        } else {
            report.gaps.push_back(miss);
        }
        graph.unite(i, best);
    }
}

double cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// Whether the direction (ux, uy) from the centre lies within the arc, by the signs of cross
// products, which the many pairs of a dense layout can afford where angles cannot.
bool onArc(const OutlinePart& p, double ux, double uy) {
    if (p.sweep >= kTurn) {
        return true;
    }
    if (p.sweep <= 0.0) {
        return false;
    }
    const double sx = p.ax - p.cx, sy = p.ay - p.cy;
    const double ex = p.bx - p.cx, ey = p.by - p.cy;
    if (p.sweep <= std::numbers::pi) {
        return cross(sx, sy, ux, uy) >= 0.0 && cross(ux, uy, ex, ey) >= 0.0;
    }
    return !(cross(ex, ey, ux, uy) > 0.0 && cross(ux, uy, sx, sy) > 0.0);
}

// The height of the part at its point nearest (x, y).
double heightAt(const OutlinePart& p, double x, double y) {
    double t = 0.0;
    if (!p.arc) {
        const double dx = p.bx - p.ax, dy = p.by - p.ay;
        const double length2 = dx * dx + dy * dy;
        t = length2 > 0.0 ? std::clamp(((x - p.ax) * dx + (y - p.ay) * dy) / length2, 0.0, 1.0)
                          : 0.0;
    } else if (p.sweep > 0.0 && p.sweep < kTurn) {
        const double sx = p.ax - p.cx, sy = p.ay - p.cy;
        const double ux = x - p.cx, uy = y - p.cy;
        double offset = std::atan2(cross(sx, sy, ux, uy), sx * ux + sy * uy);
        if (offset < 0.0) {
            offset += kTurn;
        }
        t = std::min(offset, p.sweep) / p.sweep;
    }
    return p.za + (p.zb - p.za) * t;
}

struct Point {
    double x, y;
};

// The point of the part nearest to (x, y).
Point nearest(const OutlinePart& p, double x, double y) {
    if (!p.arc) {
        const double dx = p.bx - p.ax;
        const double dy = p.by - p.ay;
        const double length2 = dx * dx + dy * dy;
        double t = length2 > 0.0 ? ((x - p.ax) * dx + (y - p.ay) * dy) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        return {p.ax + t * dx, p.ay + t * dy};
    }
    const double ux = x - p.cx, uy = y - p.cy;
    const double length = length2d(ux, uy);
    if (length > 0.0 && onArc(p, ux, uy)) {
        return {p.cx + p.r * ux / length, p.cy + p.r * uy / length};
    }
    const double da = length2d(x - p.ax, y - p.ay);
    const double db = length2d(x - p.bx, y - p.by);
    return da <= db ? Point{p.ax, p.ay} : Point{p.bx, p.by};
}

struct Meeting {
    double x, y, apart, dz;
};

// Two lines or arcs cross at two points at most.
struct Meetings {
    Meeting at[2];
    int count = 0;
};

void addCrossing(const OutlinePart& a, const OutlinePart& b, double x, double y, Meetings& out) {
    out.at[out.count++] = {x, y, 0.0, std::fabs(heightAt(a, x, y) - heightAt(b, x, y))};
}

// Where the two centre lines cross.
void crossings(const OutlinePart& a, const OutlinePart& b, Meetings& out) {
    if (!a.arc && !b.arc) {
        const double rx = a.bx - a.ax, ry = a.by - a.ay;
        const double sx = b.bx - b.ax, sy = b.by - b.ay;
        const double denom = rx * sy - ry * sx;
        if (std::fabs(denom) < 1e-12) {
            return;
        }
        const double qx = b.ax - a.ax, qy = b.ay - a.ay;
        const double t = (qx * sy - qy * sx) / denom;
        const double u = (qx * ry - qy * rx) / denom;
        if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0) {
            addCrossing(a, b, a.ax + t * rx, a.ay + t * ry, out);
        }
        return;
    }
    if (!a.arc) {
        crossings(b, a, out);
        return;
    }
    if (!b.arc) {
        const double dx = b.bx - b.ax, dy = b.by - b.ay;
        const double fx = b.ax - a.cx, fy = b.ay - a.cy;
        const double qa = dx * dx + dy * dy;
        if (qa <= 0.0) {
            return;
        }
        const double qb = 2.0 * (fx * dx + fy * dy);
        const double qc = fx * fx + fy * fy - a.r * a.r;
        const double disc = qb * qb - 4.0 * qa * qc;
        if (disc < 0.0) {
            return;
        }
        const double root = std::sqrt(disc);
        for (const double u : {(-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa)}) {
            const double x = b.ax + u * dx, y = b.ay + u * dy;
            if (u >= 0.0 && u <= 1.0 && onArc(a, x - a.cx, y - a.cy)) {
                addCrossing(a, b, x, y, out);
            }
            if (root == 0.0) {
                break;
            }
        }
        return;
    }
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const double d = length2d(dx, dy);
    if (d < 1e-9 || d > a.r + b.r || d < std::fabs(a.r - b.r)) {
        return;
    }
    const double along = (d * d + a.r * a.r - b.r * b.r) / (2.0 * d);
    const double h = std::sqrt(std::max(0.0, a.r * a.r - along * along));
    const double mx = a.cx + along * dx / d, my = a.cy + along * dy / d;
    for (const double side : {1.0, -1.0}) {
        const double x = mx - side * h * dy / d, y = my + side * h * dx / d;
        if (onArc(a, x - a.cx, y - a.cy) && onArc(b, x - b.cx, y - b.cy)) {
            addCrossing(a, b, x, y, out);
        }
        if (h == 0.0) {
            break;
        }
    }
}

struct Approach {
    Point onA, onB;
    double apart;
};

// The closest approach of two centre lines that do not cross.
Approach closest(const OutlinePart& a, const OutlinePart& b) {
    double best = INFINITY;
    Point bestA{0.0, 0.0}, bestB{0.0, 0.0};
    auto consider = [&](const Point& pa, const Point& pb) {
        const double apart = length2d(pa.x - pb.x, pa.y - pb.y);
        if (apart < best) {
            best = apart;
            bestA = pa;
            bestB = pb;
        }
    };
    for (const Point end : {Point{a.ax, a.ay}, Point{a.bx, a.by}}) {
        consider(end, nearest(b, end.x, end.y));
    }
    for (const Point end : {Point{b.ax, b.ay}, Point{b.bx, b.by}}) {
        consider(nearest(a, end.x, end.y), end);
    }
    if (a.arc != b.arc) {
        // The line's point nearest the centre, and the arc's point on the way to it.
        const OutlinePart& arc = a.arc ? a : b;
        const OutlinePart& line = a.arc ? b : a;
        const Point onLine = nearest(line, arc.cx, arc.cy);
        const Point onArcPoint = nearest(arc, onLine.x, onLine.y);
        a.arc ? consider(onArcPoint, onLine) : consider(onLine, onArcPoint);
    } else if (a.arc) {
        const double dx = b.cx - a.cx, dy = b.cy - a.cy;
        const double d = length2d(dx, dy);
        if (d > 0.0) {
            for (const double side : {1.0, -1.0}) {
                const Point pa = nearest(a, a.cx + side * a.r * dx / d, a.cy + side * a.r * dy / d);
                consider(pa, nearest(b, pa.x, pa.y));
            }
        }
    }
    return {bestA, bestB, best};
}

// No point of the two circles, or of a circle and a line, lies nearer than this.
bool farApart(const OutlinePart& a, const OutlinePart& b, double gauge) {
    if (!a.arc && !b.arc) {
        return false;
    }
    if (a.arc && b.arc) {
        const double d = length2d(b.cx - a.cx, b.cy - a.cy);
        return d - a.r - b.r >= gauge || std::fabs(a.r - b.r) - d >= gauge;
    }
    const OutlinePart& arc = a.arc ? a : b;
    const OutlinePart& line = a.arc ? b : a;
    const Point foot = nearest(line, arc.cx, arc.cy);
    const double inner = length2d(foot.x - arc.cx, foot.y - arc.cy);
    const double outer = std::max(length2d(line.ax - arc.cx, line.ay - arc.cy),
                                  length2d(line.bx - arc.cx, line.by - arc.cy));
    return inner - arc.r >= gauge || arc.r - outer >= gauge;
}

// A part's box widened by half the gauge, with its heights and the cells it covers.
struct Extent {
    double left, bottom, right, top;
    double low, high;
    int piece;
    int column, row, lastColumn, lastRow;
};

Extent extentOf(const OutlinePart& p, int piece, double margin) {
    Extent e{std::min(p.ax, p.bx),
             std::min(p.ay, p.by),
             std::max(p.ax, p.bx),
             std::max(p.ay, p.by),
             std::min(p.za, p.zb),
             std::max(p.za, p.zb),
             piece,
             0,
             0,
             0,
             0};
    if (p.arc) {
        const double ux[] = {1.0, 0.0, -1.0, 0.0};
        const double uy[] = {0.0, 1.0, 0.0, -1.0};
        for (int quarter = 0; quarter < 4; ++quarter) {
            if (onArc(p, ux[quarter], uy[quarter])) {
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

// A part in the list of a cell, with its box rounded outwards to floats: a cell's pairs are
// sifted reading its list in order, and only the pairs whose boxes meet look at their parts.
// The rounding only lets a few more pairs through to the exact geometry.
struct Entry {
    float left, bottom, right, top;
    int part;
    int piece;
    // Whether the cell lies in the first column, or the first row, of the part's cells.
    bool firstColumn, firstRow;
};

float below(double v) {
    const float f = static_cast<float>(v);
    return f > v ? std::nextafter(f, -INFINITY) : f;
}

float above(double v) {
    const float f = static_cast<float>(v);
    return f < v ? std::nextafter(f, INFINITY) : f;
}

// The parts listed by the cells of a uniform grid over their boxes, each cell's in the order
// of the parts.
struct Grid {
    double left = 0.0;
    double bottom = 0.0;
    double cell = 1.0;
    int columns = 1;
    int rows = 1;
    // The entries of cell c: entries[start[c] .. start[c + 1]), c = row * columns + column.
    std::vector<int> start;
    std::vector<Entry> entries;

    int column(double x) const { return clampedCell((x - left) / cell, columns); }
    int row(double y) const { return clampedCell((y - bottom) / cell, rows); }
    static int clampedCell(double at, int count) {
        return at >= count - 1 ? count - 1 : at > 0.0 ? static_cast<int>(at) : 0;
    }
};

// Cells about as large as a part, so that most parts cover few of them and few parts share one.
Grid gridOf(std::vector<Extent>& extents, double gauge) {
    Grid grid;
    double right = -INFINITY, top = -INFINITY, size = 0.0;
    grid.left = grid.bottom = INFINITY;
    for (const Extent& e : extents) {
        grid.left = std::min(grid.left, e.left);
        grid.bottom = std::min(grid.bottom, e.bottom);
        right = std::max(right, e.right);
        top = std::max(top, e.top);
        size += std::max(e.right - e.left, e.top - e.bottom);
    }
    const double count = static_cast<double>(extents.size());
    const double width = right - grid.left, height = top - grid.bottom;
    // Parts scattered far apart would ask for more cells than parts; larger ones serve as well.
    const double most = 4.0 * count;
    grid.cell = std::max(
        {size / count, gauge, width / most, height / most, std::sqrt(width * height / most)});
    if (!(grid.cell > 0.0)) {
        grid.cell = 1.0;
    }
    grid.columns = Grid::clampedCell(width / grid.cell, static_cast<int>(most)) + 1;
    grid.rows = Grid::clampedCell(height / grid.cell, static_cast<int>(most)) + 1;
    grid.start.assign(static_cast<size_t>(grid.columns) * grid.rows + 1, 0);
    for (Extent& e : extents) {
        e.column = grid.column(e.left);
        e.row = grid.row(e.bottom);
        e.lastColumn = grid.column(e.right);
        e.lastRow = grid.row(e.top);
        for (int row = e.row; row <= e.lastRow; ++row) {
            for (int column = e.column; column <= e.lastColumn; ++column) {
                ++grid.start[row * grid.columns + column + 1];
            }
        }
    }
    for (size_t c = 1; c < grid.start.size(); ++c) {
        grid.start[c] += grid.start[c - 1];
    }
    grid.entries.resize(grid.start.back());
    std::vector<int> fill(grid.start.begin(), grid.start.end() - 1);
    for (size_t i = 0; i < extents.size(); ++i) {
        const Extent& e = extents[i];
        Entry entry{below(e.left),       below(e.bottom), above(e.right), above(e.top),
                    static_cast<int>(i), e.piece,         false,          false};
        for (int row = e.row; row <= e.lastRow; ++row) {
            for (int column = e.column; column <= e.lastColumn; ++column) {
                entry.firstColumn = column == e.column;
                entry.firstRow = row == e.row;
                grid.entries[fill[row * grid.columns + column]++] = entry;
            }
        }
    }
    return grid;
}

// Pieces that share a node, or whose nodes meet at a join or a gap, run into each other by
// design.
bool meetByDesign(Graph& graph, int first, int second) {
    // In the tree of pieces, two share a node only where one leaves an end of the other.
    if (graph.owner[first] == second || graph.owner[second] == first) {
        return true;
    }
    if (!graph.pieceMeets[first] || !graph.pieceMeets[second]) {
        return false;
    }
    for (int i = graph.pieceStart[first]; i < graph.pieceStart[first + 1]; ++i) {
        const int a = graph.find(graph.pieceNodes[i]);
        for (int j = graph.pieceStart[second]; j < graph.pieceStart[second + 1]; ++j) {
            if (graph.find(graph.pieceNodes[j]) == a) {
                return true;
            }
        }
    }
    return false;
}

// A place found for a pair of pieces, named by their nodes' indices until it is sorted.
struct Place {
    std::pair<int, int> pieces;
    Meeting meeting;
};

// The crossings of two parts, or else their closest approach if it is nearer than the gauge.
void meet(const OutlinePart& a, const OutlinePart& b, std::pair<int, int> pieces, double gauge,
          double clearance, std::vector<Place>& places) {
    if (farApart(a, b, gauge)) {
        return;
    }
    Meetings meetings;
    crossings(a, b, meetings);
    if (meetings.count == 0) {
        const Approach near = closest(a, b);
        if (near.apart >= gauge - kSlack) {
            return;
        }
        meetings.at[meetings.count++] = {
            (near.onA.x + near.onB.x) / 2.0, (near.onA.y + near.onB.y) / 2.0, near.apart,
            std::fabs(heightAt(a, near.onA.x, near.onA.y) - heightAt(b, near.onB.x, near.onB.y))};
    }
    for (int k = 0; k < meetings.count; ++k) {
        if (meetings.at[k].dz < clearance - kSlack) {
            places.push_back({pieces, meetings.at[k]});
        }
    }
}

void tightPlaces(Graph& graph, double gauge, double clearance, std::vector<TightPlace>& found) {
    std::vector<OutlinePart> parts;
    parts.reserve(graph.nodes.size() + graph.nodes.size() / 4);
    std::vector<Extent> extents;
    extents.reserve(parts.capacity());
    for (size_t i = 0; i < graph.nodes.size(); ++i) {
        const size_t first = parts.size();
        PieceOutline(*graph.nodes[i], parts);
        for (size_t k = first; k < parts.size(); ++k) {
            extents.push_back(extentOf(parts[k], static_cast<int>(i), gauge / 2.0));
        }
    }
    if (parts.empty()) {
        return;
    }
    const Grid grid = gridOf(extents, gauge);
    std::vector<Place> places;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const int c = row * grid.columns + column;
            for (int i = grid.start[c]; i < grid.start[c + 1]; ++i) {
                const Entry& na = grid.entries[i];
                for (int j = i + 1; j < grid.start[c + 1]; ++j) {
                    const Entry& nb = grid.entries[j];
                    if (na.piece == nb.piece || na.left > nb.right || nb.left > na.right ||
                        na.bottom > nb.top || nb.bottom > na.top) {
                        continue;
                    }
                    // Both cover the cell, so it is the first they share where it is the
                    // first column and the first row of one of them; only that one counts.
                    if (!(na.firstColumn || nb.firstColumn) || !(na.firstRow || nb.firstRow)) {
                        continue;
                    }
                    const Extent& ea = extents[na.part];
                    const Extent& eb = extents[nb.part];
                    // Heights that differ by the clearance all along need no geometry.
                    if (ea.low - eb.high >= clearance - kSlack ||
                        eb.low - ea.high >= clearance - kSlack) {
                        continue;
                    }
                    if (meetByDesign(graph, ea.piece, eb.piece)) {
                        continue;
                    }
                    meet(parts[na.part], parts[nb.part], std::minmax(ea.piece, eb.piece), gauge,
                         clearance, places);
                }
            }
        }
    }
    for (Place& place : places) {
        place.pieces = std::minmax(graph.nodes[place.pieces.first]->number,
                                   graph.nodes[place.pieces.second]->number);
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.pieces != b.pieces
                   ? a.pieces < b.pieces
                   : std::tie(a.meeting.x, a.meeting.y) < std::tie(b.meeting.x, b.meeting.y);
    });
    // The strokes of one turnout meet another piece at nearly one place: one finding.
    for (const auto& [pieces, m] : places) {
        bool merged = false;
        for (size_t k = found.size(); k-- > 0;) {
            TightPlace& seen = found[k];
            if (seen.first != pieces.first || seen.second != pieces.second) {
                break;
            }
            if (length2d(seen.x - m.x, seen.y - m.y) < gauge) {
                if (m.dz < seen.heightDifference) {
                    seen.heightDifference = m.dz;
                }
                seen.apart = std::min(seen.apart, m.apart);
                merged = true;
                break;
            }
        }
        if (!merged) {
            found.push_back({pieces.first, pieces.second, m.x, m.y, m.apart, m.dz});
        }
    }
}

std::string length(double mm, bool inch) {
    return std::string(FormatLength(mm, 1, inch)) + (inch ? " in" : " mm");
}

} // namespace

CheckReport CheckTrack(const ModelContext& state, const CheckLimits& limits) {
    CheckReport report;
    const double gauge = state.library.TrackGauge;
    report.maxGrade = limits.maxGrade;
    report.clearance = limits.clearance < 0.0 ? 4.0 * gauge : limits.clearance;
    Graph graph = collect(state.layout);
    steepStretches(state.layout, report.maxGrade, report.steep);
    nearMisses(graph, report);
    const auto byEnd = [](const NearMiss& a, const NearMiss& b) { return a.end < b.end; };
    std::sort(report.gaps.begin(), report.gaps.end(), byEnd);
    std::sort(report.joins.begin(), report.joins.end(), byEnd);
    tightPlaces(graph, gauge, report.clearance, report.tight);
    return report;
}

std::vector<CheckLine> CheckLines(const CheckReport& report, bool inch) {
    std::vector<CheckLine> lines;
    for (const SteepStretch& s : report.steep) {
        lines.push_back({FormatText("Too steep: %s %% from node %d to node %d",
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
