// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/grid_labels.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Labels for steps -count..count, each at step * pitch + shift, width pixels long.
std::vector<AxisLabel> Labels(int count, int pitch, int width, int shift = 0) {
    std::vector<AxisLabel> labels;
    // The label of a step sits at index step + count, so with count 10 step 2 is labels[12].
    for (int step = -count; step <= count; ++step) {
        const int from = step * pitch + shift;
        labels.push_back({step, from, from + width});
    }
    return labels;
}

} // namespace

TEST(AxisLabelStride, EveryLabelWhereEachHasRoomElseARoundStride) {
    struct Case {
        const char* what;
        std::vector<AxisLabel> labels;
        int size;
        int gap;
        int stride;
    };
    // The pitch times the stride must cover the width plus the gap: 36 holds 30 + 6 at stride 1,
    // while 35 needs 2. Strides are rounded up to 1, 2, 5 or 10 here, so a label of 29 at pitch
    // 10, which needs 3, gets 5. With all labels on one spot the result is 101, past the last
    // step, so only step 0 is a multiple of it.
    const Case cases[] = {
        {"room for each", Labels(100, 100, 30), 800, 6, 1},
        {"exactly the gap between them", Labels(100, 36, 30), 800, 6, 1},
        {"one pixel short of it", Labels(100, 35, 30), 800, 6, 2},
        {"touching, with no gap asked for", Labels(100, 10, 10), 600, 0, 1},
        {"three labels long each", Labels(100, 10, 29), 800, 0, 5},
        {"about seven labels long", Labels(100, 3, 20), 800, 0, 10},
        {"mirrored, right to left", Labels(100, -20, 30), 800, 6, 2},
        // Labels that collide only far outside the view leave the visible ones alone.
        {"crowded only outside the view", Labels(100, 40, 30, 5000), 800, 6, 1},
        {"the view between two labels", Labels(100, 1000, 30, -500), 800, 6, 1},
        {"all on one spot: the origin's label alone", Labels(100, 0, 30), 800, 6, 101},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AxisLabelStride(c.labels, c.size, c.gap), c.stride) << c.what;
    }
}

TEST(AxisLabelStride, OneLongLabelInTheViewMakesTheWholeAxisSkipMore) {
    std::vector<AxisLabel> labels = Labels(10, 20, 30);
    EXPECT_EQ(AxisLabelStride(labels, 200, 6), 2);
    labels[12].to = labels[12].from + 60; // step 2 now runs into step 4
    // Stride 2 would show step 2 at 40 to 100 over step 4 at 80, so the next round stride applies
    // to every label.
    EXPECT_EQ(AxisLabelStride(labels, 200, 6), 5);
}
