// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

namespace {

constexpr const char* kEntries[] = {"the points", "the end of the first route",
                                    "the end of the second route"};

} // namespace

// A turnout given by its two routes from the points, each a lead, an arc and a tail: curved
// turnouts of unequal radii or angles, and turnouts with a long straight lead.
const KindBehaviour kTurnoutRKind{
    .word = "turnoutr",
    .menuIcon = ShapeIcon,
    .entries = kEntries,
};
