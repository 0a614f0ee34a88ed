// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/cross_icon.h"
#include "kinds/kinds.h"

namespace {

// Binds CrossIcon's last argument to false, which leaves the five parameters that a menuIcon
// function is called with.
int icon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    return CrossIcon(pen, x, y, row, visible, false);
}

} // namespace

const KindBehaviour kCrossKind{
    .word = "cross",
    .otherStrokes = kCrossStrokes,
    .menuIcon = icon,
};
