// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/join.h"

#include "geometry/flex_path.h"
#include "units/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2.0 * kPi;
// A straight shorter than this is left out: far below what a layout file can tell.
constexpr double kShortest = 1e-6;
// A turn may go round by a hair more than half a circle, as a heading straight back need not be
// exact.
constexpr double kHalfCircleSlack = 1e-6;
// How near the pieces found must lead to the target before they count as a join.
constexpr double kReach = 1e-6;
constexpr double kReachAngle = 2.0 * kHalfCircleSlack;
// Headings closer than this to straight ahead or to straight back count as such.
constexpr double kParallel = 1e-12;
constexpr double kInfinite = std::numeric_limits<double>::infinity();

// The heading in (-pi, pi].
double signedTurn(double a) {
    a = std::fmod(a, kTurn);
    if (a > kPi) {
        a -= kTurn;
    } else if (a <= -kPi) {
        a += kTurn;
    }
    return a;
}

// A candidate join as it is built up.
struct Candidate {
    std::array<FlexPiece, 6> pieces{};
    size_t count = 0;
    double radius = kInfinite;

    void add(double length, double radius, double startRadius) {
        if (length > kShortest) {
            pieces[count++] = FlexPiece(length, radius, startRadius);
        }
    }
    void straight(double length) { add(length, 0.0, 0.0); }
    // A turn by `angle` (> 0) at radius r, to the left for side +1: an arc, or with easements
    // a clothoid into it and one out of it that take a quarter of the turn each.
    void turn(double r, double side, double angle, bool easements) {
        const double signedR = side * r;
        if (easements) {
            add(0.5 * r * angle, signedR, 0.0);
            add(0.5 * r * angle, signedR, signedR);
            add(0.5 * r * angle, 0.0, signedR);
        } else {
            add(r * angle, signedR, signedR);
        }
        radius = std::min(radius, r);
    }
};

// The target in the frame of the start: ahead, to the left and the turn of its heading.
struct Local {
    double x;
    double y;
    double turn;
};

// Where a turn of radius 1 leads, in the frame of its start.
FlexOffset unitTurn(double side, double angle, bool easements) {
    Candidate c;
    c.turn(1.0, side, angle, easements);
    const JoinPose end = FollowPieces({}, c.pieces.data(), c.count);
    return {end.x, end.y, end.angle};
}

// The largest value of a + b p over p >= 0 with every further a_i + b_i p >= 0; false where
// none is feasible or it grows without end.
bool largestOn(double a, double b, double a1, double b1, double& p) {
    double low = 0.0;
    double high = kInfinite;
    if (b1 > 0.0) {
        low = std::max(low, -a1 / b1);
    } else if (b1 < 0.0) {
        high = -a1 / b1;
    } else if (a1 < 0.0) {
        return false;
    }
    if (high < low) {
        return false;
    }
    p = b > 0.0 ? high : low;
    return std::isfinite(p) && a + b * p > 0.0;
}

// One turn to `side`, with a straight before it and one after it, the largest that fits between
// the two lines. As the turn scales with its radius r, the straights s1 and s2 and r lie on a
// line; it is followed by r where the turn is at most a right angle, by s2 where it is more,
// as either is steady there.
bool singleTurn(const Local& t, double side, bool easements, Candidate& out) {
    double turn = NormalizeAngle(side * t.turn);
    if (turn <= kParallel || turn > kPi + kHalfCircleSlack) {
        return false;
    }
    // Beyond half a circle the straights would meet only far behind: straight back is half a
    // circle.
    turn = std::min(turn, kPi);
    const FlexOffset unit = unitTurn(side, turn, easements);
    const double cosPhi = std::cos(side * turn);
    const double sinPhi = std::sin(side * turn);
    double r = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    if (turn <= 0.5 * kPi) {
        // s2 = (y - r v) / sin, s1 = x - r u - s2 cos.
        const double a2 = t.y / sinPhi;
        const double b2 = -unit.dy / sinPhi;
        const double a1 = t.x - a2 * cosPhi;
        const double b1 = -unit.dx - b2 * cosPhi;
        // r is largest where one straight runs out.
        double upper = kInfinite;
        for (const auto& [a, b] : {std::pair{a1, b1}, std::pair{a2, b2}}) {
            if (b < 0.0) {
                upper = std::min(upper, -a / b);
            } else if (a + b * upper < 0.0 || (b == 0.0 && a < 0.0)) {
                return false;
            }
        }
        if (!std::isfinite(upper) || upper <= 0.0 || a1 + b1 * upper < -kShortest ||
            a2 + b2 * upper < -kShortest) {
            return false;
        }
        r = upper;
        s1 = a1 + b1 * r;
        s2 = a2 + b2 * r;
    } else {
        // r = (y - s2 sin) / v, s1 = x - r u - s2 cos.
        const double aR = t.y / unit.dy;
        const double bR = -sinPhi / unit.dy;
        const double a1 = t.x - unit.dx * aR;
        const double b1 = -unit.dx * bR - cosPhi;
        if (!largestOn(aR, bR, a1, b1, s2)) {
            return false;
        }
        r = aR + bR * s2;
        s1 = a1 + b1 * s2;
    }
    out.straight(s1);
    out.turn(r, side, turn, easements);
    out.straight(s2);
    return true;
}

// The S of two arcs of one radius, the first to `side`: their circles touch where the track
// turns from one into the other, which gives a quadratic in the radius.
bool plainS(const Local& t, double side, double& r, double& first, double& second) {
    const double phi = t.turn;
    const double a = -2.0 * (1.0 - std::cos(phi));
    const double b = 2.0 * side * (t.x * std::sin(phi) - t.y * (1.0 + std::cos(phi)));
    const double c = t.x * t.x + t.y * t.y;
    if (std::fabs(a) < 1e-15) {
        if (b >= 0.0) {
            return false;
        }
        r = -c / b;
    } else {
        const double disc = b * b - 4.0 * a * c;
        if (disc < 0.0) {
            return false;
        }
        const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
        const double r1 = q / a;
        const double r2 = q != 0.0 ? c / q : -1.0;
        r = std::max(r1, r2);
    }
    if (!(r > 0.0) || !std::isfinite(r)) {
        return false;
    }
    // Centres left (side +1) of the start and right of the target, and the point between them.
    const double c1x = 0.0;
    const double c1y = side * r;
    const double c2x = t.x + side * r * std::sin(phi);
    const double c2y = t.y - side * r * std::cos(phi);
    const double mx = 0.5 * (c1x + c2x);
    const double my = 0.5 * (c1y + c2y);
    const double heading = std::atan2(my - c1y, mx - c1x) + side * 0.5 * kPi;
    first = NormalizeAngle(side * heading);
    second = NormalizeAngle(-side * (phi - heading));
    return first <= kPi + kHalfCircleSlack && second <= kPi + kHalfCircleSlack;
}

void addS(Candidate& c, double r, double side, double first, double second, bool easements) {
    c.turn(r, side, first, easements);
    c.turn(r, -side, second, easements);
}

// The S with easements: the plain S's radius and first turn, corrected by Newton's method on
// where the pieces lead.
bool easedS(const Local& t, double side, double& r, double& first, double& second) {
    const double turnOff = first - second;
    auto miss = [&](double radius, double a, double& ex, double& ey) {
        Candidate c;
        if (radius <= 0.0 || a <= 0.0 || a - turnOff <= 0.0) {
            return false;
        }
        addS(c, radius, side, a, a - turnOff, true);
        const JoinPose end = FollowPieces({}, c.pieces.data(), c.count);
        ex = end.x - t.x;
        ey = end.y - t.y;
        return true;
    };
    for (int step = 0; step < 40; ++step) {
        double ex = 0.0;
        double ey = 0.0;
        if (!miss(r, first, ex, ey)) {
            return false;
        }
        if (std::hypot(ex, ey) < 1e-10 * std::max(1.0, r)) {
            second = first - turnOff;
            return first <= kPi + kHalfCircleSlack && second <= kPi + kHalfCircleSlack;
        }
        const double hr = 1e-7 * r;
        const double ha = 1e-7;
        double rx = 0.0, ry = 0.0, ax = 0.0, ay = 0.0;
        if (!miss(r + hr, first, rx, ry) || !miss(r, first + ha, ax, ay)) {
            return false;
        }
        const double j11 = (rx - ex) / hr, j21 = (ry - ey) / hr;
        const double j12 = (ax - ex) / ha, j22 = (ay - ey) / ha;
        const double det = j11 * j22 - j12 * j21;
        if (det == 0.0) {
            return false;
        }
        r -= (j22 * ex - j12 * ey) / det;
        first -= (-j21 * ex + j11 * ey) / det;
    }
    return false;
}

bool sCurve(const Local& t, double side, bool easements, Candidate& out) {
    double r = 0.0;
    double first = 0.0;
    double second = 0.0;
    if (!plainS(t, side, r, first, second)) {
        return false;
    }
    if (easements && !easedS(t, side, r, first, second)) {
        return false;
    }
    addS(out, r, side, first, second, easements);
    return true;
}

bool reaches(const Candidate& c, const Local& t) {
    const JoinPose end = FollowPieces({}, c.pieces.data(), c.count);
    return std::hypot(end.x - t.x, end.y - t.y) <= kReach &&
           std::fabs(signedTurn(end.angle - t.turn)) <= kReachAngle;
}

} // namespace

JoinPose FollowPieces(const JoinPose& from, const FlexPiece* pieces, size_t count) {
    JoinPose at = from;
    for (size_t i = 0; i < count; ++i) {
        const FlexPiece& p = pieces[i];
        const FlexBend bend{p.length, CurvatureOf(p.startRadius), CurvatureOf(p.radius)};
        const FlexOffset o = FlexOffsetAt(bend, p.length);
        const double c = std::cos(at.angle);
        const double s = std::sin(at.angle);
        at.x += o.dx * c - o.dy * s;
        at.y += o.dx * s + o.dy * c;
        at.angle = NormalizeAngle(at.angle + o.dangle);
    }
    return at;
}

JoinSolution SolveJoin(const JoinPose& from, const JoinPose& to, const JoinRules& rules) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double c = std::cos(from.angle);
    const double s = std::sin(from.angle);
    const Local t{dx * c + dy * s, -dx * s + dy * c, signedTurn(to.angle - from.angle)};

    Candidate best;
    best.radius = 0.0;
    bool any = false;
    auto consider = [&](const Candidate& candidate) {
        if (candidate.count > 0 && reaches(candidate, t) &&
            (!any || candidate.radius > best.radius)) {
            best = candidate;
            any = true;
        }
    };
    if (std::fabs(t.turn) <= kReachAngle && std::fabs(t.y) <= kReach && t.x > 0.0) {
        Candidate straight;
        straight.straight(t.x);
        consider(straight);
    }
    for (const double side : {1.0, -1.0}) {
        Candidate one;
        if (singleTurn(t, side, rules.easements, one)) {
            consider(one);
        }
        Candidate twice;
        if (sCurve(t, side, rules.easements, twice)) {
            consider(twice);
        }
    }

    JoinSolution solution;
    if (!any) {
        return solution;
    }
    solution.radius = best.radius;
    if (best.radius < rules.minRadius) {
        return solution;
    }
    solution.found = true;
    solution.pieces = best.pieces;
    solution.count = best.count;
    return solution;
}
