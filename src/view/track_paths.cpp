// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/track_paths.h"

#include "geometry/heading_memo.h"
#include "kinds/kind_behaviour.h"
#include "kinds/shaped.h"
#include "view/view_transform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFullTurn = 6.283185307179586;
constexpr double kQuarterTurn = 1.5707963267948966;

double angleOf(const Circle& c, WorldPoint p) {
    return std::atan2(p.y - c.cy, p.x - c.cx);
}

// The counter-clockwise turn from a to b, more than 0 and at most a full turn.
double spanOf(const TrackPath& path) {
    double span = std::fmod(angleOf(path.circle, path.b) - angleOf(path.circle, path.a), kFullTurn);
    // From 170 to -170 degrees the difference is -340, which becomes a turn of 20. Equal angles
    // give 0 and become a full turn, which is how a path whose ends coincide stands for a whole
    // circle.
    if (span <= 0.0) {
        span += kFullTurn;
    }
    return span;
}

WorldPoint onCircle(const Circle& c, double angle) {
    return {c.cx + c.r * std::cos(angle), c.cy + c.r * std::sin(angle)};
}

double distance(WorldPoint p, WorldPoint q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

} // namespace

// Only the angles of from and to count, not their distances from the centre. Ends that lie
// slightly off the circle are therefore moved along their rays, and passing the same point twice
// yields the whole circle.
TrackPath ArcPath(const Circle& circle, WorldPoint from, WorldPoint to) {
    TrackPath path;
    path.arc = true;
    path.circle = circle;
    path.a = onCircle(circle, angleOf(circle, from));
    path.b = onCircle(circle, angleOf(circle, to));
    return path;
}

double PathLength(const TrackPath& path) {
    if (!path.arc) {
        return distance(path.a, path.b);
    }
    return std::abs(path.circle.r) * spanOf(path);
}

// s is not clamped: a value below 0 or above the length runs on along the same line or round the
// same circle. A path without length gives its start.
WorldPoint PathPoint(const TrackPath& path, double s) {
    const double length = PathLength(path);
    if (!path.arc) {
        const double t = length > 0.0 ? s / length : 0.0;
        return {path.a.x + (path.b.x - path.a.x) * t, path.a.y + (path.b.y - path.a.y) * t};
    }
    const double r = std::abs(path.circle.r);
    // Dividing arc length by radius gives the angle turned: 100 along a radius of 200 is 0.5
    // radians past a.
    return onCircle(path.circle, angleOf(path.circle, path.a) + (r > 0.0 ? s / r : 0.0));
}

WorldPoint PathDirection(const TrackPath& path, double s) {
    if (!path.arc) {
        const double length = PathLength(path);
        // Two coinciding ends have no direction. The x axis stands in, so that callers still get a
        // unit vector and nothing is divided by zero.
        if (length <= 0.0) {
            return {1.0, 0.0};
        }
        return {(path.b.x - path.a.x) / length, (path.b.y - path.a.y) / length};
    }
    const double r = std::abs(path.circle.r);
    // Counter-clockwise travel points a quarter turn ahead of the radius: at angle 0, the
    // rightmost point of the circle, it heads along (0, 1).
    const double angle = angleOf(path.circle, path.a) + (r > 0.0 ? s / r : 0.0) + kQuarterTurn;
    return {std::cos(angle), std::sin(angle)};
}

TrackPath OffsetPath(const TrackPath& path, double d) {
    TrackPath moved = path;
    if (!path.arc) {
        const WorldPoint along = PathDirection(path, 0.0);
        // The direction turned a quarter counter-clockwise: travel along (1, 0) has (0, 1) on its
        // left.
        const WorldPoint left{-along.y, along.x};
        moved.a = {path.a.x + left.x * d, path.a.y + left.y * d};
        moved.b = {path.b.x + left.x * d, path.b.y + left.y * d};
        return moved;
    }
    // Counter-clockwise, the left of travel is towards the centre; a rail cannot pass beyond
    // it, however tight a curve a file asks for.
    const double r = std::abs(path.circle.r);
    // With a radius of 300, d = 8 gives 292 and d = -8 gives 308. A d beyond the radius stops at
    // 0, where both ends fall on the centre.
    moved.circle.r = std::max(r - d, 0.0);
    // The angles come from the original path, so the moved ends stay on the same rays and the
    // sweep is kept.
    moved.a = onCircle(moved.circle, angleOf(path.circle, path.a));
    moved.b = onCircle(moved.circle, angleOf(path.circle, path.b));
    return moved;
}

WorldPoint NearestOnPath(const TrackPath& path, WorldPoint p) {
    if (!path.arc) {
        const double dx = path.b.x - path.a.x;
        const double dy = path.b.y - path.a.y;
        const double lengthSq = dx * dx + dy * dy;
        // The share of the way from a to b at which p projects onto the line. Clamping it makes a
        // point past either end answer with that end, and a segment without length answers with a.
        const double t =
            lengthSq > 0.0
                ? std::clamp(((p.x - path.a.x) * dx + (p.y - path.a.y) * dy) / lengthSq, 0.0, 1.0)
                : 0.0;
        return {path.a.x + dx * t, path.a.y + dy * t};
    }
    const double angle = angleOf(path.circle, p);
    double turn = std::fmod(angle - angleOf(path.circle, path.a), kFullTurn);
    // Brings the turn from a into the same counter-clockwise sense as spanOf. Here 0 stays 0, so a
    // point on the ray through a counts as within the arc instead of a full turn away.
    if (turn < 0.0) {
        turn += kFullTurn;
    }
    if (turn <= spanOf(path)) {
        return onCircle(path.circle, angle);
    }
    // Outside the sweep no point of the arc faces p directly, so the nearer end is the answer; a
    // tie goes to a.
    return distance(p, path.a) <= distance(p, path.b) ? path.a : path.b;
}

double DistanceToPath(const TrackPath& path, WorldPoint p) {
    return distance(p, NearestOnPath(path, p));
}

std::array<WorldPoint, 4> SleeperCorners(const Sleeper& sleeper, double halfWidth, double left,
                                         double right) {
    const WorldPoint m = sleeper.middle;
    const WorldPoint t = sleeper.along;
    const WorldPoint n{-t.y, t.x};
    // Read in pairs with the across values below, these run counter-clockwise from the back right
    // corner: back right, front right, front left, back left.
    const double along[4] = {-halfWidth, halfWidth, halfWidth, -halfWidth};
    const double across[4] = {-right, -right, left, left};
    std::array<WorldPoint, 4> corners;
    for (size_t k = 0; k < 4; ++k) {
        corners[k] = {m.x + t.x * along[k] + n.x * across[k],
                      m.y + t.y * along[k] + n.y * across[k]};
    }
    return corners;
}

void ForEachSleeper(const TrackPath& path, const TrackMeasures& measures,
                    const std::function<void(const Sleeper&)>& each) {
    const double length = PathLength(path);
    // Written as a negated conjunction so that a NaN length or spacing fails it too. Measures
    // whose spacing is still 0 give no sleepers.
    if (!(length > 0.0 && std::isfinite(length) && measures.sleeperSpacing > 0.0)) {
        return;
    }
    // Rounding to whole sleepers stretches or squeezes the spacing: a length of 10 at a spacing of
    // 4 rounds 2.5 up to 3 sleepers, 3.33 apart. A length of 1 rounds to 0 and is raised to one
    // sleeper.
    const double count = std::max(1.0, std::round(length / measures.sleeperSpacing));
    // A stray piece of absurd length gets no more sleepers than a drawing can take.
    constexpr double kMostSleepers = 100000.0;
    // Such a path gets no sleepers at all. The test is made on the double, before the cast below,
    // so that count is known to fit an int.
    if (count > kMostSleepers) {
        return;
    }
    const double step = length / count;
    const double halfLength = measures.sleeperLength / 2.0;
    const double halfWidth = measures.sleeperWidth / 2.0;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // The middle of the i-th step: with a length of 100 and 25 steps of 4, the sleepers lie at
        // 2, 6 and so on up to 98.
        const double s = (i + 0.5) * step;
        const WorldPoint m = PathPoint(path, s);
        const WorldPoint t = PathDirection(path, s);
        Sleeper sleeper;
        sleeper.middle = m;
        sleeper.along = t;
        sleeper.corners = SleeperCorners(sleeper, halfWidth, halfLength, halfLength);
        each(sleeper);
    }
}

void ForEachPieceSleeper(std::span<const TrackPath> paths, const TrackMeasures& measures,
                         const std::function<void(const std::array<WorldPoint, 4>&)>& each) {
    // The straight routes first: they are the piece's main line, whose sleepers run through,
    // and the diverging ones branch off it.
    std::vector<const TrackPath*> order;
    // Two passes over the paths, segments and then arcs, keep the given order within each group.
    // The position in this order decides below which route keeps its sleepers where two lie close
    // together.
    for (const bool arcs : {false, true}) {
        for (const TrackPath& path : paths) {
            if (path.arc == arcs) {
                order.push_back(&path);
            }
        }
    }
    const double half = measures.sleeperLength / 2.0;
    for (size_t i = 0; i < order.size(); ++i) {
        // Called once for each sleeper of route i, so a return inside drops or finishes that one
        // sleeper and the route goes on with the next.
        ForEachSleeper(*order[i], measures, [&](const Sleeper& sleeper) {
            double left = half;
            double right = half;
            for (size_t j = 0; j < order.size(); ++j) {
                if (j == i) {
                    continue;
                }
                // Measured from the sleeper's middle to the other route's centre line, so the test
                // follows the routes as they diverge and ends by itself where they are a sleeper's
                // length apart.
                const WorldPoint near = NearestOnPath(*order[j], sleeper.middle);
                const double apart = distance(near, sleeper.middle);
                if (apart >= measures.sleeperLength) {
                    continue;
                }
                // An earlier route's lengthened sleepers already lie here.
                if (j < i) {
                    return;
                }
                // The offset to the other route projected onto the left normal of the track: for a
                // track heading along (1, 0), a route 5 above gives 5, so the left side is the one
                // to lengthen.
                const double side = (near.x - sleeper.middle.x) * -sleeper.along.y +
                                    (near.y - sleeper.middle.y) * sleeper.along.x;
                double& reach = side >= 0.0 ? left : right;
                // Reaches half a sleeper past the other centre line. With sleepers 16 long and a
                // route 5 away on the left, left becomes 13 and right stays 8; with several routes
                // on one side the farthest decides.
                reach = std::max(reach, apart + half);
            }
            each(SleeperCorners(sleeper, measures.sleeperWidth / 2.0, left, right));
        });
    }
}

WorldBox PathBox(const TrackPath& path) {
    // The two ends bound a segment completely, but an arc can bulge beyond them, which the loop
    // below adds.
    WorldBox box{std::min(path.a.x, path.b.x), std::min(path.a.y, path.b.y),
                 std::max(path.a.x, path.b.x), std::max(path.a.y, path.b.y)};
    if (!path.arc) {
        return box;
    }
    // The circle's extreme points that the arc passes.
    const double start = angleOf(path.circle, path.a);
    const double span = spanOf(path);
    const double r = std::abs(path.circle.r);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * kQuarterTurn;
        double turn = std::fmod(angle - start, kFullTurn);
        if (turn < 0.0) {
            turn += kFullTurn;
        }
        // For an arc from 45 to 135 degrees the span is 90. The top of the circle is 45 past the
        // start and widens the box; the rightmost point is 315 past it and does not.
        if (turn <= span) {
            const WorldPoint p{path.circle.cx + r * std::cos(angle),
                               path.circle.cy + r * std::sin(angle)};
            box.left = std::min(box.left, p.x);
            box.right = std::max(box.right, p.x);
            box.bottom = std::min(box.bottom, p.y);
            box.top = std::max(box.top, p.y);
        }
    }
    return box;
}

WorldBox Union(const WorldBox& a, const WorldBox& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

WorldBox Widened(const WorldBox& box, double by) {
    return {box.left - by, box.bottom - by, box.right + by, box.top + by};
}

// The first branch that fits the piece's type returns, so their order matters; the general strokes
// come last. A null zRange lets everything through, and a node without a type has no paths. The
// headings passed in are turned along the way, so their state afterwards is not the caller's
// earlier one.
std::vector<TrackPath> PiecePaths(const TrackNode& p, const DisplaySwitches& display,
                                  HeadingMemo& headings, const ViewState* zRange) {
    std::vector<TrackPath> paths;
    if (!p.type) {
        return paths;
    }
    if (KindOf(*p.type).arcs == PieceArcs::Turntable) {
        if (!zRange || NodeVisible(*zRange, p)) {
            const Circle circle = PieceCircle(display, p, 0, headings);
            // The same point serves as both ends, which spanOf reads as a full turn; any other
            // point on the circle would do as well.
            const WorldPoint east{circle.cx + circle.r, circle.cy};
            paths.push_back(ArcPath(circle, east, east));
        }
        return paths;
    }
    if (KindOf(*p.type).fan) {
        for (int i = 0; i < p.ends(); ++i) {
            // A fan's routes are straight lines from the node to each linked neighbour. An end
            // with nothing linked to it has no path.
            const TrackNode* to = p.next[i];
            if (to && (!zRange || SegmentVisible(*zRange, p, *to))) {
                paths.push_back({false, {p.x, p.y}, {to->x, to->y}, {}});
            }
        }
        return paths;
    }
    if (p.type->shape) {
        ForEachShapedPart(p, [&](const WorldPart& part) {
            // A part is left out only when both of its ends are outside the z range; one visible
            // end keeps it whole.
            if (zRange && !HeightVisible(*zRange, part.za) && !HeightVisible(*zRange, part.zb)) {
                return;
            }
            const WorldPoint a{part.ax, part.ay};
            const WorldPoint b{part.bx, part.by};
            if (!part.arc) {
                paths.push_back({false, a, b, {}});
                return;
            }
            // Counter-clockwise from the start of the turn to its end, or back for a right turn.
            const bool left = part.turn > 0;
            // A TrackPath can only run counter-clockwise, so a right turn is stored from its end
            // to its start. Its direction of travel, and with it the left side for OffsetPath, is
            // then reversed.
            paths.push_back(ArcPath({part.cx, part.cy, part.r}, left ? a : b, left ? b : a));
        });
        return paths;
    }
    if (HasNodeLength(*p.type) && FlexIsBent(p)) {
        const TrackNode* n = p.next.size() > 0 ? p.next[0] : nullptr;
        // Equal radii at both ends mean one constant curve, which a single arc holds exactly.
        // Where they differ the curve is followed by chords in the branch below.
        if (n && (!zRange || SegmentVisible(*zRange, p, *n)) && p.flexStartRadius == p.flexRadius) {
            // An arc, left of the heading for a radius above 0, counter-clockwise from its
            // first end to its last.
            headings.turnTo(p.angle);
            const double r = p.flexRadius;
            // The centre lies r to the left of the heading: at heading 0 a radius of 200 puts it
            // at y + 200, and -200 puts it at y - 200 with the circle's own radius still 200.
            const Circle circle{p.x - r * headings.sinTheta, p.y + r * headings.cosTheta,
                                std::abs(r)};
            const WorldPoint from{p.x, p.y};
            const WorldPoint to{n->x, n->y};
            paths.push_back(r > 0 ? ArcPath(circle, from, to) : ArcPath(circle, to, from));
        } else if (n && (!zRange || SegmentVisible(*zRange, p, *n))) {
            // An easement: chords well within what a rail's width shows on a template at full size.
            constexpr double kRailChord = 0.02;
            // Each chord becomes a segment path of its own, so a bent flex piece can return many
            // paths where other pieces return one for each route.
            ForEachFlexChord(display, p, headings, kRailChord,
                             [&paths](double ax, double ay, double bx, double by) {
                                 paths.push_back({false, {ax, ay}, {bx, by}, {}});
                             });
        }
        return paths;
    }
    const std::span<const Stroke> strokes = PieceStrokes(p);
    paths.reserve(strokes.size());
    for (const Stroke& s : strokes) {
        const TrackNode* from = StrokeNode(p, s.from);
        const TrackNode* to = StrokeNode(p, s.to);
        // A stroke needs both of its nodes, so one that leads to a missing neighbour is passed
        // over and the others are still added.
        if (!from || !to || (zRange && !SegmentVisible(*zRange, *from, *to))) {
            continue;
        }
        if (s.arc) {
            // The nodes are taken as already in counter-clockwise order, with no swap as for
            // shaped parts. A kind that listed an arc the other way round would get the rest of
            // the circle instead.
            paths.push_back(ArcPath(PieceCircle(display, p, s.box, headings), {from->x, from->y},
                                    {to->x, to->y}));
        } else {
            paths.push_back({false, {from->x, from->y}, {to->x, to->y}, {}});
        }
    }
    return paths;
}
