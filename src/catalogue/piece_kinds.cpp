// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/piece_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Sorts a catalogue piece into one of the library's kinds by where its ends lie and which way they
// head; a flag for curved segments only tells a slip from a crossing. RecognisePiece picks a
// function by the number of ends. For two to four ends, that function tries ends in turn as the
// entry, sees the others from there through SeenFrom, and tests the picture against the shapes it
// knows. A turntable is solved from the common centre of its ends instead. The outcome is a
// keyword with its numbers and entry, or a reason. Nothing is kept between calls.
constexpr double kPi = std::numbers::pi;
constexpr double kAngleTolerance = kEndToleranceDegrees * kPi / 180.0;
// About 1.412 degrees, so 256 evenly spaced ends, 1.406 degrees apart, are already refused.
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

Recognised kind(LibraryKeyword keyword, const LineNumbers& numbers, int entry) {
    return {PieceKind{keyword, numbers, entry}, {}};
}

// This test finds the entry of a turnout. Seen from the through end of a 15 degree turnout, the
// branch end turns by 165 degrees and fails, so only the single end before the points has both
// others ahead.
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
    // A chord is 2 r sin(a / 2) long, solved here for r; at a turn of 60 degrees the chord equals
    // the radius.
    return std::hypot(end.dx, end.dy) / (2 * std::sin(std::fabs(end.dangle) / 2));
}

// How far the end lies from where a pure arc of its turn and chord would put it.
double arcMiss(const RelativeEnd& end) {
    // A straight joined to the arc shows up here: 60 degrees at radius 100 followed by 20 mm of
    // straight ends at (96.6, 67.3), about 10 mm from where a single arc with that chord would
    // end.
    const double a = std::fabs(end.dangle);
    const double r = arcRadius(end);
    return std::hypot(end.dx - r * std::sin(a), std::fabs(end.dy) - r * (1 - std::cos(a)));
}

bool sameSide(const RelativeEnd& end) {
    return (end.dy > 0) == (end.dangle > 0);
}

// The result keeps the catalogue's order but skips the entry, so an index into it is not an index
// into ends.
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

// Solves dx = r sin a + e cos a and |dy| = r (1 - cos a) + e sin a, an arc followed by a straight,
// for r and e. With a = 60 degrees and an end at (96.6, 67.3) this gives r = 100 and e = 20.
std::optional<TurnoutBranch> solveBranch(const RelativeEnd& end) {
    const double a = std::fabs(end.dangle);
    const double y = std::fabs(end.dy);
    const double determinant = 1 - std::cos(a);
    // A turn near zero must leave before the divisions below, as the determinant 1 - cos a goes to
    // zero with it.
    if (a <= kAngleTolerance || !sameSide(end)) {
        return std::nullopt;
    }
    const double r = (end.dx * std::sin(a) - y * std::cos(a)) / determinant;
    double e = (y * std::sin(a) - (1 - std::cos(a)) * end.dx) / determinant;
    // A straight of length s before the arc comes out as e = -s. Up to the tolerance it counts as
    // no lead; a longer one cannot be written as an extension and fails below.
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

// A turntable with tracks at some of its positions, entered at the end of `entryBearing` (the
// direction of that end from the centre), with the tracks at these bearings in order.
Recognised somePositions(double radius, const std::vector<double>& bearings, double entryBearing) {
    constexpr const char* kUneven = "turntable whose tracks are no whole steps apart";
    constexpr size_t kMostRuns = 5;
    double smallest = 2 * kPi;
    for (size_t i = 0; i + 1 < bearings.size(); ++i) {
        smallest = std::min(smallest, bearings[i + 1] - bearings[i]);
    }
    for (int parts = 1; parts <= 6; ++parts) {
        const double count = std::round(2 * kPi * parts / smallest);
        const auto all = static_cast<int>(count);
        const double step = 2 * kPi / count;
        if (all % 2 != 0 || degrees(step) < kSmallestTurntableStep) {
            continue;
        }
        // Position 0 lies across the pit from the entry, whose own track is half a turn round.
        std::vector<bool> used(static_cast<size_t>(all), false);
        bool whole = true;
        for (const double bearing : bearings) {
            const double steps = WrapAngle(bearing - entryBearing + kPi) / step;
            whole = whole && std::fabs(steps - std::round(steps)) * step <= kAngleTolerance;
            used[static_cast<size_t>(((static_cast<int>(std::round(steps)) % all) + all) % all)] =
                true;
        }
        if (!whole) {
            continue;
        }
        std::vector<std::pair<int, int>> runs;
        for (int k = 0; k < all; ++k) {
            if (!used[static_cast<size_t>(k)]) {
                continue;
            }
            if (!runs.empty() && runs.back().first + runs.back().second == k) {
                ++runs.back().second;
            } else {
                runs.emplace_back(k, 1);
            }
        }
        if (runs.size() > 1 && runs.front().first == 0 &&
            runs.back().first + runs.back().second == all) {
            runs.back().second += runs.front().second;
            runs.erase(runs.begin());
        }
        if (runs.size() > kMostRuns) {
            return leftOut("turntable with tracks in more than five groups");
        }
        LineNumbers numbers{radius, degrees(step)};
        for (size_t i = 0; i < runs.size(); ++i) {
            numbers.values[2 + 2 * i] = runs[i].first;
            numbers.values[3 + 2 * i] = runs[i].second;
        }
        return kind(LibraryKeyword::TurntableP, numbers, 0);
    }
    return leftOut(kUneven);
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
    const double entryBearing = bearings[0];
    std::sort(bearings.begin(), bearings.end());
    const double step = 2 * kPi / static_cast<double>(n);
    bool even = true;
    for (size_t i = 0; i < n; ++i) {
        const double next = i + 1 < n ? bearings[i + 1] : bearings[0] + 2 * kPi;
        even = even && std::fabs(next - bearings[i] - step) <= kAngleTolerance;
    }
    if (!even) {
        return somePositions(radius, bearings, entryBearing);
    }
    if (degrees(step) < kSmallestTurntableStep) {
        return leftOut(kTooManyEnds);
    }
    return kind(LibraryKeyword::Turntable, {radius, degrees(step)}, 0);
}

// A place given in the frame of an entry end: x forward into the piece, y to its left.
RelativeEnd inFrame(const CataloguePose& entry, double x, double y) {
    return SeenFrom(entry, {x, y, 0.0});
}

std::array<double, 4> route(double lead, double radius, double degrees, double tail) {
    return {lead, radius, degrees, tail};
}

// The route from the points to a far end as a straight lead, an arc and a straight tail: the
// catalogue's own arc where one of its arcs fits, else the arc from the points or the one
// that ends at the far end. None for an end that no such route reaches.
std::optional<std::array<double, 4>> routeTo(const XtpPiece& piece, const CataloguePose& entry,
                                             const RelativeEnd& end) {
    if (!ahead(end)) {
        return std::nullopt;
    }
    if (std::fabs(end.dangle) <= kAngleTolerance) {
        if (std::fabs(end.dy) > kEndToleranceMm) {
            return std::nullopt;
        }
        return route(end.dx, 0, 0, 0);
    }
    if (!sameSide(end)) {
        return std::nullopt;
    }
    const double a = std::fabs(end.dangle);
    const double side = end.dangle > 0 ? 1.0 : -1.0;
    const double y = std::fabs(end.dy);
    const double deg = degrees(end.dangle);
    for (const XtpSegment& segment : piece.segments) {
        if (!segment.arc) {
            continue;
        }
        const RelativeEnd centre = inFrame(entry, segment.cx, segment.cy);
        const double r = segment.r;
        const double lead = centre.dx;
        const double tail = (y - r * (1 - std::cos(a))) / std::sin(a);
        if (std::fabs(centre.dy - side * r) <= kEndToleranceMm && lead >= -kEndToleranceMm &&
            tail >= -kEndToleranceMm &&
            std::fabs(lead + r * std::sin(a) + tail * std::cos(a) - end.dx) <= kEndToleranceMm) {
            return route(std::max(lead, 0.0), r, deg, std::max(tail, 0.0));
        }
    }
    if (const std::optional<TurnoutBranch> fromThePoints = solveBranch(end)) {
        return route(0, fromThePoints->radius, deg, fromThePoints->extension);
    }
    const double r = y / (1 - std::cos(a));
    const double lead = end.dx - r * std::sin(a);
    if (!(lead >= 0)) {
        return std::nullopt;
    }
    return route(lead, r, deg, 0);
}

// The far ends seen from the points, the one that turns least first: the main route.
std::vector<RelativeEnd> byTurn(std::vector<RelativeEnd> ends) {
    std::stable_sort(ends.begin(), ends.end(), [](const RelativeEnd& a, const RelativeEnd& b) {
        return std::fabs(a.dangle) < std::fabs(b.dangle) - kAngleTolerance;
    });
    return ends;
}

// Turnouts by their routes: a long lead, unequal radii or angles, branches that turn opposite
// ways (a wye).
Recognised routedTurnout(const XtpPiece& piece) {
    const std::optional<PointsView> view = fromThePoints(piece);
    if (!view) {
        return pass();
    }
    const CataloguePose& entry = piece.ends[static_cast<size_t>(view->entry)];
    const std::vector<RelativeEnd> ends = byTurn({view->j, view->k});
    const auto main = routeTo(piece, entry, ends[0]);
    const auto branch = routeTo(piece, entry, ends[1]);
    if (!main || !branch) {
        return leftOut("turnout whose route bends both ways");
    }
    const bool opposite =
        ends[0].dangle * ends[1].dangle < 0 && std::fabs(ends[0].dangle) > kAngleTolerance;
    LineNumbers numbers;
    std::copy(main->begin(), main->end(), numbers.values.begin());
    std::copy(branch->begin(), branch->end(), numbers.values.begin() + 4);
    return kind(opposite ? LibraryKeyword::Wye : LibraryKeyword::TurnoutR, numbers, view->entry);
}

// Three-way turnouts by their routes: staggered, with long leads or curved.
Recognised routedThreeWay(const XtpPiece& piece) {
    if (piece.ends.size() != 4) {
        return pass();
    }
    for (size_t entry = 0; entry < 4; ++entry) {
        std::vector<RelativeEnd> others = othersSeenFrom(piece.ends, entry);
        if (!std::all_of(others.begin(), others.end(), ahead)) {
            continue;
        }
        others = byTurn(others);
        if (others[1].dangle < others[2].dangle) {
            std::swap(others[1], others[2]);
        }
        LineNumbers numbers;
        for (size_t i = 0; i < 3; ++i) {
            const auto way = routeTo(piece, piece.ends[entry], others[i]);
            if (!way) {
                return leftOut("three-way turnout whose route bends both ways");
            }
            std::copy(way->begin(), way->end(), numbers.values.begin() + 4 * i);
        }
        return kind(LibraryKeyword::Turnout3R, numbers, static_cast<int>(entry));
    }
    return pass();
}

// Whether the track from end i reaches end j straight or on one arc.
bool joined(const XtpPiece& piece, size_t i, size_t j, bool arc) {
    const RelativeEnd seen = SeenFrom(piece.ends[i], piece.ends[j]);
    if (!arc) {
        return straightAhead(seen);
    }
    return ahead(seen) && std::fabs(seen.dangle) > kAngleTolerance && sameSide(seen) &&
           arcMiss(seen) <= kEndToleranceMm;
}

// Two tracks through four ends: the ends of the first and of the second, each straight or
// each an arc.
struct TwoTracks {
    size_t a0, a1, b0, b1;
    bool arcs;
};

std::optional<TwoTracks> twoTracks(const XtpPiece& piece) {
    constexpr std::array<std::array<size_t, 4>, 3> kPairings{
        {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}}};
    for (const bool arcs : {false, true}) {
        for (const auto& p : kPairings) {
            if (joined(piece, p[0], p[1], arcs) && joined(piece, p[2], p[3], arcs)) {
                return TwoTracks{p[0], p[1], p[2], p[3], arcs};
            }
        }
    }
    return std::nullopt;
}

// Whether an arc lies in the wedge about the middle of a crossing between the end `from` of
// its first track and the end `toward` of its second that lies across from it: where a
// slip's curve from that end runs.
bool curveBeside(const XtpPiece& piece, const CataloguePose& from, Point middle, Point toward) {
    const double ux = from.x - middle.x;
    const double uy = from.y - middle.y;
    const double vx = toward.x - middle.x;
    const double vy = toward.y - middle.y;
    const double uv = ux * vy - uy * vx;
    for (const XtpSegment& segment : piece.segments) {
        if (!segment.arc) {
            continue;
        }
        const double px = (segment.ax + segment.bx) / 2 - middle.x;
        const double py = (segment.ay + segment.by) / 2 - middle.y;
        if ((ux * py - uy * px) * uv > 0 && (px * vy - py * vx) * uv > 0) {
            return true;
        }
    }
    return false;
}

Recognised crossingOrSlip(const XtpPiece& piece, const TwoTracks& t, Point middle) {
    const std::vector<CataloguePose>& ends = piece.ends;
    const auto at = [&](size_t i) { return Point{ends[i].x, ends[i].y}; };
    const auto distance = [](Point p, Point q) { return std::hypot(p.x - q.x, p.y - q.y); };
    const double l1 = distance(at(t.a0), at(t.a1));
    const double l2 = distance(at(t.b0), at(t.b1));
    if (!piece.curvedSegments) {
        const CataloguePose& entry = ends[t.a0];
        // The second track starts on the left, so that a positive angle runs it to the right.
        const bool b0Left = SeenFrom(entry, ends[t.b0]).dy > 0;
        const size_t start = b0Left ? t.b0 : t.b1;
        const size_t stop = b0Left ? t.b1 : t.b0;
        const RelativeEnd s = SeenFrom(entry, ends[start]);
        const RelativeEnd e = SeenFrom(entry, ends[stop]);
        const double heading = std::atan2(e.dy - s.dy, e.dx - s.dx);
        return kind(
            LibraryKeyword::Crossing,
            {l1, distance(at(t.a0), middle), l2, distance(at(start), middle), -degrees(heading)},
            static_cast<int>(t.a0));
    }
    if (std::fabs(l1 - l2) > kEndToleranceMm ||
        distance(middle, Point{(at(t.a0).x + at(t.a1).x) / 2, (at(t.a0).y + at(t.a1).y) / 2}) >
            kEndToleranceMm ||
        distance(middle, Point{(at(t.b0).x + at(t.b1).x) / 2, (at(t.b0).y + at(t.b1).y) / 2}) >
            kEndToleranceMm) {
        return leftOut("slip with unequal arms");
    }
    // Each end of the first track faces the end of the second across the narrow angle.
    const auto across = [&](size_t a) {
        const RelativeEnd b0 = SeenFrom(ends[a], ends[t.b0]);
        return b0.dx > l1 / 2 && std::fabs(b0.dangle) < kPi / 2 ? t.b0 : t.b1;
    };
    const bool curve0 = curveBeside(piece, ends[t.a0], middle, at(across(t.a0)));
    const bool curve1 = curveBeside(piece, ends[t.a1], middle, at(across(t.a1)));
    if (!curve0 && !curve1) {
        return leftOut("slip");
    }
    const size_t entry = curve0 ? t.a0 : t.a1;
    const RelativeEnd to = SeenFrom(ends[entry], ends[across(entry)]);
    return kind(curve0 && curve1 ? LibraryKeyword::DoubleSlip : LibraryKeyword::Slip,
                {l1, -degrees(to.dangle)}, static_cast<int>(entry));
}

// The radius and turn of a crossover's diagonal: its catalogue arc where that fits, else arcs
// of no lead and no straight between them.
LineNumbers crossoverNumbers(LibraryKeyword keyword, const XtpPiece& piece, double l, double d) {
    double r = 0;
    double turn = 0;
    for (const XtpSegment& segment : piece.segments) {
        if (segment.arc && std::fabs(segment.turn) > std::fabs(turn)) {
            r = segment.r;
            turn = segment.turn;
        }
    }
    const LineNumbers own{l, d, r, degrees(std::fabs(turn))};
    if (r > 0 && DeriveTrackTypes(keyword, "", own).problem == LineProblem::None) {
        return own;
    }
    const double a = std::min(4 * std::atan(std::fabs(d) / l), kPi / 3);
    return {l, d, std::fabs(d) / (2 * (1 - std::cos(a))), degrees(a)};
}

Recognised parallelTracks(const XtpPiece& piece, const TwoTracks& t) {
    const std::vector<CataloguePose>& ends = piece.ends;
    const CataloguePose& entry = ends[t.a0];
    RelativeEnd b0 = SeenFrom(entry, ends[t.b0]);
    RelativeEnd b1 = SeenFrom(entry, ends[t.b1]);
    size_t start = t.b0;
    size_t stop = t.b1;
    if (b1.dx < b0.dx) {
        std::swap(b0, b1);
        std::swap(start, stop);
    }
    const double l = SeenFrom(entry, ends[t.a1]).dx;
    const double d = b0.dy;
    if (std::fabs(b0.dx) > kEndToleranceMm || std::fabs(b1.dx - l) > kEndToleranceMm ||
        std::fabs(b1.dy - d) > kEndToleranceMm) {
        return leftOut("double track with staggered ends");
    }
    // Segments between the tracks belong to diagonals; which quarters about the middle they
    // reach tells the one from (0) to (3) from the one from (2) to (1).
    bool rising = false;
    bool falling = false;
    for (const XtpSegment& segment : piece.segments) {
        for (const auto& [x, y] :
             {std::pair{segment.ax, segment.ay},
              {segment.bx, segment.by},
              {(segment.ax + segment.bx) / 2, (segment.ay + segment.by) / 2}}) {
            const RelativeEnd p = inFrame(entry, x, y);
            const double across = d > 0 ? p.dy : -p.dy;
            if (across <= kEndToleranceMm || across >= std::fabs(d) - kEndToleranceMm ||
                std::fabs(p.dx - l / 2) <= kEndToleranceMm) {
                continue;
            }
            ((p.dx < l / 2) == (across < std::fabs(d) / 2) ? rising : falling) = true;
        }
    }
    if (!rising && !falling) {
        return kind(LibraryKeyword::Double, {l, d}, static_cast<int>(t.a0));
    }
    if (rising && falling) {
        return kind(LibraryKeyword::Scissors,
                    crossoverNumbers(LibraryKeyword::Scissors, piece, l, d),
                    static_cast<int>(t.a0));
    }
    // A diagonal from the second track's start: the second track is then the first.
    return kind(LibraryKeyword::Crossover,
                crossoverNumbers(LibraryKeyword::Crossover, piece, l, rising ? d : -d),
                static_cast<int>(rising ? t.a0 : start));
}

// Double-track curves: two arcs about one centre, their ends side by side.
Recognised concentricArcs(const XtpPiece& piece, const TwoTracks& t) {
    const std::vector<CataloguePose>& ends = piece.ends;
    for (const auto& [a0, a1] : {std::pair{t.a0, t.a1}, {t.a1, t.a0}}) {
        const RelativeEnd far = SeenFrom(ends[a0], ends[a1]);
        if (far.dangle < 0) {
            continue;
        }
        for (const auto& [b0, b1] : {std::pair{t.b0, t.b1}, {t.b1, t.b0}}) {
            const RelativeEnd start = SeenFrom(ends[a0], ends[b0]);
            if (std::fabs(start.dx) <= kEndToleranceMm &&
                std::fabs(WrapAngle(start.dangle - kPi)) <= kAngleTolerance) {
                return kind(LibraryKeyword::DoubleCurve,
                            {arcRadius(far), degrees(far.dangle), start.dy}, static_cast<int>(a0));
            }
        }
    }
    return leftOut("double track with staggered ends");
}

// Four ends on two tracks: crossings of any arms, slips, double track and crossovers.
Recognised fourEndedTrack(const XtpPiece& piece) {
    if (piece.ends.size() != 4 || piece.segments.empty()) {
        return pass();
    }
    const std::optional<TwoTracks> tracks = twoTracks(piece);
    if (!tracks) {
        return pass();
    }
    if (tracks->arcs) {
        return concentricArcs(piece, *tracks);
    }
    const auto at = [&](size_t i) { return Point{piece.ends[i].x, piece.ends[i].y}; };
    if (const std::optional<Point> middle =
            crossingPoint(at(tracks->a0), at(tracks->a1), at(tracks->b0), at(tracks->b1))) {
        return crossingOrSlip(piece, *tracks, *middle);
    }
    if (std::fabs(std::sin(piece.ends[tracks->a0].heading - piece.ends[tracks->b0].heading)) <=
        kAngleTolerance) {
        return parallelTracks(piece, *tracks);
    }
    return pass();
}

Recognised bufferStop(const XtpPiece& piece) {
    if (piece.ends.size() != 1 || piece.segments.empty()) {
        return pass();
    }
    double length = 0;
    for (const XtpSegment& segment : piece.segments) {
        for (const auto& [x, y] : {std::pair{segment.ax, segment.ay}, {segment.bx, segment.by}}) {
            const RelativeEnd at = inFrame(piece.ends[0], x, y);
            if (std::fabs(at.dy) > kEndToleranceMm || segment.arc) {
                return leftOut("buffer stop on a curve");
            }
            length = std::max(length, at.dx);
        }
    }
    if (!(length > kEndToleranceMm)) {
        return leftOut("buffer stop");
    }
    return kind(LibraryKeyword::Buffer, {length}, 0);
}

// The segments of a two-ended piece in order from the entry, each straight as (length, 0)
// and each arc as (radius, signed turn in degrees), neighbours of one line or circle as one.
std::optional<LineNumbers> partsFrom(const XtpPiece& piece, size_t entry) {
    constexpr double kJoin = 0.5;
    std::vector<bool> used(piece.segments.size(), false);
    double x = piece.ends[entry].x;
    double y = piece.ends[entry].y;
    std::vector<std::pair<double, double>> parts;
    const XtpSegment* last = nullptr;
    for (size_t n = 0; n < piece.segments.size(); ++n) {
        size_t next = piece.segments.size();
        bool reversed = false;
        for (size_t i = 0; i < piece.segments.size() && next == piece.segments.size(); ++i) {
            const XtpSegment& s = piece.segments[i];
            if (used[i]) {
                continue;
            }
            if (std::hypot(s.ax - x, s.ay - y) <= kJoin) {
                next = i;
            } else if (std::hypot(s.bx - x, s.by - y) <= kJoin) {
                next = i;
                reversed = true;
            }
        }
        if (next == piece.segments.size()) {
            return std::nullopt;
        }
        used[next] = true;
        const XtpSegment& s = piece.segments[next];
        x = reversed ? s.ax : s.bx;
        y = reversed ? s.ay : s.by;
        const bool sameCircle =
            last != nullptr && last->arc == s.arc &&
            (s.arc ? std::hypot(last->cx - s.cx, last->cy - s.cy) <= kEndToleranceMm &&
                         std::fabs(last->r - s.r) <= kEndToleranceMm
                   : false);
        const double turn = degrees(reversed ? -s.turn : s.turn);
        if (s.arc) {
            if (sameCircle && parts.back().second * turn > 0) {
                parts.back().second += turn;
            } else {
                parts.emplace_back(s.r, turn);
            }
        } else {
            const double length = std::hypot(s.bx - s.ax, s.by - s.ay);
            if (!parts.empty() && parts.back().second == 0.0 && last != nullptr && !last->arc &&
                std::fabs((last->bx - last->ax) * (s.by - s.ay) -
                          (last->by - last->ay) * (s.bx - s.ax)) <=
                    kEndToleranceMm *
                        (length + std::hypot(last->bx - last->ax, last->by - last->ay))) {
                parts.back().first += length;
            } else {
                parts.emplace_back(length, 0.0);
            }
        }
        last = &s;
    }
    if (parts.size() > kLineNumbers / 2) {
        return std::nullopt;
    }
    LineNumbers numbers;
    for (size_t i = 0; i < parts.size(); ++i) {
        numbers.values[2 * i] = parts[i].first;
        numbers.values[2 * i + 1] = parts[i].second;
    }
    return numbers;
}

// S-curves and easements: one track of straights and arcs one after the other.
Recognised sCurve(const XtpPiece& piece) {
    if (piece.ends.size() != 2 || piece.segments.empty()) {
        return pass();
    }
    for (size_t entry = 0; entry < 2; ++entry) {
        if (const std::optional<LineNumbers> parts = partsFrom(piece, entry)) {
            return kind(LibraryKeyword::SCurve, *parts, static_cast<int>(entry));
        }
    }
    return leftOut("S-curve or easement of more than six parts");
}

// A recogniser takes a piece as its kind, or gives the reason why a piece that is nearly its
// kind is not (shown when no other recogniser takes it), or passes with neither. The first to
// take a piece wins: a new kind is one function here and its line in this table.
using Recogniser = Recognised (*)(const XtpPiece&);
constexpr Recogniser kRecognisers[] = {
    straightOrCurve, turnout,        curvedTurnout,  threeWay,   crossing, turntable,
    routedTurnout,   routedThreeWay, fourEndedTrack, bufferStop, sCurve,
};

} // namespace

RelativeEnd SeenFrom(const CataloguePose& entry, const CataloguePose& end) {
    // Headings point out of the piece, so the way in is half a turn round. An entry at the origin
    // heading 180 degrees sees an end at (100, 0) heading 0 as 100 ahead with no turn.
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
