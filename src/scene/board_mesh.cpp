// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/board_mesh.h"

#include "view/baseboard.h"

#include <algorithm>
#include <cmath>

namespace {

// One side of a closed shape, from a to b.
struct Side {
    BoardPoint a;
    BoardPoint b;
    // Index into the board's shapes, by which the sweep keeps its inside flags.
    size_t shape;
    bool opening;

    // Divides by the side's rise, so it must not be asked of a horizontal side.
    double xAt(double y) const { return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); }
};

// Where a side crosses the band between two heights of y, seen at its middle.
struct Crossing {
    // x where the side meets the band's lower and upper edge; middle is x at half height and
    // serves only for sorting.
    double x0;
    double x1;
    double middle;
    const Side* side;
};

// Where the side crosses another, as fractions along it.
void crossingsOf(const Side& p, const Side& q, std::vector<double>& along) {
    const double rx = p.b.x - p.a.x, ry = p.b.y - p.a.y;
    const double sx = q.b.x - q.a.x, sy = q.b.y - q.a.y;
    // Zero for parallel sides, which yield no crossing even where they lie on each other.
    const double d = rx * sy - ry * sx;
    if (std::fabs(d) < 1e-12) {
        return;
    }
    // For p from (0,0) to (10,0) and q from (4,-5) to (4,5), d is 100, t is 0.4 and u is 0.5.
    const double t = ((q.a.x - p.a.x) * sy - (q.a.y - p.a.y) * sx) / d;
    const double u = ((q.a.x - p.a.x) * ry - (q.a.y - p.a.y) * rx) / d;
    // The ends of p are left out because callers have them already; the ends of q count, so that a
    // corner resting on p splits it.
    if (t > 0.0 && t < 1.0 && u >= 0.0 && u <= 1.0) {
        along.push_back(t);
    }
}

// Even-odd rule: counts the sides that pass to the right of the point at its height. Comparing
// both ends with the same > skips horizontal sides, which keeps the division from meeting zero,
// and counts a corner between two rising sides once.
bool insideShape(const BoardShape& shape, double x, double y) {
    bool inside = false;
    const std::vector<BoardPoint>& c = shape.corners;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        if ((c[i].y > y) != (c[j].y > y) &&
            x < c[j].x + (c[i].x - c[j].x) * (y - c[j].y) / (c[i].y - c[j].y)) {
            inside = !inside;
        }
    }
    return inside;
}

// The y values between which no side begins, ends or crosses another: the corners' and the
// crossings'.
std::vector<double> bandEdges(const std::vector<Side>& sides) {
    std::vector<double> ys;
    for (const Side& s : sides) {
        ys.push_back(s.a.y);
        ys.push_back(s.b.y);
    }
    std::vector<double> along;
    for (size_t i = 0; i < sides.size(); ++i) {
        along.clear();
        // Each pair once is enough: a touch at a corner adds no new height, as the corners'
        // heights are already in the list.
        for (size_t j = i + 1; j < sides.size(); ++j) {
            crossingsOf(sides[i], sides[j], along);
        }
        for (const double t : along) {
            ys.push_back(sides[i].a.y + t * (sides[i].b.y - sides[i].a.y));
        }
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    return ys;
}

class Slab {
public:
    Slab(MeshPrimitive& to, double thickness, double originX, double originY)
        : to_(to), bottom_(-thickness), originX_(originX), originY_(originY) {}

    // Adds a new vertex at each call, so faces share none. The origin is taken off in double,
    // before the narrowing to float, to keep the digits of boards far from zero.
    uint32_t corner(double x, double y, double z) {
        to_.vertices.push_back({static_cast<float>(x - originX_), static_cast<float>(y - originY_),
                                static_cast<float>(z), 0.0f});
        return static_cast<uint32_t>(to_.vertices.size() - 1);
    }

    // The piece of the board between two crossings of one band, its upper and lower faces.
    void trapezoid(double y0, double y1, const Crossing& left, const Crossing& right) {
        for (const double z : {0.0, bottom_}) {
            const uint32_t a = corner(left.x0, y0, z);
            const uint32_t b = corner(right.x0, y0, z);
            const uint32_t c = corner(right.x1, y1, z);
            const uint32_t d = corner(left.x1, y1, z);
            // The upper face runs counter-clockwise seen from above, the lower one the other way
            // round, so that both face outwards.
            if (z == 0.0) {
                to_.indices.insert(to_.indices.end(), {a, b, c, a, c, d});
            } else {
                to_.indices.insert(to_.indices.end(), {a, c, b, a, d, c});
            }
        }
    }

    // A wall under the side from a to b, facing to its right.
    void wall(BoardPoint a, BoardPoint b) {
        const uint32_t p = corner(a.x, a.y, bottom_);
        const uint32_t q = corner(b.x, b.y, bottom_);
        const uint32_t r = corner(b.x, b.y, 0.0);
        const uint32_t s = corner(a.x, a.y, 0.0);
        to_.indices.insert(to_.indices.end(), {p, q, r, p, r, s});
    }

private:
    MeshPrimitive& to_;
    double bottom_;
    double originX_;
    double originY_;
};

} // namespace

// Works in two passes over the same sides: first the walls, tested stretch by stretch with solid,
// then the faces, by a sweep over bands of y. Both take the same rule for where the board is:
// inside at least one edge and in no opening.
MeshGroup BoardMesh(const Frame& frame, double thickness, double originX, double originY) {
    MeshGroup group;
    group.name = "Board";
    group.layer = kBoardGroup;
    Baseboard board = BaseboardOfFrame(frame);
    // Done before the sides are collected, since they refer to shapes by index.
    std::erase_if(board, [](const BoardShape& shape) {
        return !shape.closed || shape.corners.size() < 3 || shape.role == FrameRole::Wall;
    });
    if (std::none_of(board.begin(), board.end(),
                     [](const BoardShape& shape) { return shape.role == FrameRole::Edge; })) {
        return group;
    }
    std::vector<Side> sides;
    for (size_t k = 0; k < board.size(); ++k) {
        const std::vector<BoardPoint>& c = board[k].corners;
        for (size_t i = 0; i < c.size(); ++i) {
            // The remainder joins the last corner to the first.
            sides.push_back({c[i], c[(i + 1) % c.size()], k, board[k].role == FrameRole::Opening});
        }
    }
    const auto solid = [&board](double x, double y) {
        bool edge = false;
        for (const BoardShape& shape : board) {
            if (insideShape(shape, x, y)) {
                if (shape.role == FrameRole::Opening) {
                    return false;
                }
                edge = true;
            }
        }
        return edge;
    };
    MeshPrimitive slab;
    slab.material = MeshMaterial::Board;
    Slab builder(slab, thickness, originX, originY);
    // Walls stand where the board ends: along each stretch between crossings of the sides
    // that has the board on one side only.
    std::vector<double> along;
    for (const Side& side : sides) {
        along = {0.0, 1.0};
        for (const Side& other : sides) {
            if (&other != &side) {
                crossingsOf(side, other, along);
            }
        }
        std::sort(along.begin(), along.end());
        const double dx = side.b.x - side.a.x, dy = side.b.y - side.a.y;
        const double length = std::hypot(dx, dy);
        if (length <= 0.0) {
            continue;
        }
        // A step of a thousandth to the right of the side's direction. For a side from (0,0) to
        // (100,0) it is (0, -0.001).
        const double nx = dy / length * 1e-3, ny = -dx / length * 1e-3;
        for (size_t i = 0; i + 1 < along.size(); ++i) {
            // Crossings that fall together, as at a shared corner, leave a stretch with no length
            // to test.
            if (along[i + 1] - along[i] < 1e-9) {
                continue;
            }
            const double mid = (along[i] + along[i + 1]) / 2.0;
            const double mx = side.a.x + dx * mid, my = side.a.y + dy * mid;
            const bool right = solid(mx + nx, my + ny), left = solid(mx - nx, my - ny);
            // Board on both sides means the stretch lies inside it, as where two edges overlap or
            // adjoin; on neither side it lies in an opening or outside.
            if (right == left) {
                continue;
            }
            BoardPoint from{side.a.x + dx * along[i], side.a.y + dy * along[i]};
            BoardPoint to{side.a.x + dx * along[i + 1], side.a.y + dy * along[i + 1]};
            // A wall faces to the right of its direction, so the board has to be on the left.
            // Turning the stretch round makes the result independent of which way the shape was
            // drawn.
            if (right) {
                std::swap(from, to);
            }
            builder.wall(from, to);
        }
    }
    // Only after the walls, which need the horizontal sides too, and before the sweep, where xAt
    // would divide by zero. No band edge is lost, because the sloping sides next to them end at
    // the same heights.
    std::erase_if(sides, [](const Side& side) { return side.a.y == side.b.y; });
    const size_t shapes = board.size();
    const std::vector<double> ys = bandEdges(sides);
    std::vector<Crossing> crossings;
    std::vector<bool> inside(shapes);
    for (size_t band = 0; band + 1 < ys.size(); ++band) {
        const double y0 = ys[band], y1 = ys[band + 1];
        const double ym = (y0 + y1) / 2.0;
        crossings.clear();
        for (const Side& s : sides) {
            // No side begins or ends within a band, so one that passes the middle spans all of it.
            if (std::min(s.a.y, s.b.y) < ym && std::max(s.a.y, s.b.y) > ym) {
                crossings.push_back({s.xAt(y0), s.xAt(y1), s.xAt(ym), &s});
            }
        }
        // Sorted at the middle, since sides may meet at a band's edges, where their order would be
        // undecided.
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& p, const Crossing& q) { return p.middle < q.middle; });
        std::fill(inside.begin(), inside.end(), false);
        int edges = 0, openings = 0;
        const Crossing* from = nullptr;
        // Walks from left to right and lays a trapezoid over each run of board. With an edge from
        // 0 to 100 and an opening from 40 to 60, the runs are 0 to 40 and 60 to 100. Two edges
        // from 0 to 100 and 50 to 150 count 1, 2, 1, 0 and give a single run, so the overlap is
        // covered once.
        for (const Crossing& c : crossings) {
            const bool was = edges > 0 && openings == 0;
            const bool enters = !inside[c.side->shape];
            // Each side crossed flips its shape between inside and outside, the same even-odd rule
            // as in insideShape.
            inside[c.side->shape] = enters;
            (c.side->opening ? openings : edges) += enters ? 1 : -1;
            const bool is = edges > 0 && openings == 0;
            if (is && !was) {
                from = &c;
            } else if (was && !is && from) {
                builder.trapezoid(y0, y1, *from, c);
            }
        }
    }
    group.primitives.push_back(std::move(slab));
    return group;
}
