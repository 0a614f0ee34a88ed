// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/piece_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kAngleTolerance = kEndToleranceDegrees * kPi / 180.0;
constexpr double kSmallestTurntableStep = 360.0 / 255.0;

double degrees(double radians) {
    return radians * 180.0 / kPi;
}

constexpr const char* kTooManyEnds = "more ends than any piece we can lay";

Recognised leftOut(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

Recognised pass() {
    return {};
}

Recognised kind(LibraryKeyword keyword, std::array<double, 4> numbers, int entry) {
    return {PieceKind{keyword, numbers, entry}, {}};
}

bool ahead(const RelativeEnd& end) {
    return end.dx > kEndToleranceMm && std::fabs(end.dangle) < kPi / 2;
}

bool straightAhead(const RelativeEnd& end) {
    return ahead(end) && std::fabs(end.dy) <= kEndToleranceMm &&
           std::fabs(end.dangle) <= kAngleTolerance;
}

// Nearly straight ahead: only to tell a crossing drawn a little askew from double track.
bool roughlyAhead(const RelativeEnd& end) {
    return ahead(end) && std::fabs(end.dy) <= 3.0 && std::fabs(end.dangle) <= kPi / 90;
}

// Radius of the arc from the entry to the end, turning by |dangle|.
double arcRadius(const RelativeEnd& end) {
    return std::hypot(end.dx, end.dy) / (2 * std::sin(std::fabs(end.dangle) / 2));
}

// How far the end lies from where a pure arc of its turn and chord would put it.
double arcMiss(const RelativeEnd& end) {
    const double a = std::fabs(end.dangle);
    const double r = arcRadius(end);
    return std::hypot(end.dx - r * std::sin(a), std::fabs(end.dy) - r * (1 - std::cos(a)));
}

bool sameSide(const RelativeEnd& end) {
    return (end.dy > 0) == (end.dangle > 0);
}

std::vector<RelativeEnd> othersSeenFrom(const std::vector<CataloguePose>& ends, size_t entry) {
    std::vector<RelativeEnd> others;
    for (size_t i = 0; i < ends.size(); ++i) {
        if (i != entry) {
            others.push_back(SeenFrom(ends[entry], ends[i]));
        }
    }
    return others;
}

// Straight length L, arc radius R and extension E of a diverging end of a turnout.
struct TurnoutBranch {
    double radius;
    double extension;
};

std::optional<TurnoutBranch> solveBranch(const RelativeEnd& end) {
    const double a = std::fabs(end.dangle);
    const double y = std::fabs(end.dy);
    const double determinant = 1 - std::cos(a);
    if (a <= kAngleTolerance || !sameSide(end)) {
        return std::nullopt;
    }
    const double r = (end.dx * std::sin(a) - y * std::cos(a)) / determinant;
    double e = (y * std::sin(a) - (1 - std::cos(a)) * end.dx) / determinant;
    if (e < 0 && e > -kEndToleranceMm) {
        e = 0;
    }
    if (!(r > 0) || e < 0) {
        return std::nullopt;
    }
    return TurnoutBranch{r, e};
}

// Straight and curve: two ends, the far one ahead, on a straight line or a pure arc.
Recognised straightOrCurve(const XtpPiece& piece) {
    if (piece.ends.size() != 2) {
        return pass();
    }
    for (size_t entry = 0; entry < 2; ++entry) {
        const RelativeEnd far = othersSeenFrom(piece.ends, entry)[0];
        if (!ahead(far)) {
            continue;
        }
        if (std::fabs(far.dangle) <= kAngleTolerance) {
            if (std::fabs(far.dy) > kEndToleranceMm) {
                return leftOut("S-curve or easement");
            }
            return kind(LibraryKeyword::Straight, {far.dx}, static_cast<int>(entry));
        }
        if (far.dangle < 0) {
            continue;
        }
        if (arcMiss(far) > kEndToleranceMm) {
            return leftOut("S-curve or easement");
        }
        return kind(LibraryKeyword::Curve, {arcRadius(far), degrees(far.dangle)},
                    static_cast<int>(entry));
    }
    return pass();
}

// The ends of a three-ended piece seen from the first end from which both others lie ahead:
// the points end of a turnout.
struct PointsView {
    int entry;
    RelativeEnd j;
    RelativeEnd k;
};

std::optional<PointsView> fromThePoints(const XtpPiece& piece) {
    if (piece.ends.size() != 3) {
        return std::nullopt;
    }
    for (size_t entry = 0; entry < 3; ++entry) {
        const std::vector<RelativeEnd> others = othersSeenFrom(piece.ends, entry);
        if (ahead(others[0]) && ahead(others[1])) {
            return PointsView{static_cast<int>(entry), others[0], others[1]};
        }
    }
    return std::nullopt;
}

// Turnout: a straight route and one diverging route.
Recognised turnout(const XtpPiece& piece) {
    const std::optional<PointsView> view = fromThePoints(piece);
    if (!view || straightAhead(view->j) == straightAhead(view->k)) {
        return pass();
    }
    const RelativeEnd& through = straightAhead(view->j) ? view->j : view->k;
    const RelativeEnd& branch = straightAhead(view->j) ? view->k : view->j;
    const std::optional<TurnoutBranch> solved = solveBranch(branch);
    if (!solved) {
        return leftOut("turnout with a long straight lead");
    }
    return kind(LibraryKeyword::Turnout,
                {through.dx, solved->radius, degrees(branch.dangle), solved->extension},
                view->entry);
}

// Curved turnout: two routes that turn the same way by the same angle, each a pure arc.
Recognised curvedTurnout(const XtpPiece& piece) {
    const std::optional<PointsView> view = fromThePoints(piece);
    if (!view || straightAhead(view->j) || straightAhead(view->k)) {
        return pass();
    }
    const RelativeEnd& j = view->j;
    const RelativeEnd& k = view->k;
    if ((j.dangle > 0) != (k.dangle > 0)) {
        return leftOut("wye");
    }
    if (std::fabs(j.dangle - k.dangle) > kAngleTolerance) {
        return leftOut("curved turnout with unequal angles");
    }
    if (arcMiss(j) > kEndToleranceMm || arcMiss(k) > kEndToleranceMm) {
        return leftOut("curved turnout with a straight lead");
    }
    const double inner = std::min(arcRadius(j), arcRadius(k));
    const double outer = std::max(arcRadius(j), arcRadius(k));
    // The outer route as the second end keeps the track menu's icon below its name.
    return kind(LibraryKeyword::TurnoutB, {outer, inner, degrees((j.dangle + k.dangle) / 2)},
                view->entry);
}

// Three-way turnout: a straight route between two mirror-image branches.
Recognised threeWay(const XtpPiece& piece) {
    if (piece.ends.size() != 4) {
        return pass();
    }
    for (size_t entry = 0; entry < 4; ++entry) {
        const std::vector<RelativeEnd> others = othersSeenFrom(piece.ends, entry);
        if (!std::all_of(others.begin(), others.end(), ahead)) {
            continue;
        }
        const auto through = std::find_if(others.begin(), others.end(), straightAhead);
        if (through == others.end() ||
            std::count_if(others.begin(), others.end(), straightAhead) != 1) {
            return leftOut("three-way turnout with curved routes");
        }
        std::vector<RelativeEnd> branches;
        for (auto it = others.begin(); it != others.end(); ++it) {
            if (it != through) {
                branches.push_back(*it);
            }
        }
        const RelativeEnd& left = branches[0].dangle > 0 ? branches[0] : branches[1];
        const RelativeEnd& right = branches[0].dangle > 0 ? branches[1] : branches[0];
        const bool mirrored = left.dangle > 0 && right.dangle < 0 &&
                              std::fabs(left.dx - right.dx) <= kEndToleranceMm &&
                              std::fabs(left.dy + right.dy) <= kEndToleranceMm &&
                              std::fabs(left.dangle + right.dangle) <= kAngleTolerance;
        if (!mirrored) {
            return leftOut("staggered three-way turnout");
        }
        const std::optional<TurnoutBranch> solved = solveBranch(left);
        if (!solved) {
            return leftOut("three-way turnout with a long straight lead");
        }
        return kind(LibraryKeyword::Turnout3,
                    {through->dx, solved->radius, degrees(left.dangle), solved->extension},
                    static_cast<int>(entry));
    }
    return pass();
}

struct Point {
    double x;
    double y;
};

// Where the segments a0-a1 and b0-b1 cross, if they do.
std::optional<Point> crossingPoint(Point a0, Point a1, Point b0, Point b1) {
    const double rx = a1.x - a0.x;
    const double ry = a1.y - a0.y;
    const double sx = b1.x - b0.x;
    const double sy = b1.y - b0.y;
    const double denominator = rx * sy - ry * sx;
    if (std::fabs(denominator) < 1e-12) {
        return std::nullopt;
    }
    const double t = ((b0.x - a0.x) * sy - (b0.y - a0.y) * sx) / denominator;
    const double u = ((b0.x - a0.x) * ry - (b0.y - a0.y) * rx) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1) {
        return std::nullopt;
    }
    return Point{a0.x + t * rx, a0.y + t * ry};
}

// Crossing: two straight tracks of one length that cross at their middles.
Recognised crossing(const XtpPiece& piece) {
    if (piece.ends.size() != 4) {
        return pass();
    }
    const std::vector<CataloguePose>& ends = piece.ends;
    const auto partners = [&](bool (*straight)(const RelativeEnd&)) {
        std::array<int, 4> partner{-1, -1, -1, -1};
        for (size_t i = 0; i < 4; ++i) {
            for (size_t j = 0; j < 4; ++j) {
                if (i != j && straight(SeenFrom(ends[i], ends[j]))) {
                    partner[i] = static_cast<int>(j);
                }
            }
        }
        for (size_t i = 0; i < 4; ++i) {
            if (partner[i] < 0 || partner[static_cast<size_t>(partner[i])] != static_cast<int>(i)) {
                return std::optional<std::array<int, 4>>();
            }
        }
        return std::optional<std::array<int, 4>>(partner);
    };
    const std::optional<std::array<int, 4>> strict = partners(straightAhead);
    const std::optional<std::array<int, 4>> rough = strict ? strict : partners(roughlyAhead);
    if (!rough) {
        return leftOut("crossover or double track");
    }
    const std::array<int, 4>& partner = *rough;
    const auto point = [&](int i) {
        return Point{ends[static_cast<size_t>(i)].x, ends[static_cast<size_t>(i)].y};
    };
    const int a0 = 0;
    const int a1 = partner[0];
    int b0 = 1;
    while (b0 == a1) {
        ++b0;
    }
    const int b1 = partner[static_cast<size_t>(b0)];
    const std::optional<Point> middle = crossingPoint(point(a0), point(a1), point(b0), point(b1));
    if (!middle) {
        return leftOut("crossover or double track");
    }
    if (piece.curvedSegments) {
        return leftOut("slip");
    }
    if (!strict) {
        return leftOut("crossing with unequal arms");
    }
    const auto length = [&](int i, int j) {
        return std::hypot(point(i).x - point(j).x, point(i).y - point(j).y);
    };
    const auto centre = [&](int i, int j) {
        return Point{(point(i).x + point(j).x) / 2, (point(i).y + point(j).y) / 2};
    };
    const Point ca = centre(a0, a1);
    const Point cb = centre(b0, b1);
    if (std::fabs(length(a0, a1) - length(b0, b1)) > kEndToleranceMm ||
        std::hypot(ca.x - cb.x, ca.y - cb.y) > kEndToleranceMm) {
        return leftOut("crossing with unequal arms");
    }
    // Our crossing is entered where its second track runs from the rear left to the front right.
    for (int entry = 0; entry < 4; ++entry) {
        const int far = partner[static_cast<size_t>(entry)];
        const double l = length(entry, far);
        for (int other = 0; other < 4; ++other) {
            if (other == entry || other == far) {
                continue;
            }
            const RelativeEnd rearLeft =
                SeenFrom(ends[static_cast<size_t>(entry)], ends[static_cast<size_t>(other)]);
            if (rearLeft.dy > 0 && rearLeft.dx <= l / 2 + kEndToleranceMm) {
                const double angle = kPi - WrapAngle(rearLeft.dangle);
                return kind(LibraryKeyword::Cross, {l, degrees(angle)}, entry);
            }
        }
    }
    return pass();
}

// Turntable: at least six ends, evenly spaced round a circle, every position used.
Recognised turntable(const XtpPiece& piece) {
    if (piece.ends.size() < 6) {
        return pass();
    }
    const std::vector<CataloguePose>& ends = piece.ends;
    const size_t n = ends.size();
    // The centre lies where the outward headings of two ends that are far apart in angle meet.
    size_t across = 1;
    double best = 0;
    for (size_t i = 1; i < n; ++i) {
        const double s = std::fabs(std::sin(ends[i].heading - ends[0].heading));
        if (s > best) {
            best = s;
            across = i;
        }
    }
    const auto lineOf = [](const CataloguePose& p) {
        return std::pair{Point{p.x, p.y}, Point{std::cos(p.heading), std::sin(p.heading)}};
    };
    const auto [p0, d0] = lineOf(ends[0]);
    const auto [p1, d1] = lineOf(ends[across]);
    const double denominator = d0.x * d1.y - d0.y * d1.x;
    if (std::fabs(denominator) < 1e-9) {
        return leftOut(kTooManyEnds);
    }
    const double t = ((p1.x - p0.x) * d1.y - (p1.y - p0.y) * d1.x) / denominator;
    const Point centre{p0.x + t * d0.x, p0.y + t * d0.y};
    const double radius = -t;
    std::vector<double> bearings;
    for (const CataloguePose& end : ends) {
        const double dx = end.x - centre.x;
        const double dy = end.y - centre.y;
        const double outward = std::atan2(dy, dx);
        if (!(radius > kEndToleranceMm) ||
            std::fabs(std::hypot(dx, dy) - radius) > kEndToleranceMm ||
            std::fabs(WrapAngle(end.heading - outward)) > kAngleTolerance) {
            return leftOut(kTooManyEnds);
        }
        bearings.push_back(outward);
    }
    std::sort(bearings.begin(), bearings.end());
    const double step = 2 * kPi / static_cast<double>(n);
    for (size_t i = 0; i < n; ++i) {
        const double next = i + 1 < n ? bearings[i + 1] : bearings[0] + 2 * kPi;
        if (std::fabs(next - bearings[i] - step) > kAngleTolerance) {
            return leftOut("turntable with unused positions");
        }
    }
    if (degrees(step) < kSmallestTurntableStep) {
        return leftOut(kTooManyEnds);
    }
    return kind(LibraryKeyword::Turntable, {radius, degrees(step)}, 0);
}

// A recogniser takes a piece as its kind, or gives the reason why a piece that is nearly its
// kind is not (shown when no other recogniser takes it), or passes with neither. The first to
// take a piece wins: a new kind is one function here and its line in this table.
using Recogniser = Recognised (*)(const XtpPiece&);
constexpr Recogniser kRecognisers[] = {
    straightOrCurve, turnout, curvedTurnout, threeWay, crossing, turntable,
};

} // namespace

RelativeEnd SeenFrom(const CataloguePose& entry, const CataloguePose& end) {
    const double forward = entry.heading + kPi;
    const double x = end.x - entry.x;
    const double y = end.y - entry.y;
    return {x * std::cos(forward) + y * std::sin(forward),
            -x * std::sin(forward) + y * std::cos(forward), WrapAngle(end.heading - forward)};
}

Recognised RecognisePiece(const XtpPiece& piece) {
    std::string nearMiss;
    for (const Recogniser recognise : kRecognisers) {
        Recognised verdict = recognise(piece);
        if (verdict.kind) {
            return verdict;
        }
        if (nearMiss.empty()) {
            nearMiss = std::move(verdict.reason);
        }
    }
    if (!nearMiss.empty()) {
        return leftOut(nearMiss);
    }
    switch (piece.ends.size()) {
    case 0:
        return leftOut("no ends");
    case 1:
        return leftOut("buffer stop");
    case 2:
    case 3:
    case 4:
        return leftOut("ends that match no piece we can lay");
    default:
        return leftOut(kTooManyEnds);
    }
}
