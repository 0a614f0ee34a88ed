// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/part_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Finds where the centre lines of two parts, straight or arc, meet in plan, and how much their
// heights differ there. MeetParts first drops pairs whose full circles or lines lie too far apart,
// then solves for crossings, and looks for the closest approach only when there are none. Arcs run
// from a to b in the direction of growing angle, and the side tests in OnArc as well as the
// heights depend on that.
constexpr double kTurn = 2.0 * std::numbers::pi;
// Heights and grades read from a file carry rounding of their own.
constexpr double kSlack = 1e-6;

// Plain, as hypot's care for overflow is not needed within the coordinate limit.
double length2d(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

// Positive when b is turned from a towards growing angles, by less than half a turn.
double cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

} // namespace

// By the signs of cross products, which the many pairs of a dense layout can afford where
// angles cannot.
bool OnArc(const OutlinePart& p, double ux, double uy) {
    if (p.sweep >= kTurn) {
        return true;
    }
    if (p.sweep <= 0.0) {
        return false;
    }
    const double sx = p.ax - p.cx, sy = p.ay - p.cy;
    const double ex = p.bx - p.cx, ey = p.by - p.cy;
    if (p.sweep <= std::numbers::pi) {
        // For a quarter arc from (1, 0) to (0, 1), the direction (1, 1) gives 1 and 1 and is on
        // it, while (-1, 1) gives 1 and -1 and is not.
        return cross(sx, sy, ux, uy) >= 0.0 && cross(ux, uy, ex, ey) >= 0.0;
    }
    // Beyond half a turn the two signs no longer bound the arc, but they do bound the gap left
    // over, so that is tested and negated. The strict comparisons leave both ends on the arc.
    return !(cross(ex, ey, ux, uy) > 0.0 && cross(ux, uy, sx, sy) > 0.0);
}

namespace {

// The height of the part at its point nearest (x, y).
double heightAt(const OutlinePart& p, double x, double y) {
    // The share of the way from a to b. A whole circle or an arc without sweep keeps 0 and so has
    // the height za.
    double t = 0.0;
    if (!p.arc) {
        const double dx = p.bx - p.ax, dy = p.by - p.ay;
        const double length2 = dx * dx + dy * dy;
        t = length2 > 0.0 ? std::clamp(((x - p.ax) * dx + (y - p.ay) * dy) / length2, 0.0, 1.0)
                          : 0.0;
    } else if (p.sweep > 0.0 && p.sweep < kTurn) {
        const double sx = p.ax - p.cx, sy = p.ay - p.cy;
        const double ux = x - p.cx, uy = y - p.cy;
        // The turn from the arc's start, made positive below. At 45 degrees on a quarter arc
        // rising from 0 to 10, the share is 0.5 and the height 5.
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
    // From the centre itself no direction is defined, so that case goes on to the ends.
    if (length > 0.0 && OnArc(p, ux, uy)) {
        return {p.cx + p.r * ux / length, p.cy + p.r * uy / length};
    }
    // Outside the arc's angles one of its ends is nearest.
    const double da = length2d(x - p.ax, y - p.ay);
    const double db = length2d(x - p.bx, y - p.by);
    return da <= db ? Point{p.ax, p.ay} : Point{p.bx, p.by};
}

void addCrossing(const OutlinePart& a, const OutlinePart& b, double x, double y,
                 PartMeetings& out) {
    // Nothing checks the bound of two here; crossings() keeps it by adding one point for two lines
    // and at most two for other pairs.
    out.at[out.count++] = {x, y, 0.0, std::fabs(heightAt(a, x, y) - heightAt(b, x, y))};
}

// Where the two centre lines cross.
void crossings(const OutlinePart& a, const OutlinePart& b, PartMeetings& out) {
    if (!a.arc && !b.arc) {
        const double rx = a.bx - a.ax, ry = a.by - a.ay;
        const double sx = b.bx - b.ax, sy = b.by - b.ay;
        const double denom = rx * sy - ry * sx;
        // Parallel lines, or one without length. Lines that overlap are left to closest(), which
        // finds them 0 apart.
        if (std::fabs(denom) < 1e-12) {
            return;
        }
        const double qx = b.ax - a.ax, qy = b.ay - a.ay;
        // For a from (0, 0) to (10, 0) and b from (5, -5) to (5, 5), t and u are both 0.5, and the
        // crossing is (5, 0).
        const double t = (qx * sy - qy * sx) / denom;
        const double u = (qx * ry - qy * rx) / denom;
        if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0) {
            addCrossing(a, b, a.ax + t * rx, a.ay + t * ry, out);
        }
        return;
    }
    if (!a.arc) {
        // From here on a is an arc. The swap does not matter to the result's height difference,
        // which is absolute.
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
        // The line's points put into the circle's equation give a quadratic in u. With radius 5
        // about the origin and a line from (-10, 3) to (10, 3), u is 0.3 and 0.7, so x is -4 and
        // 4.
        const double qb = 2.0 * (fx * dx + fy * dy);
        const double qc = fx * fx + fy * fy - a.r * a.r;
        const double disc = qb * qb - 4.0 * qa * qc;
        if (disc < 0.0) {
            return;
        }
        const double root = std::sqrt(disc);
        for (const double u : {(-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa)}) {
            const double x = b.ax + u * dx, y = b.ay + u * dy;
            if (u >= 0.0 && u <= 1.0 && OnArc(a, x - a.cx, y - a.cy)) {
                addCrossing(a, b, x, y, out);
            }
            // A tangent line has one double root, to be counted once.
            if (root == 0.0) {
                break;
            }
        }
        return;
    }
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const double d = length2d(dx, dy);
    // Circles that share a centre, lie apart, or lie one within the other have no crossing points
    // to solve for.
    if (d < 1e-9 || d > a.r + b.r || d < std::fabs(a.r - b.r)) {
        return;
    }
    // The distance from a's centre to the chord through both crossings, and then half that chord:
    // radii of 5 with centres 6 apart give 3 and 4.
    const double along = (d * d + a.r * a.r - b.r * b.r) / (2.0 * d);
    // Rounding can make the difference slightly negative where circles just touch.
    const double h = std::sqrt(std::max(0.0, a.r * a.r - along * along));
    const double mx = a.cx + along * dx / d, my = a.cy + along * dy / d;
    for (const double side : {1.0, -1.0}) {
        const double x = mx - side * h * dy / d, y = my + side * h * dx / d;
        if (OnArc(a, x - a.cx, y - a.cy) && OnArc(b, x - b.cx, y - b.cy)) {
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
    // Two lines that do not cross are closest at an end of one of them, so these four tries
    // suffice there; arcs need the further ones below.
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
        // The order matters: onA must lie on a, since the heights are read from the matching part.
        a.arc ? consider(onArcPoint, onLine) : consider(onLine, onArcPoint);
    } else if (a.arc) {
        const double dx = b.cx - a.cx, dy = b.cy - a.cy;
        const double d = length2d(dx, dy);
        // Two circles come closest on the line through their centres. With a shared centre there
        // is no such line, but arcs whose angles overlap already have an end facing the other.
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
        // Either the circles lie outside each other, or one lies inside the other: radii 300 and
        // 100 with centres 50 apart leave 150.
        return d - a.r - b.r >= gauge || std::fabs(a.r - b.r) - d >= gauge;
    }
    const OutlinePart& arc = a.arc ? a : b;
    const OutlinePart& line = a.arc ? b : a;
    const Point foot = nearest(line, arc.cx, arc.cy);
    const double inner = length2d(foot.x - arc.cx, foot.y - arc.cy);
    // The point of a line farthest from the centre is one of its ends, so a line wholly inside the
    // circle is recognised by them.
    const double outer = std::max(length2d(line.ax - arc.cx, line.ay - arc.cy),
                                  length2d(line.bx - arc.cx, line.by - arc.cy));
    return inner - arc.r >= gauge || arc.r - outer >= gauge;
}

} // namespace

PartMeetings MeetParts(const OutlinePart& a, const OutlinePart& b, double gauge) {
    PartMeetings meetings;
    // Sweeps are ignored here, so a pair that passes may still prove too far apart later.
    if (farApart(a, b, gauge)) {
        return meetings;
    }
    crossings(a, b, meetings);
    if (meetings.count == 0) {
        const Approach near = closest(a, b);
        // With a gauge of 16, parts 15.9999995 apart are not reported, as rounding alone may bring
        // them that close.
        if (near.apart < gauge - kSlack) {
            // The meeting is placed halfway between the two nearest points.
            meetings.at[meetings.count++] = {(near.onA.x + near.onB.x) / 2.0,
                                             (near.onA.y + near.onB.y) / 2.0, near.apart,
                                             std::fabs(heightAt(a, near.onA.x, near.onA.y) -
                                                       heightAt(b, near.onB.x, near.onB.y))};
        }
    }
    return meetings;
}
