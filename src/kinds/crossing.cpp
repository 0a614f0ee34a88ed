// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

namespace {

constexpr const char* kEntries[] = {"the first track's start", "the first track's end",
                                    "the second track's start", "the second track's end"};

} // namespace

// A crossing of two straight tracks of their own lengths, crossing at any place along each.
const KindBehaviour kCrossingKind{
    .word = "crossing",
    .menuIcon = ShapeIcon,
    .entries = kEntries,
};
