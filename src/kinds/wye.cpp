// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

namespace {

constexpr const char* kEntries[] = {"the points", "the end of the first branch",
                                    "the end of the second branch"};

} // namespace

// A wye: two routes from the points that turn opposite ways, each a lead, an arc and a tail.
const KindBehaviour kWyeKind{
    .word = "wye",
    .menuIcon = ShapeIcon,
    .entries = kEntries,
};
