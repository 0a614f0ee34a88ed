// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

namespace {

constexpr const char* kEntries[] = {"the first track's start", "the first track's end",
                                    "the second track's start", "the second track's end"};

} // namespace

// A single slip: a crossing with a curve that joins its tracks on one side.
const KindBehaviour kSlipKind{
    .word = "slip",
    .menuIcon = ShapeIcon,
    .entries = kEntries,
};
