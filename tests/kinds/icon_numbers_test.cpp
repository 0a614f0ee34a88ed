// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/icon_numbers.h"

#include <gtest/gtest.h>

// Checks that NearestInt rounds halves away from zero and holds values too large for an int to
// 1000000 either way.
TEST(NearestInt, HalvesGoAwayFromZero) {
    EXPECT_EQ(NearestInt(2.5), 3);
    EXPECT_EQ(NearestInt(-2.5), -3);
    EXPECT_EQ(NearestInt(-0.4), 0);
    EXPECT_EQ(NearestInt(26.6), 27);
    EXPECT_EQ(NearestInt(3e9), 1000000) << "held to 100 m";
    EXPECT_EQ(NearestInt(-1e300), -1000000);
}
