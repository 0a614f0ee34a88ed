// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/view_transform.h"

// The scroll code of a QAbstractSlider action; thumb tracking and jumps are Other.
ScrollCode ScrollCodeOfAction(int action);
