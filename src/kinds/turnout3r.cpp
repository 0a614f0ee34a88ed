// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

namespace {

constexpr const char* kEntries[] = {"the points", "the end of the first route",
                                    "the end of the second route", "the end of the third route"};

} // namespace

// A three-way turnout given by its three routes from the points: long leads, and staggered
// ones whose branches leave at different places.
const KindBehaviour kTurnout3RKind{
    .word = "turnout3r",
    .menuIcon = ShapeIcon,
    .entries = kEntries,
};
