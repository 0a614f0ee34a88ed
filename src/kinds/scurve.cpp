// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

namespace {

constexpr const char* kEntries[] = {"its start", "its end"};

} // namespace

// A track of arcs and straights one after the other: S-curves and easements.
const KindBehaviour kSCurveKind{
    .word = "scurve",
    .menuIcon = ShapeIcon,
    .entries = kEntries,
};
