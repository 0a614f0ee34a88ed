// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kinds/kind_behaviour.h"

// The two through lines of a crossing.
extern const Stroke kCrossStrokes[2];

// The crossing's icon; `outside` adds the diagonal of the crossing with outer diagonals.
int CrossIcon(IconPen& pen, int x, int y, const TrackType& row, bool visible, bool outside);
