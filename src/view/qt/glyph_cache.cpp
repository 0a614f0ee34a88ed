// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/qt/glyph_cache.h"

#include "view/marker_glyph.h"
#include "view/qt/qt_font.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <utility>

namespace {

// Renders characters and node markers once into coverage masks and writes those masks straight
// into the pixels of a 32-bit image. GlyphFont::of finds or makes the font for a face, size,
// weight and resolution, and its glyphs and markers are rendered when first asked for. A mask is
// then either blended by RasterTarget::blendMask or, when solid, gathered with others in a
// MaskStamp through start and add and put down by one write. Mask offsets count from the pen or
// the marker's centre, so one mask serves every position.
constexpr int kMaskMargin = 2;

QImage markerImage(int code, int half, QColor colour) {
    // The marker takes 2 * half + 1 pixels and keeps one free on each side. For half 2 the side is
    // 7, the marker covers pixels 1 to 5, and the centre at 3.5 is the middle of pixel 3.
    const int side = 2 * half + 3;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintMarkerGlyph(painter, QPointF(half + 1.5, half + 1.5), half, code, colour);
    return image;
}

inline uint32_t mix(uint32_t dst, uint32_t src, uint32_t a) {
    // Per channel (src * a + dst * (255 - a)) / 255, two channels at a time.
    const uint32_t inv = 255 - a;
    // Each channel gets a 16-bit lane. The weighted sum is at most 255 * 255 = 65025, so it never
    // carries into its neighbour.
    uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * inv;
    uint32_t ag = ((src >> 8) & 0xFF00FF) * a + ((dst >> 8) & 0xFF00FF) * inv;
    // Adding the sum's own high byte and 128 before dropping 8 bits divides by 255 with rounding:
    // 255 over 0 at a = 128 gives 32640, then 32640 + 127 + 128 = 32895, and so 128.
    rb = (rb + ((rb >> 8) & 0xFF00FF) + 0x800080) >> 8 & 0xFF00FF;
    // This pair belongs in the high byte of each lane, so it is masked in place without the shift.
    ag = (ag + ((ag >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
    return rb | ag;
}

// The coverage that `cover` reads from each pixel of the image, cut to its inked box; the
// image's top-left pixel lies at (left, top) of the mask's frame. Masks of full or no
// coverage only are also kept as rows of bits.
template <typename Cover>
GlyphMask coverageOf(const QImage& image, int left, int top, Cover cover) {
    GlyphMask mask;
    // The box starts inside out, so the first covered pixel sets all four sides; x1 still at -1
    // afterwards means that nothing was covered.
    int x0 = image.width();
    int y0 = image.height();
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (cover(line[x]) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // A blank such as a space keeps a zero-sized box, which the drawing code passes over.
    if (x1 < 0) {
        return mask;
    }
    mask.left = x0 + left;
    mask.top = y0 + top;
    mask.width = x1 - x0 + 1;
    mask.height = y1 - y0 + 1;
    mask.alpha.reserve(static_cast<std::size_t>(mask.width * mask.height));
    for (int y = y0; y <= y1; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = x0; x <= x1; ++x) {
            mask.alpha.push_back(static_cast<uint8_t>(cover(line[x])));
        }
    }
    // A row must fit the 64 bits of one word, and one partly covered pixel is enough to need the
    // blending path.
    mask.solid = mask.width <= 64 && std::all_of(mask.alpha.begin(), mask.alpha.end(),
                                                 [](uint8_t a) { return a == 0 || a == 255; });
    if (!mask.solid) {
        return mask;
    }
    for (int row = 0; row < mask.height; ++row) {
        uint64_t bits = 0;
        for (int col = 0; col < mask.width; ++col) {
            if (mask.alpha[static_cast<std::size_t>(row * mask.width + col)] != 0) {
                bits |= uint64_t{1} << col;
            }
        }
        mask.rows.push_back(bits);
    }
    return mask;
}

// Bits from..to-1 of a row, for 0 <= from < to <= 64.
uint64_t columnsBetween(int from, int to) {
    // Shifting a 64-bit value by 64 is undefined, so a full row is taken apart. Otherwise 2 to 5
    // gives three ones moved up by two, 11100 in binary.
    const uint64_t count = to - from == 64 ? ~uint64_t{0} : (uint64_t{1} << (to - from)) - 1;
    return count << from;
}

// With full alpha the premultiplied and the plain colour are the same, so one value suits both
// pixel formats that RasterTarget takes.
uint32_t opaque(Colour colour) {
    return 0xFF000000u | static_cast<uint32_t>(colour.r) << 16 |
           static_cast<uint32_t>(colour.g) << 8 | colour.b;
}

} // namespace

void PaintMarkerGlyph(QPainter& painter, QPointF centre, int half, int code, QColor colour) {
    const MarkerShape shape = MarkerGlyphShape(code);
    const double cx = centre.x();
    const double cy = centre.y();
    const QRectF square(cx - half, cy - half, 2.0 * half, 2.0 * half);
    // The tick is scaled from the shape's own units to half and rounded, so that it ends on a
    // pixel centre when the marker's centre is one.
    const QPointF tickEnd(cx + std::round(shape.tickX / shape.half * half),
                          cy + std::round(shape.tickY / shape.half * half));
    if (shape.filled) {
        // Half a pixel more on each side makes the fill cover the same pixels as the outline of an
        // unfilled marker, whose line runs through pixel centres. A pen of width 0 stays one
        // device pixel wide at any scale.
        painter.fillRect(square.adjusted(-0.5, -0.5, 0.5, 0.5), colour);
        painter.setPen(QPen(Qt::white, 0));
    } else {
        painter.setPen(QPen(colour, 0));
        painter.drawRect(square);
    }
    painter.drawLine(centre, tickEnd);
}

GlyphFont& GlyphFont::of(const Font& font, int dpiY) {
    // Never destroyed, so that no font is released after the application object is gone.
    static auto* fonts = new std::map<std::pair<int, std::string>, std::unique_ptr<GlyphFont>>;
    const std::string key =
        font.face + "/" + std::to_string(font.points) + "/" + std::to_string(font.weight);
    auto& entry = (*fonts)[{dpiY, key}];
    if (!entry) {
        // The constructor is private, so std::make_unique could not call it.
        entry.reset(new GlyphFont(font, dpiY));
    }
    return *entry;
}

GlyphFont::GlyphFont(const Font& font, int dpiY)
    : raw_(QRawFont::fromFont(QtFont(font, dpiY))), markerFace_(font.face == kMarkerFace) {
    // The height and ascent must be set before glyph() is called below, because render() sizes its
    // image and places the baseline by them.
    height_ = static_cast<int>(std::ceil(raw_.ascent() + raw_.descent()));
    ascent_ = static_cast<int>(std::lround(raw_.ascent()));
    markerWidth_ = glyph(U'@').advance;
    // The smaller of width and height decides, so the marker fits both; at least 2 keeps it 5
    // pixels wide and its tick visible.
    markerHalf_ = std::max(
        2, static_cast<int>(std::lround(MarkerGlyphShape(kFirstMarkerGlyph).half *
                                        std::min(markerWidth_, static_cast<double>(height_)))));
}

GlyphMask GlyphFont::render(char32_t c) const {
    GlyphMask mask;
    const QList<quint32> indexes = raw_.glyphIndexesForString(QString::fromUcs4(&c, 1));
    // Index 0 is the font's own glyph for a missing character, so an unknown character still gets
    // a mask.
    mask.index = indexes.isEmpty() ? 0 : indexes.front();
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes({mask.index});
    mask.advance = advances.isEmpty() ? 0.0 : advances.front().x();
    if (markerFace_) {
        // Whole-pixel steps keep the unsmoothed label digits evenly spaced.
        mask.advance = std::round(mask.advance);
    }

    const int width = static_cast<int>(std::ceil(mask.advance)) + 2 * kMaskMargin;
    const int height = height_ + 2 * kMaskMargin;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes({mask.index});
    // The pen stands on the baseline, one margin in from the left, which leaves room for ink that
    // leans out of the advance box. The same offsets are taken off again below to make the mask
    // relative to the pen.
    run.setPositions({QPointF(kMaskMargin, kMaskMargin + ascent_)});
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(), run);
    painter.end();
    const GlyphMask shape = coverageOf(image, -kMaskMargin, -kMaskMargin - ascent_,
                                       [](QRgb pixel) { return qAlpha(pixel); });
    // The parts are copied one by one because the index and advance are already in mask and shape
    // has neither.
    mask.left = shape.left;
    mask.top = shape.top;
    mask.width = shape.width;
    mask.height = shape.height;
    mask.alpha = shape.alpha;
    mask.solid = shape.solid;
    mask.rows = shape.rows;
    return mask;
}

// The returned reference stays good while more glyphs are added: each of the first 256 has its own
// allocation, and an unordered_map does not move its elements when it grows.
const GlyphMask& GlyphFont::renderedGlyph(char32_t c) {
    if (c < latin_.size()) {
        auto& slot = latin_[c];
        if (!slot) {
            slot = std::make_unique<GlyphMask>(render(c));
        }
        return *slot;
    }
    auto found = others_.find(c);
    if (found == others_.end()) {
        found = others_.emplace(c, render(c)).first;
    }
    return found->second;
}

const QImage& GlyphFont::marker(int code, Colour colour) {
    // One byte each for the code, red, green and blue: code 0x10 in colour (1, 2, 3) gives
    // 0x03020110. The code must stay below 256 to keep clear of the red byte.
    const uint32_t key = static_cast<uint32_t>(code) | static_cast<uint32_t>(colour.r) << 8 |
                         static_cast<uint32_t>(colour.g) << 16 |
                         static_cast<uint32_t>(colour.b) << 24;
    auto found = markers_.find(key);
    if (found == markers_.end()) {
        found =
            markers_
                .emplace(key, markerImage(code, markerHalf_, QColor(colour.r, colour.g, colour.b)))
                .first;
    }
    return found->second;
}

const GlyphFont::MarkerMasks& GlyphFont::markerMasks(int code) {
    // The remainder keeps the index inside the array whatever the code.
    auto& slot =
        markerMasks_[static_cast<std::size_t>(code - kFirstMarkerGlyph) % markerMasks_.size()];
    if (!slot) {
        // Drawn in black, with the tick of a filled marker in white.
        const QImage image = markerImage(code, markerHalf_, Qt::black);
        // The image's centre pixel is at markerHalf_ + 1 both ways, so this origin puts it at (0,
        // 0) of the masks.
        const int origin = -markerHalf_ - 1;
        slot = std::make_unique<MarkerMasks>();
        // Red tells the black parts from the white ones. Both readers give only 0 or 255, so the
        // masks are solid up to 64 pixels wide, and an unfilled marker leaves cut empty.
        slot->ink = coverageOf(image, origin, origin, [](QRgb pixel) {
            return qAlpha(pixel) != 0 && qRed(pixel) == 0 ? 255 : 0;
        });
        slot->cut = coverageOf(image, origin, origin, [](QRgb pixel) {
            return qAlpha(pixel) != 0 && qRed(pixel) != 0 ? 255 : 0;
        });
    }
    return *slot;
}

RasterTarget::RasterTarget(QImage& image, const QRect& bounds)
    : image_(image.rect()), bounds_(bounds & image.rect()) {
    // Any other format leaves pixels_ null, which valid() reports; the writing methods do not test
    // it themselves.
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        return;
    }
    // The painter writes into the same pixels; constBits() leaves the image undetached.
    pixels_ = reinterpret_cast<uint32_t*>(const_cast<uchar*>(image.constBits()));
    // The step between rows comes from the image's byte count, since rows may be padded.
    pixelsPerLine_ = image.bytesPerLine() / 4;
}

void RasterTarget::blendMask(const GlyphMask& mask, int x, int y, Colour colour) {
    const int left = x + mask.left;
    const int top = y + mask.top;
    const int x0 = std::max(left, bounds_.left());
    // QRect's right() and bottom() are the last pixels inside, so one is added to get ends that
    // are themselves left out.
    const int x1 = std::min(left + mask.width, bounds_.right() + 1);
    const int y0 = std::max(top, bounds_.top());
    const int y1 = std::min(top + mask.height, bounds_.bottom() + 1);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const uint32_t src = opaque(colour);
    if (mask.solid) {
        // Clipping becomes a mask of columns: a mask 10 wide at x = 5 with bounds from x = 8 keeps
        // columns 3 to 9.
        const uint64_t inside = columnsBetween(x0 - left, x1 - left);
        for (int row = y0; row < y1; ++row) {
            uint32_t* line = pixels_ + row * pixelsPerLine_;
            // bits & (bits - 1) drops the lowest set bit, so the loop runs once per covered pixel
            // and skips the gaps.
            for (uint64_t bits = mask.rows[row - top] & inside; bits != 0; bits &= bits - 1) {
                line[left + std::countr_zero(bits)] = src;
            }
        }
        return;
    }
    for (int row = y0; row < y1; ++row) {
        uint32_t* to = pixels_ + row * pixelsPerLine_ + x0;
        const uint8_t* cover = mask.alpha.data() + (row - top) * mask.width + (x0 - left);
        for (int n = x1 - x0; n > 0; --n, ++to, ++cover) {
            const uint32_t a = *cover;
            // Full and zero coverage need no arithmetic, and that is most of a glyph's inside and
            // surroundings.
            if (a == 255) {
                *to = src;
            } else if (a != 0) {
                *to = mix(*to, src, a);
            }
        }
    }
}

void MaskStamp::start(int left, int top) {
    // Only the rows used since the last start are cleared. In an unused stamp firstRow_ is 64 and
    // endRow_ 0, and the max turns that into an empty range.
    std::fill(ink_.begin() + firstRow_, ink_.begin() + std::max(firstRow_, endRow_), 0);
    std::fill(background_.begin() + firstRow_, background_.begin() + std::max(firstRow_, endRow_),
              0);
    left_ = left;
    top_ = top;
    anyBackground_ = false;
    firstRow_ = kSize;
    endRow_ = 0;
}

bool MaskStamp::add(const GlyphMask& mask, int x, int y, bool background) {
    if (mask.height == 0) {
        return true;
    }
    const int column = x + mask.left - left_;
    const int row = y + mask.top - top_;
    // Checked before any bit is set, so a refused mask leaves the stamp as it was. The fit also
    // means that no bit is shifted out of the row below.
    if (!mask.solid || column < 0 || column + mask.width > kSize || row < 0 ||
        row + mask.height > kSize) {
        return false;
    }
    const uint64_t* bits = mask.rows.data();
    if (background) {
        // Each pixel belongs to ink or to background but never to both: setting it in one clears
        // it in the other, which lets the later mask win.
        for (int r = row; r < row + mask.height; ++r, ++bits) {
            background_[r] |= *bits << column;
            ink_[r] &= ~(*bits << column);
        }
        anyBackground_ = true;
    } else if (anyBackground_) {
        for (int r = row; r < row + mask.height; ++r, ++bits) {
            ink_[r] |= *bits << column;
            background_[r] &= ~(*bits << column);
        }
    } else {
        // Most labels have no background pixels at all.
        for (int r = row; r < row + mask.height; ++r, ++bits) {
            ink_[r] |= *bits << column;
        }
    }
    firstRow_ = std::min(firstRow_, row);
    endRow_ = std::max(endRow_, row + mask.height);
    return true;
}

void RasterTarget::write(const MaskStamp& stamp, Colour ink, Colour background) {
    const int x0 = std::max(stamp.left_, bounds_.left());
    const int x1 = std::min(stamp.left_ + MaskStamp::kSize, bounds_.right() + 1);
    // Only the rows that add touched are visited; for an empty stamp the range is inside out and
    // the test below returns.
    const int y0 = std::max(stamp.top_ + stamp.firstRow_, bounds_.top());
    const int y1 = std::min(stamp.top_ + stamp.endRow_, bounds_.bottom() + 1);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const uint64_t inside = columnsBetween(x0 - stamp.left_, x1 - stamp.left_);
    const uint32_t inkPixel = opaque(ink);
    const uint32_t backgroundPixel = opaque(background);
    for (int row = y0; row < y1; ++row) {
        const qsizetype origin = row * pixelsPerLine_ + stamp.left_;
        const auto r = static_cast<std::size_t>(row - stamp.top_);
        // The two sets share no pixel, so it does not matter which colour is written first.
        for (uint64_t bits = stamp.ink_[r] & inside; bits != 0; bits &= bits - 1) {
            pixels_[origin + std::countr_zero(bits)] = inkPixel;
        }
        for (uint64_t bits = stamp.background_[r] & inside; bits != 0; bits &= bits - 1) {
            pixels_[origin + std::countr_zero(bits)] = backgroundPixel;
        }
    }
}

void RasterTarget::fill(const QRect& rect, Colour colour) {
    // Where the two do not meet, the result is an empty rectangle whose bottom lies above its top,
    // and the loop does not run.
    const QRect cut = rect & image_;
    const uint32_t pixel = opaque(colour);
    for (int row = cut.top(); row <= cut.bottom(); ++row) {
        std::fill_n(pixels_ + row * pixelsPerLine_ + cut.left(), cut.width(), pixel);
    }
}
