// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/icon_numbers.h"
#include "kinds/kinds.h"

namespace {

// The circle spans x to x + 2r and y - 2r to y, so the marker lies on its left edge. The width 2r
// is returned even when nothing is drawn.
int icon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    const int r = NearestInt(row.radius);
    if (visible) {
        pen.ellipse({x, y}, {x + 2 * r, y - 2 * r});
        pen.marker({x, y - r}, 0);
    }
    return 2 * r;
}

} // namespace

// Drawn as its circle, with no strokes.
const KindBehaviour kTurntableKind{
    .word = "turntable",
    .placing = EndPlacing::Turntable,
    .arcs = PieceArcs::Turntable,
    .menuIcon = icon,
    .namedAlone = true,
};
