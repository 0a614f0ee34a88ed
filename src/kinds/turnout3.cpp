// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/icon_numbers.h"
#include "kinds/kinds.h"
#include "kinds/stroke_rules.h"

#include <cstdlib>

namespace {

using namespace stroke_rules;

// Draws a three-way turnout as a straight line between two mirrored arcs, box 0 to the left and
// box 1 to the right. Both hands are present at once, so the shapes are the four variants without
// a right-hand bit. Seen from the points, the left arc runs outwards and the right one inwards,
// which keeps both counter-clockwise.
constexpr ShapeStrokes kStrokes[]{
    {0, 3, {arc0(P, N1), arc1(N2, P), line(P, N0)}},
    {1, 3, {arc0(N0, N2), arc1(N1, N0), line(P, N0)}},
    {2, 3, {arc0(N0, P), arc1(N2, N0), line(N0, N1)}},
    {3, 3, {arc0(N0, N2), arc1(P, N0), line(N0, N1)}},
};

// In variant order, which is also the order of the icon's markers 0 to 3.
constexpr const char* kEntries[] = {"the points", "the straight end", "the left end",
                                    "the right end"};

int icon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    const int l = NearestInt(row.end[0].dx);
    const int r = NearestInt(row.radius);
    const int dx = NearestInt(row.end[1].dx);
    const int dy = NearestInt(row.end[1].dy);
    // The through line is the middle: with dy = 40 it lies at y - 40, the branches end at y and y
    // - 80, and the height is 80.
    const int y1 = y - dy;
    if (visible) {
        pen.arc({x, y1 + r}, r, {x, y1}, {x + dx, y1 + dy});
        pen.arc({x, y1 - r}, r, {x + dx, y1 - dy}, {x, y1});
        pen.line({x, y1}, {x + l, y1});
        pen.marker({x, y1}, 0);
        pen.marker({x + l, y1}, 1);
        pen.marker({x + dx, y1 + dy}, 2);
        pen.marker({x + dx, y1 - dy}, 3);
    }
    return std::abs(2 * dy);
}

} // namespace

// The symmetric three-way turnout: its arcs leave to both sides.
const KindBehaviour kTurnout3Kind{
    .word = "turnout3",
    .arcs = PieceArcs::Diverging,
    .secondArc = SecondArc::Mirrored,
    .shapeStrokes = kStrokes,
    .menuIcon = icon,
    .entries = kEntries,
};
