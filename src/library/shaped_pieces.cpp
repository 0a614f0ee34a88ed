// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/shaped_pieces.h"

#include "units/numbers.h"

#include <cmath>

namespace {

// Turns the numbers of a library line into the rows of a piece. Each keyword's function draws the
// ends and routes with a ShapeBuilder on the line's pool, and RowsOfShape makes one row per end,
// all sharing the finished shape. The order of drawing carries meaning: ends are numbered as they
// appear, later routes refer to them by number, and the first route at an end is its way on.
// Refusals are left in line.problem.
constexpr int kMostEnds = 4;
// The route of a turnout from its points: a lead, an arc and a tail, four numbers from `at`.
void turnoutRoute(ShapeBuilder& shape, const LineNumbers& n, size_t at) {
    shape.startAt(0);
    shape.line(n[at]);
    // arc() would draw a turn of zero as a straight as long as the radius, so a route without an
    // angle skips it and consists of lead and tail alone.
    if (n[at + 2] != 0.0) {
        shape.arc(n[at + 1], n[at + 2]);
    }
    shape.line(n[at + 3]);
    shape.finish();
}

void deriveRouted(DerivedLine& line, std::string_view name, int16_t kind, const LineNumbers& n,
                  int routes) {
    ShapeBuilder shape(line.shapes);
    for (int i = 0; i < routes; ++i) {
        // Each route takes the next four numbers and starts again at end 0, so route i finishes at
        // end i + 1.
        turnoutRoute(shape, n, 4 * static_cast<size_t>(i));
    }
    RowsOfShape(line, name, kind, shape.done(), false);
}

// Two straight tracks crossing at (p1, 0): the first along x from end 0, the second from the
// rear left to the front right for a positive angle.
void crossingTracks(ShapeBuilder& shape, double l1, double p1, double l2, double p2,
                    double degrees) {
    const double a = DegToRad(degrees);
    shape.startAt(0);
    shape.line(l1);
    shape.finish();
    // The second track starts p2 before the crossing point and heads down at -a, so that it passes
    // (p1, 0) after p2. With p1 = p2 = 100 and 30 degrees it starts at about (13.4, 50).
    shape.startAtNew({p1 - p2 * std::cos(a), p2 * std::sin(a), -a});
    shape.line(l2);
    shape.finish();
}

// A slip's curve joins two ends of the crossing that lie half a length from its middle, on the
// arc tangent to both tracks.
void slipCurves(DerivedLine& line, std::string_view name, int16_t kind, const LineNumbers& n,
                bool both) {
    const double l = n[0];
    const double degrees = n[1];
    const double h = 0.5 * l;
    // An arc tangent to two lines touches them r * tan(a / 2) from where they meet, and that
    // distance is h here. A length of 200 at 15 degrees gives h = 100 and r of about 760.
    const double r = h / std::tan(DegToRad(std::fabs(degrees)) / 2);
    ShapeBuilder shape(line.shapes);
    // The straight tracks come first, so that they stay the way on at each end. They number the
    // ends 0 and 1 on the first track, 2 and 3 on the second, which the curves below rely on.
    crossingTracks(shape, l, h, l, h, degrees);
    shape.startAt(0);
    shape.arc(r, -degrees);
    shape.finishAt(3);
    if (both) {
        shape.startAt(2);
        shape.arc(r, degrees);
        shape.finishAt(1);
    }
    RowsOfShape(line, name, kind, shape.done(), false);
}

// The diagonal of a crossover from the track at y0 to the track at y1: two arcs of the
// turnouts' radius and angle and a straight between, as far from either end of the tracks.
bool diagonal(ShapeBuilder& shape, int from, int to, double l, double rise, double r,
              double degrees) {
    const double a = DegToRad(std::fabs(degrees));
    const double arcRise = r * (1 - std::cos(a));
    // A diagonal of arcs alone may come out a rounding below none between them.
    constexpr double kCrumb = 1e-6;
    // The two arcs climb 2 * arcRise, and the straight between them must climb the rest at the
    // angle a. For l = 400, rise = 60, r = 500 and 15 degrees, the arcs climb about 34.1, the
    // straight is about 100.2 long and each lead about 22.2.
    double between = (std::fabs(rise) - 2 * arcRise) / std::sin(a);
    const double lead = (l - 2 * r * std::sin(a) - between * std::cos(a)) / 2;
    // The negated test also refuses the NaN that a zero rise at a zero angle gives.
    if (!(between > -kCrumb && lead > -kCrumb)) {
        return false;
    }
    between = std::max(between, 0.0);
    const double turn = rise > 0 ? std::fabs(degrees) : -std::fabs(degrees);
    shape.startAt(from);
    shape.line(lead);
    shape.arc(r, turn);
    shape.line(between);
    shape.arc(r, -turn);
    shape.line(lead);
    shape.finishAt(to);
    return true;
}

void deriveCrossover(DerivedLine& line, std::string_view name, int16_t kind, const LineNumbers& n,
                     bool both) {
    const double l = n[0];
    const double d = n[1];
    ShapeBuilder shape(line.shapes);
    shape.startAt(0);
    shape.line(l);
    shape.finish();
    shape.startAtNew({0, d, 0});
    shape.line(l);
    shape.finish();
    // Ends 0 and 1 belong to the track at 0, ends 2 and 3 to the one at d. The second diagonal
    // therefore starts at end 2 and descends by d to end 1.
    if (!diagonal(shape, 0, 3, l, d, n[2], n[3]) ||
        (both && !diagonal(shape, 2, 1, l, -d, n[2], n[3]))) {
        line.problem = LineProblem::NoRoomForDiagonal;
        return;
    }
    RowsOfShape(line, name, kind, shape.done(), false);
}

} // namespace

void RowsOfShape(DerivedLine& line, std::string_view name, int16_t kind,
                 const std::shared_ptr<const PieceShape>& shape, bool carriesStation) {
    const int count = static_cast<int>(shape->ends.size());
    // A count of zero comes from an arc without a usable radius. More than four ends would not fit
    // the three far ends of a row.
    if (count < 1 || count > kMostEnds) {
        line.problem = LineProblem::OutOfRange;
        return;
    }
    // A slip crossing at no angle has a curve of no end.
    if (!std::isfinite(shape->boundR)) {
        line.problem = LineProblem::OutOfRange;
        return;
    }
    for (const ShapeRoute& route : shape->routes) {
        for (const ShapePart& part : route.parts) {
            if (part.arc) {
                line.maxRadius = std::max(line.maxRadius, part.r);
                line.maxAngle = std::max(line.maxAngle, RadToDeg(std::fabs(part.turn)));
            }
        }
    }
    for (int entry = 0; entry < count; ++entry) {
        const ShapeEnd& in = shape->ends[static_cast<size_t>(entry)];
        const double c = in.inCos;
        const double s = in.inSin;
        TrackType& row = line.add();
        row.name = name;
        row.kind = kind;
        row.variant = static_cast<uint8_t>(entry);
        row.ends = static_cast<uint8_t>(count - 1);
        row.shape = shape;
        const std::array<int, 3> far = shape->farEnds(entry);
        for (size_t i = 0; i < far.size() && far[i] >= 0; ++i) {
            const ShapeEnd& end = shape->ends[static_cast<size_t>(far[i])];
            const double x = end.x - in.x;
            const double y = end.y - in.y;
            // The far end is moved and turned into the frame of the entry, where the entry is the
            // origin and x runs into the piece. A straight of 100 entered at end 1 sees end 0 at x
            // = -100 in the shape's frame, which the half turn makes dx = 100, with no change of
            // heading.
            row.end[i] = {x * c + y * s, y * c - x * s, NormalizeAngle(end.heading - in.inward)};
            if (entry == 0) {
                line.maxDx = std::max(line.maxDx, row.end[i].dx);
            }
        }
        if (carriesStation && far[0] >= 0) {
            // The route may have been drawn from either side; its length is the same both ways.
            for (const ShapeRoute& route : shape->routes) {
                if ((route.from == entry && route.to == far[0]) ||
                    (route.to == entry && route.from == far[0])) {
                    row.stationLength = route.length;
                    break;
                }
            }
        }
    }
}

void DeriveBuffer(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    const double l = n[0];
    // Without a positive width the bar is half as long as the track: 40 for a length of 80.
    const double width = n[1] > 0 ? n[1] : l / 2;
    ShapeBuilder shape(line.shapes);
    shape.startAt(0);
    shape.line(l);
    shape.beam(width);
    shape.finishDead();
    RowsOfShape(line, name, KindBuffer, shape.done(), false);
}

void DeriveTurnoutR(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    deriveRouted(line, name, KindTurnoutR, n, 2);
}

void DeriveWye(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    deriveRouted(line, name, KindWye, n, 2);
}

void DeriveTurnout3R(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    deriveRouted(line, name, KindTurnout3R, n, 3);
}

void DeriveCrossing(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    ShapeBuilder shape(line.shapes);
    crossingTracks(shape, n[0], n[1], n[2], n[3], n[4]);
    RowsOfShape(line, name, KindCrossing, shape.done(), false);
}

void DeriveSlip(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    slipCurves(line, name, KindSlip, n, false);
}

void DeriveDoubleSlip(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    slipCurves(line, name, KindDoubleSlip, n, true);
}

void DeriveCrossover(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    deriveCrossover(line, name, KindCrossover, n, false);
}

void DeriveScissors(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    deriveCrossover(line, name, KindScissors, n, true);
}

void DeriveDouble(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    ShapeBuilder shape(line.shapes);
    shape.startAt(0);
    shape.line(n[0]);
    shape.finish();
    shape.startAtNew({0, n[1], 0});
    shape.line(n[0]);
    shape.finish();
    RowsOfShape(line, name, KindDouble, shape.done(), true);
}

void DeriveDoubleCurve(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    const double r = n[0];
    const double degrees = n[1];
    const double d = n[2];
    ShapeBuilder shape(line.shapes);
    shape.startAt(0);
    shape.arc(r, degrees);
    shape.finish();
    // The second track starts d to the left, nearer the centre of a left turn and farther from
    // that of a right one: r = 400 and d = 60 give 340 or 460. A left turn with d not below r has
    // no radius to turn on and is refused through the empty shape.
    shape.startAtNew({0, d, 0});
    // Both tracks turn about one centre.
    shape.arc(degrees < 0 ? r + d : r - d, degrees);
    shape.finish();
    RowsOfShape(line, name, KindDoubleCurve, shape.done(), true);
}

void DeriveSCurve(DerivedLine& line, std::string_view name, const LineNumbers& n) {
    ShapeBuilder shape(line.shapes);
    shape.startAt(0);
    for (size_t i = 0; i + 1 < kLineNumbers; i += 2) {
        // A pair of zeros is an unused place and is passed over. A zero angle with a length beside
        // it draws a straight of that length.
        if (n[i] != 0.0 || n[i + 1] != 0.0) {
            shape.arc(n[i], n[i + 1]);
        }
    }
    shape.finish();
    RowsOfShape(line, name, KindSCurve, shape.done(), true);
}
