#pragma once

#include "view/view_transform.h"

// The scroll code of a QAbstractSlider action; thumb tracking and jumps are Other.
ScrollCode ScrollCodeOfAction(int action);
