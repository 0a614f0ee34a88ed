// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"
#include "kinds/shaped.h"

// A buffer stop: a track that ends at its beam.
const KindBehaviour kBufferKind{
    .word = "buffer",
    .menuIcon = ShapeIcon,
    .namedAlone = true,
    .endsTrack = true,
};
