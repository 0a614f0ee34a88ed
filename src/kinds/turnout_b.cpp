// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/icon_numbers.h"
#include "kinds/kinds.h"
#include "kinds/stroke_rules.h"
#include "units/numbers.h"

#include <cstdlib>

namespace {

using namespace stroke_rules;

// Draws a curved turnout as two arcs and no straight line: box 0 has the row's radius, box 1 its
// aux radius. Adding 128 to a variant's shape swaps the ends of both arcs for the right hand. In
// variants 1 and 2 both arcs meet at N0, the points, and P is the end that was entered.
constexpr ShapeStrokes kStrokes[]{
    {0, 2, {arc0(P, N0), arc1(P, N1)}},    {1, 2, {arc0(N0, P), arc1(N0, N1)}},
    {2, 2, {arc0(N0, N1), arc1(N0, P)}},   {128, 2, {arc0(N0, P), arc1(N1, P)}},
    {129, 2, {arc0(P, N0), arc1(N1, N0)}}, {130, 2, {arc0(N1, N0), arc1(P, N0)}},
};

bool leftHanded(const TrackType& type) {
    // Past variant 0, end 0 is the points, and its unwrapped angle is compared with a full turn:
    // up to 360 degrees is left, beyond it right.
    return type.variant == 0 ? type.end[0].dangle >= 0 : type.end[0].dangle <= kTwoPi;
}

int icon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    const int r2 = NearestInt(row.radius);
    const int r1 = NearestInt(row.aux);
    const int d0x = NearestInt(row.end[0].dx);
    const int d0y = NearestInt(row.end[0].dy);
    const int d1x = NearestInt(row.end[1].dx);
    const int d1y = NearestInt(row.end[1].dy);
    const bool left = DegreesOf(row.end[0].dangle) > 0;
    // The inner arc's end sets the top edge, so it has to rise at least as far as the outer one.
    const int y1 = left ? y - d1y : y;
    if (visible) {
        if (left) {
            pen.arc({x, y1 + r2}, r2, {x, y1}, {x + d0x, y1 + d0y});
            pen.arc({x, y1 + r1}, r1, {x, y1}, {x + d1x, y1 + d1y});
        } else {
            pen.arc({x, y - r2}, r2, {x + d0x, y + d0y}, {x, y});
            pen.arc({x, y - r1}, r1, {x + d1x, y + d1y}, {x, y});
        }
        pen.marker({x, y1}, 0);
        pen.marker({x + d0x, y1 + d0y}, 1);
        pen.marker({x + d1x, y1 + d1y}, 2);
    }
    // Ten units more than the inner end's offset: with d1y = 60 the icon takes 70.
    return std::abs(d1y) + 10;
}

} // namespace

// The curved turnout: two arcs to the same side, of radius `radius` and the inner `aux`.
const KindBehaviour kTurnoutBKind{
    .word = "turnoutb",
    .arcs = PieceArcs::Diverging,
    .secondArc = SecondArc::Inner,
    .leftHanded = leftHanded,
    .shapeStrokes = kStrokes,
    .menuIcon = icon,
};
