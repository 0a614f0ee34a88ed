// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/canvas.h"
#include "view/marker_glyph.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Checks how character codes turn into node markers. Each code from 112 to 127 stands for one of
// eight headings, first with an open and then with a filled square, and its tick reaches the
// square's edge.
TEST(MarkerGlyph, TickPointsAlongTheHeadingToTheSquaresEdge) {
    struct Case {
        int code;
        int sx;
        int sy;
    };
    // Signs of the tick on the screen, y downward: 90 degrees points up.
    const Case cases[] = {{112, 1, 0},  {113, 1, -1}, {114, 0, -1}, {115, -1, -1},
                          {116, -1, 0}, {117, -1, 1}, {118, 0, 1},  {119, 1, 1}};
    for (const Case& c : cases) {
        for (int fixed = 0; fixed < 2; ++fixed) {
            // Adding 8 keeps the heading and fills the square: 114 and 122 both point up.
            const MarkerShape shape = MarkerGlyphShape(c.code + 8 * fixed);
            auto sign = [](double v) { return (v > 1e-9) - (v < -1e-9); };
            EXPECT_EQ(sign(shape.tickX), c.sx) << c.code;
            EXPECT_EQ(sign(shape.tickY), c.sy) << c.code;
            EXPECT_DOUBLE_EQ(std::max(std::abs(shape.tickX), std::abs(shape.tickY)), shape.half);
            EXPECT_LT(shape.half, 0.5);
            EXPECT_EQ(shape.filled, fixed == 1);
        }
    }
}

TEST(MarkerGlyph, OnlyCodes112To127AreMarkers) {
    EXPECT_FALSE(IsMarkerGlyph('o'));
    EXPECT_TRUE(IsMarkerGlyph('p'));
    EXPECT_TRUE(IsMarkerGlyph('\x7f'));
    // Negative where char is signed, so it would pass a test of the upper bound alone.
    EXPECT_FALSE(IsMarkerGlyph('\xC2'));
    EXPECT_FALSE(IsMarkerGlyph('9'));
}

} // namespace
