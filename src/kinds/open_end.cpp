// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"

// Row 0, where the track ends: nothing to place, draw or list.
const KindBehaviour kOpenEndKind{};
