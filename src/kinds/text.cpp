// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kinds.h"

// A line of the track menu, not a piece.
const PieceKind kTextKind{.menuText = true};
