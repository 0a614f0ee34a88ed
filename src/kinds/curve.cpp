// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/icon_numbers.h"
#include "kinds/kinds.h"
#include "kinds/stroke_rules.h"

#include <cstdlib>

namespace {

using namespace stroke_rules;

// Draws a curve as one arc in box 0 and, in the menu, as a left-hand arc that climbs to y. Strokes
// run counter-clockwise, so variant 1, which bends right, names the far node first.
constexpr ShapeStrokes kStrokes[]{
    {0, 1, {arc0(P, N0)}},
    {1, 1, {arc0(N0, P)}},
};

int icon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    const int r = NearestInt(row.radius);
    const int dx = NearestInt(row.end[0].dx);
    const int dy = NearestInt(row.end[0].dy);
    // With dy = 30 the start lies at y - 30 and the end on y.
    const int y1 = y - dy;
    if (visible) {
        pen.arc({x, y1 + r}, r, {x, y1}, {x + dx, y});
        pen.marker({x, y1}, 0);
        pen.marker({x + dx, y}, 1);
    }
    return std::abs(dy);
}

} // namespace

const KindBehaviour kCurveKind{
    .word = "curve",
    .placing = EndPlacing::Curve,
    .arcs = PieceArcs::Curve,
    .shapeStrokes = kStrokes,
    .menuIcon = icon,
};
