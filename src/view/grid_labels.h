// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

// One grid label along an axis: its grid line's step number (0 at the world origin, negative
// below it) and the pixels it covers along the axis, from up to but not including to.
struct AxisLabel {
    int step = 0;
    int from = 0;
    int to = 0;
};

// Every how many grid steps a label is written so that no two written labels that reach into
// the view's span 0..size come closer than gap pixels: 1 wherever each label has that room,
// else the smallest of 2, 5, 10, 20, 50, ... that gives it.
// The labels are ordered by step, one for each step of a run without holes.
int AxisLabelStride(std::span<const AxisLabel> labels, int size, int gap);
