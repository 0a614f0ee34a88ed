// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

namespace {

constexpr const char* kEntries[] = {"the first track's start", "the first track's end",
                                    "the second track's start", "the second track's end"};

} // namespace

// A double slip: a crossing with curves that join its tracks on both sides.
const KindBehaviour kDoubleSlipKind{
    .word = "doubleslip",
    .menuIcon = ShapeIcon,
    .entries = kEntries,
};
