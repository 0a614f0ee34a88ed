// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/board_check.h"

#include "check/part_geometry.h"
#include "check/piece_outline.h"
#include "model/track_node.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// mm along the centre line between the points first measured, at most so many of them; then
// rounds of finer steps about the worst.
constexpr double kStep = 1.0;
constexpr int kCoarseSteps = 32;
constexpr int kFineSteps = 8;
constexpr int kRounds = 6;
constexpr double kSlack = 1e-6;
// mm; a centre line that comes this near a wall runs into it, as the steps of the search may
// pass either side of the point where it crosses.
constexpr double kTouch = 0.05;

struct Segment {
    double ax, ay, bx, by;
    BoardLimit limit;
};

struct Box {
    double left, bottom, right, top;

    bool meets(const Segment& s) const {
        return std::max(s.ax, s.bx) >= left && std::min(s.ax, s.bx) <= right &&
               std::max(s.ay, s.by) >= bottom && std::min(s.ay, s.by) <= top;
    }
};

double segmentDistance(const Segment& s, double x, double y) {
    const double dx = s.bx - s.ax, dy = s.by - s.ay;
    const double span = dx * dx + dy * dy;
    double t = span > 0.0 ? ((x - s.ax) * dx + (y - s.ay) * dy) / span : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(s.ax + t * dx - x, s.ay + t * dy - y);
}

void addSides(const BoardShape& shape, BoardLimit limit, std::vector<Segment>& segments) {
    const std::vector<BoardPoint>& c = shape.corners;
    const size_t sides = shape.closed ? c.size() : c.size() - 1;
    for (size_t k = 0; k < sides; ++k) {
        const BoardPoint& a = c[k];
        const BoardPoint& b = c[(k + 1) % c.size()];
        segments.push_back({a.x, a.y, b.x, b.y, limit});
    }
}

bool insideShape(const BoardShape& shape, double x, double y) {
    bool in = false;
    const std::vector<BoardPoint>& c = shape.corners;
    for (size_t k = 0, j = c.size() - 1; k < c.size(); j = k++) {
        if ((c[k].y > y) != (c[j].y > y) &&
            x < (c[j].x - c[k].x) * (y - c[k].y) / (c[j].y - c[k].y) + c[k].x) {
            in = !in;
        }
    }
    return in;
}

// The board as segments to measure from and shapes to lie in.
struct Outline {
    std::vector<const BoardShape*> edges;
    std::vector<const BoardShape*> openings;
    std::vector<Segment> board;
    std::vector<Segment> walls;

    explicit Outline(const Baseboard& shapes) {
        for (const BoardShape& shape : shapes) {
            if (shape.corners.size() < 2) {
                continue;
            }
            if (shape.role == FrameRole::Wall) {
                addSides(shape, BoardLimit::Wall, walls);
            } else if (shape.closed && shape.corners.size() >= 3) {
                const bool edge = shape.role == FrameRole::Edge;
                (edge ? edges : openings).push_back(&shape);
                addSides(shape, edge ? BoardLimit::Edge : BoardLimit::Opening, board);
            }
        }
        // Openings without a board around them cut nothing.
        if (edges.empty()) {
            openings.clear();
            board.clear();
        }
    }

    bool inside(double x, double y) const {
        const auto in = [&](const BoardShape* shape) { return insideShape(*shape, x, y); };
        return std::any_of(edges.begin(), edges.end(), in) &&
               std::none_of(openings.begin(), openings.end(), in);
    }
};

// The nearest of the segments to a point; inside the board counts up, outside down.
struct Reading {
    double distance = INFINITY;
    BoardLimit limit = BoardLimit::Edge;
};

Reading nearest(const std::vector<const Segment*>& segments, double x, double y) {
    Reading reading;
    for (const Segment* s : segments) {
        const double d = segmentDistance(*s, x, y);
        if (d < reading.distance) {
            reading = {d, s->limit};
        }
    }
    return reading;
}

void pointAt(const OutlinePart& p, double t, double& x, double& y) {
    if (!p.arc) {
        x = p.ax + t * (p.bx - p.ax);
        y = p.ay + t * (p.by - p.ay);
        return;
    }
    const double angle = std::atan2(p.ay - p.cy, p.ax - p.cx) + t * p.sweep;
    x = p.cx + p.r * std::cos(angle);
    y = p.cy + p.r * std::sin(angle);
}

double partLength(const OutlinePart& p) {
    return p.arc ? p.r * p.sweep : std::hypot(p.bx - p.ax, p.by - p.ay);
}

// The box of the parts' ends and of the points furthest out in each direction that an arc
// passes, so that a curve beside an edge is not measured for the whole circle it is part of.
Box boxOf(const std::vector<OutlinePart>& parts, double widen) {
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    const auto take = [&box](double x, double y) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.bottom = std::min(box.bottom, y);
        box.top = std::max(box.top, y);
    };
    for (const OutlinePart& p : parts) {
        take(p.ax, p.ay);
        take(p.bx, p.by);
        if (p.arc) {
            constexpr double kUx[] = {1.0, 0.0, -1.0, 0.0};
            constexpr double kUy[] = {0.0, 1.0, 0.0, -1.0};
            for (int quarter = 0; quarter < 4; ++quarter) {
                if (OnArc(p, kUx[quarter], kUy[quarter])) {
                    take(p.cx + p.r * kUx[quarter], p.cy + p.r * kUy[quarter]);
                }
            }
        }
    }
    return {box.left - widen, box.bottom - widen, box.right + widen, box.top + widen};
}

// The least of a measure along a part: at steps of kStep, at most kCoarseSteps of them, then
// about the least so far, each round closer. A measure of the distance changes no faster than
// the point moves, so the steps bound what is missed, and the rounds find the least of a
// smooth stretch to a hundredth of a millimetre.
template <typename Measure> Reading leastOnPart(const OutlinePart& p, Measure& measure) {
    int steps = std::clamp(static_cast<int>(std::ceil(partLength(p) / kStep)), 1, kCoarseSteps);
    double from = 0.0, to = 1.0, bestAt = 0.0;
    Reading best;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i <= steps; ++i) {
            const double t = from + (to - from) * i / steps;
            double x, y;
            pointAt(p, t, x, y);
            const Reading r = measure(x, y);
            if (r.distance < best.distance) {
                best = r;
                bestAt = t;
            }
        }
        const double step = (to - from) / steps;
        from = std::max(0.0, bestAt - step);
        to = std::min(1.0, bestAt + step);
        steps = kFineSteps;
    }
    return best;
}

template <typename Measure>
Reading least(const std::vector<OutlinePart>& parts, Measure&& measure, size_t& worstPart) {
    Reading worst;
    worstPart = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        const Reading r = leastOnPart(parts[k], measure);
        if (r.distance < worst.distance) {
            worst = r;
            worstPart = k;
        }
    }
    return worst;
}

// The far end of the piece that the part runs to.
int32_t farEnd(const TrackNode& piece, const OutlinePart& part) {
    const TrackNode* best = nullptr;
    double bestDistance = INFINITY;
    for (int end = 0; end < piece.ends(); ++end) {
        if (const TrackNode* q = piece.next[end]) {
            const double d = std::hypot(q->x - part.bx, q->y - part.by);
            if (d < bestDistance) {
                best = q;
                bestDistance = d;
            }
        }
    }
    return best ? best->number : 0;
}

} // namespace

struct BoardCheck::Shapes {
    explicit Shapes(const BoardLimits& limits) : outline(limits.board), margin(limits.margin) {
        for (const Segment& s : outline.board) {
            boardSides.push_back(&s);
        }
    }

    const Outline outline;
    const double margin;
    std::vector<const Segment*> boardSides;
};

BoardCheck::BoardCheck(const BoardLimits& limits) : shapes_(std::make_unique<Shapes>(limits)) {}

BoardCheck::~BoardCheck() = default;

bool BoardCheck::any() const {
    return !shapes_->outline.board.empty() || !shapes_->outline.walls.empty();
}

void BoardCheck::measure(const TrackNode& piece, const std::vector<OutlinePart>& parts,
                         OffBoardFindings& off, NearEdgeFindings& near) const {
    const Outline& outline = shapes_->outline;
    const double margin = shapes_->margin;
    if (parts.empty()) {
        return;
    }
    // Only sides that come within the margin of the piece can be met; a piece that meets
    // none of the board's lies wholly on the board or wholly off it.
    const Box box = boxOf(parts, std::max(margin, 0.0) + kSlack);
    const bool nearBoard = std::any_of(outline.board.begin(), outline.board.end(),
                                       [&](const Segment& s) { return box.meets(s); });
    if (!outline.board.empty() &&
        (nearBoard || !outline.inside(parts.front().ax, parts.front().ay))) {
        size_t worstPart = 0;
        const Reading worst = least(
            parts,
            [&](double x, double y) {
                Reading r = nearest(shapes_->boardSides, x, y);
                if (!outline.inside(x, y)) {
                    r.distance = -r.distance;
                }
                return r;
            },
            worstPart);
        const BoardPlace place{piece.number, farEnd(piece, parts[worstPart]), worst.limit, 0.0};
        if (worst.distance < -kSlack) {
            off.add({place.from, place.to, place.limit, -worst.distance});
        } else if (worst.distance < margin - kSlack) {
            near.add({place.from, place.to, place.limit, std::max(worst.distance, 0.0)});
        }
    }
    if (std::none_of(outline.walls.begin(), outline.walls.end(),
                     [&](const Segment& s) { return box.meets(s); })) {
        return;
    }
    std::vector<const Segment*> wallsMet;
    for (const Segment& s : outline.walls) {
        if (box.meets(s)) {
            wallsMet.push_back(&s);
        }
    }
    size_t worstPart = 0;
    const Reading worst = least(
        parts, [&](double x, double y) { return nearest(wallsMet, x, y); }, worstPart);
    const int32_t to = farEnd(piece, parts[worstPart]);
    if (worst.distance < kTouch) {
        off.add({piece.number, to, BoardLimit::Wall, 0.0});
    } else if (worst.distance < margin - kSlack) {
        near.add({piece.number, to, BoardLimit::Wall, worst.distance});
    }
}
