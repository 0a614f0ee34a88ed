// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/stroke_rules.h"

namespace {

using namespace stroke_rules;

// The icon's length in the menu's units: the piece has no length of its own.
constexpr int kIconLength = 1000;

constexpr Stroke kStrokes[]{line(P, N0)};

int icon(IconPen& pen, int x, int y, const TrackType&, bool visible) {
    if (visible) {
        pen.line({x, y}, {x + kIconLength, y});
        pen.marker({x, y}, 0);
    }
    return 1;
}

} // namespace

// Flexible track: each node carries its length and its bend. A straight is drawn by its one
// stroke; a bent piece by the chords of its arc or easement, which the drawing works out.
const KindBehaviour kFlexKind{
    .word = "flex",
    .placing = EndPlacing::NodeLength,
    .otherStrokes = kStrokes,
    .menuIcon = icon,
    .namedAlone = true,
};
