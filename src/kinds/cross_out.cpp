// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/cross_icon.h"
#include "kinds/kinds.h"
#include "kinds/stroke_rules.h"

namespace {

using namespace stroke_rules;

// Shapes without their own diagonals still draw the two through lines.
constexpr ShapeStrokes kStrokes[]{
    {0, 4, {line(P, N2), line(N0, N1), line(P, N0), line(N1, N2)}},
    {1, 4, {line(P, N1), line(N0, N2), line(P, N0), line(N1, N2)}},
};

int icon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    return CrossIcon(pen, x, y, row, visible, true);
}

} // namespace

// A crossing with the geometry of "cross", drawn with its outer diagonals.
const KindBehaviour kCrossOutKind{
    .word = "crossout",
    .shapeStrokes = kStrokes,
    .otherStrokes = kCrossStrokes,
    .menuIcon = icon,
};
