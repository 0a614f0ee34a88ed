// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"

// A line of the track menu, not a piece.
const KindBehaviour kTextKind{.menuText = true};
