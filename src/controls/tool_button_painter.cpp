// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tool_button_painter.h"

#include "controls/tool_bar_buttons.h"

#include <QPainter>
#include <vector>

namespace {

// Draws toolbar buttons pixel by pixel into small images. mapGlyphColours recolours a glyph
// picture to the system colours, and paintToolButton expects such a picture, because it tells the
// glyph from its background by comparing pixels with the system face and highlight colours. The
// painting goes from frame and bevel to glyph, dither and mark, and later steps paint over earlier
// ones. The disabled look and the dither share one mask of the glyph's pixels.
constexpr int W = ToolBarButtons::ButtonWidth;
constexpr int H = ToolBarButtons::ButtonHeight;

// Black where the glyph has a pixel that is neither button face nor highlight.
class GlyphMask {
public:
    GlyphMask(int width, int height) : width_(width), height_(height), black_(width * height) {}

    bool black(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && black_[y * width_ + x];
    }
    // Unlike black, this does no range check; callers keep to the mask, where the largest glyph
    // position is 15 + 2 = 17 across and 14 + 2 = 16 down.
    void set(int x, int y) { black_[y * width_ + x] = true; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    std::vector<bool> black_;
};

void line(QImage& image, int x, int y, int width, int height, const QColor& colour) {
    for (int j = y; j < y + height; ++j) {
        for (int i = x; i < x + width; ++i) {
            image.setPixelColor(i, j, colour);
        }
    }
}

bool glyphPixel(const QImage* glyphs, QPoint cell, int gx, int gy, QRgb& pixel) {
    const int x = cell.x() + gx;
    const int y = cell.y() + gy;
    // A cell that reaches past the picture gives no pixel there, so the button face stays and the
    // mask counts the spot as background.
    if (glyphs == nullptr || !glyphs->valid(x, y)) {
        return false;
    }
    pixel = glyphs->pixel(x, y);
    return true;
}

} // namespace

QImage mapGlyphColours(const QImage& picture, const SystemColours& colours) {
    const struct {
        QRgb key;
        QColor colour;
    } keys[] = {
        {qRgb(0, 0, 0), colours.buttonText},       {qRgb(128, 128, 128), colours.buttonShadow},
        {qRgb(192, 192, 192), colours.buttonFace}, {qRgb(255, 255, 255), colours.buttonHighlight},
        {qRgb(0, 0, 255), colours.selection},      {qRgb(255, 0, 255), colours.windowBackground},
    };
    // The 32-bit format lets each scan line be read and written as an array of QRgb.
    QImage mapped = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < mapped.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(mapped.scanLine(y));
        for (int x = 0; x < mapped.width(); ++x) {
            for (const auto& key : keys) {
                if ((row[x] & RGB_MASK) == (key.key & RGB_MASK)) {
                    row[x] = key.colour.rgb();
                    // Stopping at the first match keeps a replaced pixel from being replaced
                    // again, as when the button text colour is itself grey 128.
                    break;
                }
            }
        }
    }
    return mapped;
}

QImage paintToolButton(std::uint8_t state, const QImage* glyphs, QPoint cell,
                       const SystemColours& colours, QPoint origin) {
    // Indeterminate shows only on a button that is enabled and not pressed, and then it displaces
    // all other bits: 0x15 (with Enabled and Checked) becomes 0x10, which takes the disabled path
    // below. Otherwise just the bit is dropped: 0x16 (with Enabled and Pressed) becomes 0x06.
    if ((state & ToolBarButton::Indeterminate) != 0) {
        const bool pressed = (state & ToolBarButton::Pressed) != 0;
        const bool enabled = (state & ToolBarButton::Enabled) != 0;
        state = pressed || !enabled ? state & ~ToolBarButton::Indeterminate
                                    : ToolBarButton::Indeterminate;
    }
    const bool checked = (state & ToolBarButton::Checked) != 0;
    const bool pressed = (state & ToolBarButton::Pressed) != 0;
    const bool enabled = (state & ToolBarButton::Enabled) != 0;
    const bool indeterminate = (state & ToolBarButton::Indeterminate) != 0;

    QImage image(W, H, QImage::Format_RGB32);
    image.fill(colours.buttonFace);
    line(image, 1, 0, W - 2, 1, colours.windowFrame);
    line(image, 1, H - 1, W - 2, 1, colours.windowFrame);
    line(image, 0, 1, 1, H - 2, colours.windowFrame);
    line(image, W - 1, 1, 1, H - 2, colours.windowFrame);
    if (pressed) {
        line(image, 1, 1, 1, 20, colours.buttonShadow);
        line(image, 1, 1, 22, 1, colours.buttonShadow);
    } else {
        line(image, 1, 1, 1, 19, colours.buttonHighlight);
        line(image, 1, 1, 21, 1, colours.buttonHighlight);
        line(image, 22, 1, 1, 20, colours.buttonShadow);
        line(image, 1, 20, 22, 1, colours.buttonShadow);
        line(image, 21, 2, 1, 18, colours.buttonShadow);
        line(image, 2, 19, 20, 1, colours.buttonShadow);
    }
    // Without a picture the result ends at the bevel, so a checked or marked button gets no dither
    // or mark either.
    if (glyphs == nullptr) {
        return image;
    }

    const bool down = checked || pressed;
    const int areaX = 2;
    const int areaY = 2;
    const int offset = down ? 2 : 1;
    // The area starts at (2, 2). Raised, 19 x 17 stops at (20, 18), inside the double shadow line;
    // down, 21 x 19 reaches (22, 20), so the dither of a checked button covers most of that
    // shadow. The larger offset moves the glyph one pixel down and right.
    GlyphMask mask(down ? 21 : 19, down ? 19 : 17);
    bool maskBuilt = false;
    const auto buildMask = [&] {
        const QRgb face = colours.buttonFace.rgb();
        const QRgb highlight = colours.buttonHighlight.rgb();
        for (int gy = 0; gy < ToolBarButtons::GlyphHeight; ++gy) {
            for (int gx = 0; gx < ToolBarButtons::GlyphWidth; ++gx) {
                QRgb pixel;
                if (glyphPixel(glyphs, cell, gx, gy, pixel) && pixel != face &&
                    pixel != highlight) {
                    mask.set(gx + offset, gy + offset);
                }
            }
        }
        maskBuilt = true;
    };
    const auto paintThroughMask = [&](int dx, int dy, const QColor& colour) {
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                if (mask.black(x, y)) {
                    image.setPixelColor(areaX + x + dx, areaY + y + dy, colour);
                }
            }
        }
    };

    if (enabled) {
        for (int gy = 0; gy < ToolBarButtons::GlyphHeight; ++gy) {
            for (int gx = 0; gx < ToolBarButtons::GlyphWidth; ++gx) {
                QRgb pixel;
                if (glyphPixel(glyphs, cell, gx, gy, pixel)) {
                    image.setPixel(areaX + offset + gx, areaY + offset + gy, pixel);
                }
            }
        }
    } else {
        buildMask();
        // The highlight copy goes first so that the shadow copy covers it where they overlap,
        // which gives the engraved look.
        if (!indeterminate) {
            paintThroughMask(1, 1, colours.buttonHighlight);
        }
        paintThroughMask(0, 0, colours.buttonShadow);
        if (checked) {
            // The highlight copy sits one pixel down and right: keep the dither off it too.
            GlyphMask grown = mask;
            // Reads the old mask and writes the copy; growing the mask in place would drag each
            // pixel on along the whole diagonal.
            for (int y = 1; y < mask.height(); ++y) {
                for (int x = 1; x < mask.width(); ++x) {
                    if (mask.black(x - 1, y - 1)) {
                        grown.set(x, y);
                    }
                }
            }
            mask = grown;
        }
    }

    if (checked || indeterminate) {
        // Only an enabled checked button gets here without a mask; the disabled path has built it,
        // and perhaps grown it.
        if (!maskBuilt) {
            buildMask();
        }
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                if (!mask.black(x, y)) {
                    const int px = areaX + x;
                    const int py = areaY + y;
                    // The parity is taken in control coordinates, so the pattern runs on unbroken
                    // across neighbouring buttons: with origin (8, 2), pixel (2, 2) sums to 14 and
                    // is light, and the one to its right is face colour.
                    const bool light = ((origin.x() + px + origin.y() + py) & 1) == 0;
                    image.setPixelColor(px, py,
                                        light ? colours.buttonHighlight : colours.buttonFace);
                }
            }
        }
    }

    if ((state & ToolBarButton::Marked) != 0) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(64, 0, 0), 2));
        const QPoint corners[] = {{2, 2}, {22, 2}, {22, 20}, {2, 20}};
        painter.drawPolygon(corners, 4);
    }
    return image;
}
