// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

namespace {

constexpr const char* kEntries[] = {"the first track's start", "the first track's end",
                                    "the second track's start", "the second track's end"};

} // namespace

// A double (scissors) crossover: two parallel tracks and both diagonals.
const KindBehaviour kScissorsKind{
    .word = "scissors",
    .menuIcon = ShapeIcon,
    .entries = kEntries,
};
