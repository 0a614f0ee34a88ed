// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/grid_labels.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace {

bool ReachesInto(const AxisLabel& label, int size) {
    return label.to > 0 && label.from < size;
}

// Whether the labels written every stride steps, counted from step 0, keep their distance.
bool KeepsApart(std::span<const AxisLabel> labels, int size, int gap, int stride) {
    const AxisLabel* previous = nullptr;
    for (const AxisLabel& label : labels) {
        if (label.step % stride != 0) {
            continue;
        }
        if (previous != nullptr && (ReachesInto(*previous, size) || ReachesInto(label, size))) {
            const int apart =
                std::max(label.from, previous->from) - std::min(label.to, previous->to);
            if (apart < gap) {
                return false;
            }
        }
        previous = &label;
    }
    return true;
}

} // namespace

int AxisLabelStride(std::span<const AxisLabel> labels, int size, int gap) {
    int widest = 1;
    for (const AxisLabel& label : labels) {
        widest = std::max(widest, std::abs(label.step));
    }
    // Round strides, so that the labels written read as round numbers: 1, 2, 5, 10, 20, ...
    for (int decade = 1; decade <= widest; decade *= 10) {
        for (const int stride : {decade, 2 * decade, 5 * decade}) {
            if (stride <= widest && KeepsApart(labels, size, gap, stride)) {
                return stride;
            }
        }
    }
    // Only the label at the origin is left.
    return widest + 1;
}
