// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/icon_numbers.h"
#include "kinds/kinds.h"
#include "kinds/stroke_rules.h"

namespace {

using namespace stroke_rules;

// Draws a straight as one line from its node to its follower, and its icon as a level line with a
// single marker.
constexpr Stroke kStrokes[]{line(P, N0)};

int icon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    const int l = NearestInt(row.end[0].dx);
    if (visible) {
        pen.line({x, y}, {x + l, y});
        pen.marker({x, y}, 0);
    }
    // A level line spans no height, yet the row still takes one unit.
    return 1;
}

} // namespace

const KindBehaviour kStraightKind{
    .word = "straight",
    .placing = EndPlacing::Straight,
    .otherStrokes = kStrokes,
    .menuIcon = icon,
    .namedAlone = true,
};
