// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/icon_numbers.h"
#include "kinds/kinds.h"
#include "library/track_derivation.h"

#include <algorithm>
#include <cmath>

namespace {

// The deck's tracks fan out from the pivot on the row's line, the marker at the pivot.
int icon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    double top = 0.0;
    double bottom = 0.0;
    for (int i = 0; i < row.ends; ++i) {
        const double up = row.radius * std::sin(TurntablePosition(row, i) * row.aux);
        top = std::max(top, up);
        bottom = std::min(bottom, up);
    }
    const int y1 = y - NearestInt(top);
    if (visible) {
        for (int i = 0; i < row.ends; ++i) {
            const double a = TurntablePosition(row, i) * row.aux;
            pen.line({x, y1}, {x + NearestInt(row.radius * std::cos(a)),
                               y1 + NearestInt(row.radius * std::sin(a))});
        }
        pen.marker({x, y1}, 0);
    }
    return std::max(1, NearestInt(top - bottom));
}

} // namespace

// A sector plate: a deck that pivots at its entry to the tracks at its far end.
const KindBehaviour kSectorPlateKind{
    .word = "sectorplate",
    .placing = EndPlacing::Sector,
    .menuIcon = icon,
    .namedAlone = true,
    .fan = true,
};
