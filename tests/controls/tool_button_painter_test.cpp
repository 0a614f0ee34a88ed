// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tool_bar_buttons.h"
#include "controls/tool_button_painter.h"

#include <gtest/gtest.h>

namespace {

// Paints single tool buttons into images and checks chosen pixels against the system colours. The
// helper paint turns a state into a picture using one test glyph, whose dark block sits at a known
// place, so that a shift of one pixel shows. Expected positions are written as the offset of the
// glyph cell plus the position inside the glyph: 3 + 5 for a raised button, 4 + 5 for one whose
// glyph has moved. The last test checks the recolouring of glyph pictures on its own.
const SystemColours colours{QColor(192, 192, 192), QColor(128, 128, 128), QColor(255, 255, 255),
                            QColor(0, 0, 0),       QColor(0, 0, 0),       QColor(0, 0, 255),
                            QColor(255, 255, 255)};

// One glyph cell: button face with a dark 4 x 4 block whose top-left pixel is at (5, 5).
QImage blockGlyph() {
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(colours.buttonFace);
    for (int y = 5; y < 9; ++y) {
        for (int x = 5; x < 9; ++x) {
            glyph.setPixelColor(x, y, QColor(0, 0, 0));
        }
    }
    return glyph;
}

// The origin is the button's place in the client area. It matters for the dither, whose pattern
// follows client coordinates, so tests without a dither leave it at zero.
QImage paint(int state, QPoint origin = {}) {
    const QImage glyph = blockGlyph();
    return paintToolButton(static_cast<std::uint8_t>(state), &glyph, {}, colours, origin);
}

// Kept as int so that flags can be combined with | and handed to paint, which narrows the result
// to the byte the painter takes.
constexpr int Enabled = ToolBarButton::Enabled;
constexpr int Checked = ToolBarButton::Checked;
constexpr int Pressed = ToolBarButton::Pressed;

} // namespace

TEST(ToolButtonPainter, RaisedAndPressedFrames) {
    const QImage up = paint(Enabled);
    EXPECT_EQ(up.pixelColor(0, 0), colours.buttonFace); // corners stay open
    EXPECT_EQ(up.pixelColor(1, 0), colours.windowFrame);
    EXPECT_EQ(up.pixelColor(23, 20), colours.windowFrame);
    EXPECT_EQ(up.pixelColor(1, 1), colours.buttonHighlight);
    EXPECT_EQ(up.pixelColor(22, 1), colours.buttonShadow);
    EXPECT_EQ(up.pixelColor(21, 2), colours.buttonShadow);
    EXPECT_EQ(up.pixelColor(2, 19), colours.buttonShadow);
    EXPECT_EQ(up.pixelColor(3 + 5, 3 + 5), QColor(0, 0, 0));
    // One pixel before the block, so together with the check above it fixes the block's corner at
    // exactly (8, 8).
    EXPECT_EQ(up.pixelColor(3 + 4, 3 + 4), colours.buttonFace);

    const QImage down = paint(Enabled | Pressed);
    EXPECT_EQ(down.pixelColor(1, 1), colours.buttonShadow);
    EXPECT_EQ(down.pixelColor(22, 1), colours.buttonShadow);
    // A pressed button has its shadow along the top and left only; the right side, shaded when
    // raised, shows plain face.
    EXPECT_EQ(down.pixelColor(22, 10), colours.buttonFace);
    EXPECT_EQ(down.pixelColor(4 + 5, 4 + 5), QColor(0, 0, 0)); // one pixel right and down
    // Where the raised glyph had its corner there is now face, which proves that the glyph moved
    // and was not drawn twice.
    EXPECT_EQ(down.pixelColor(3 + 5, 3 + 5), colours.buttonFace);
}

TEST(ToolButtonPainter, DisabledGlyphIsEmbossed) {
    const QImage image = paint(0);
    EXPECT_EQ(image.pixelColor(3 + 5, 3 + 5), colours.buttonShadow);
    // The shadow copy covers 8 to 11 and the highlight copy, one pixel right and down, 9 to 12. At
    // (11, 11) both overlap and the shadow must win; at (12, 12) only the highlight is left.
    EXPECT_EQ(image.pixelColor(3 + 8, 3 + 8), colours.buttonShadow);
    EXPECT_EQ(image.pixelColor(3 + 9, 3 + 9), colours.buttonHighlight);
    EXPECT_EQ(image.pixelColor(3 + 4, 3 + 4), colours.buttonFace);
}

TEST(ToolButtonPainter, CheckedBackgroundIsDitheredAroundTheGlyph) {
    const QImage image = paint(Enabled | Checked, {8, 1});
    // Client (8 + 2, 1 + 2) has an odd sum: face; its right neighbour highlight.
    EXPECT_EQ(image.pixelColor(2, 2), colours.buttonFace);
    EXPECT_EQ(image.pixelColor(3, 2), colours.buttonHighlight);
    // One row down flips the pattern too: (8 + 2) + (1 + 3) is 14, an even sum, hence highlight.
    EXPECT_EQ(image.pixelColor(2, 3), colours.buttonHighlight);
    // A checked button moves its glyph by one pixel just as a pressed one does.
    EXPECT_EQ(image.pixelColor(4 + 5, 4 + 5), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(4 + 6, 4 + 6), QColor(0, 0, 0));

    // Indeterminate alone: greyed glyph without its highlight copy, dithered around.
    const QImage grey = paint(Enabled | ToolBarButton::Indeterminate, {8, 1});
    EXPECT_EQ(grey.pixelColor(3 + 5, 3 + 5), colours.buttonShadow);
    // These neighbours lie at client (20, 13) and (21, 13), with sums 33 and 34, so the dither
    // gives them different colours. A highlight copy would have covered the first and made both
    // highlight.
    EXPECT_NE(grey.pixelColor(3 + 9, 3 + 9), grey.pixelColor(3 + 10, 3 + 9));
}

TEST(ToolButtonPainter, CheckedDisabledKeepsTheDitherOffTheHighlightCopy) {
    const QImage image = paint(Checked, {8, 1});
    // The highlight copy ends at (13, 13), client (21, 14). The sum 35 is odd, so a dither drawn
    // over the copy would show face here.
    EXPECT_EQ(image.pixelColor(4 + 9, 4 + 9), colours.buttonHighlight);
    EXPECT_EQ(image.pixelColor(4 + 9, 4 + 7),
              colours.buttonHighlight); // the dither would be face here
    EXPECT_EQ(image.pixelColor(4 + 5, 4 + 5), colours.buttonShadow);
}

TEST(ToolButtonPainter, MarkIsADarkRedRectangle) {
    const QImage image = paint(Enabled | Checked | ToolBarButton::Marked);
    // Points on the top, right and bottom sides of the rectangle, at row 2, column 22 and row 20.
    for (const QPoint at : {QPoint(2, 2), QPoint(12, 2), QPoint(22, 12), QPoint(12, 20)}) {
        EXPECT_EQ(image.pixelColor(at), QColor(64, 0, 0)) << at.x() << "," << at.y();
    }
    // The same place on an unmarked button, to show that the red comes from the mark.
    EXPECT_NE(paint(Enabled).pixelColor(12, 2), QColor(64, 0, 0));
}

TEST(ToolButtonPainter, NoGlyphPictureLeavesTheFrameOnly) {
    const QImage image = paintToolButton(Enabled, nullptr, {}, colours, {});
    EXPECT_EQ(image.pixelColor(1, 1), colours.buttonHighlight);
    // The middle of the button, where a glyph would otherwise be drawn, stays plain face.
    EXPECT_EQ(image.pixelColor(12, 11), colours.buttonFace);
}

TEST(ToolButtonPainter, KeyColoursFollowTheSystem) {
    // The last key is one step away from pure blue and has to pass through unchanged: only exact
    // matches are replaced.
    const QRgb keys[] = {qRgb(0, 0, 0),       qRgb(128, 128, 128), qRgb(192, 192, 192),
                         qRgb(255, 255, 255), qRgb(0, 0, 255),     qRgb(255, 0, 255),
                         qRgb(0, 0, 254)};
    QImage picture(7, 1, QImage::Format_RGB32);
    for (int i = 0; i < 7; ++i) {
        picture.setPixel(i, 0, keys[i]);
    }
    // Seven different values, so that two roles mixed up cannot go unnoticed.
    const SystemColours system{QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3), QColor(4, 4, 4),
                               QColor(5, 5, 5), QColor(6, 6, 6), QColor(7, 7, 7)};
    const QImage mapped = mapGlyphColours(picture, system);
    const QColor expected[] = {system.buttonText,      system.buttonShadow, system.buttonFace,
                               system.buttonHighlight, system.selection,    system.windowBackground,
                               QColor(0, 0, 254)};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(mapped.pixelColor(i, 0), expected[i]) << i;
    }
}
