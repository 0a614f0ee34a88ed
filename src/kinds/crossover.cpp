// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

namespace {

constexpr const char* kEntries[] = {"the first track's start", "the first track's end",
                                    "the second track's start", "the second track's end"};

} // namespace

// A single crossover: two parallel tracks and a diagonal from the first to the second.
const KindBehaviour kCrossoverKind{
    .word = "crossover",
    .menuIcon = ShapeIcon,
    .entries = kEntries,
};
