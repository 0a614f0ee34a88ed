// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/point_font.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Tests how a font size in points becomes pixels for a given resolution, how the style bits map to
// the font, and how a painter gets such a font. The size is points * dpi / 72, rounded to the
// nearest pixel: 8 points at 96 dpi give 10.67, hence 11.
TEST(PointFont, PixelSizeFollowsTheResolution) {
    const struct {
        int points;
        int dpi;
        int pixels;
    } cases[] = {{10, 96, 13}, {8, 96, 11}, {10, 72, 10}, {10, 600, 83}, {12, 254, 42}};
    for (const auto& c : cases) {
        EXPECT_EQ(PointFont(QStringLiteral("Helv"), c.points, 0, c.dpi).pixelSize(), c.pixels)
            << c.points << " pt at " << c.dpi;
    }
}

TEST(PointFont, StyleBitsGiveWeightItalicAndUnderline) {
    const QFont plain = PointFont(QStringLiteral("arial"), 10, 0, 96);
    EXPECT_EQ(plain.weight(), QFont::Normal);
    EXPECT_FALSE(plain.italic());
    EXPECT_FALSE(plain.underline());
    const QFont all =
        PointFont(QStringLiteral("arial"), 10, kFontBold | kFontItalic | kFontUnderline, 96);
    EXPECT_EQ(all.weight(), QFont::Bold);
    EXPECT_TRUE(all.italic());
    EXPECT_TRUE(all.underline());
}

TEST(PointFont, SelectPointFontUsesThePaintersDeviceAndGivesThePreviousFont) {
    QImage image(10, 10, QImage::Format_RGB32);
    // Qt keeps the resolution in dots per metre, so 300 dpi becomes 11811. Only the vertical one
    // is set, and 10 * 300 / 72 = 41.67 gives the 42 pixels expected below.
    image.setDotsPerMeterY(qRound(300 / 0.0254));
    QPainter painter(&image);
    const QFont before = painter.font();
    const QFont previous = SelectPointFont(painter, QStringLiteral("Helv"), 10, kFontBold);
    EXPECT_EQ(previous, before);
    EXPECT_EQ(painter.font().pixelSize(), 42);
    EXPECT_EQ(painter.font().weight(), QFont::Bold);
}

} // namespace
