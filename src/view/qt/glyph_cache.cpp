#include "view/qt/glyph_cache.h"

#include "view/marker_glyph.h"
#include "view/qt/qt_canvas.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

constexpr int kMaskMargin = 2;

QImage markerImage(int code, int half, QColor colour) {
    const MarkerShape shape = MarkerGlyphShape(code);
    const int side = 2 * half + 3;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const double c = half + 1.5;
    const QRectF square(c - half, c - half, 2.0 * half, 2.0 * half);
    const QPointF tickEnd(c + std::round(shape.tickX / shape.half * half),
                          c + std::round(shape.tickY / shape.half * half));
    if (shape.filled) {
        painter.fillRect(square.adjusted(-0.5, -0.5, 0.5, 0.5), colour);
        painter.setPen(QPen(Qt::white, 0));
    } else {
        painter.setPen(QPen(colour, 0));
        painter.drawRect(square);
    }
    painter.drawLine(QPointF(c, c), tickEnd);
    return image;
}

inline uint32_t mix(uint32_t dst, uint32_t src, uint32_t a) {
    // Per channel (src * a + dst * (255 - a)) / 255, two channels at a time.
    const uint32_t inv = 255 - a;
    uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * inv;
    uint32_t ag = ((src >> 8) & 0xFF00FF) * a + ((dst >> 8) & 0xFF00FF) * inv;
    rb = (rb + ((rb >> 8) & 0xFF00FF) + 0x800080) >> 8 & 0xFF00FF;
    ag = (ag + ((ag >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
    return rb | ag;
}

// The coverage that `cover` reads from each pixel of the image, cut to its inked box; the
// image's top-left pixel lies at (left, top) of the mask's frame. Masks of full or no
// coverage only are also kept as runs.
template <typename Cover>
GlyphMask coverageOf(const QImage& image, int left, int top, Cover cover) {
    GlyphMask mask;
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
    mask.solid = std::all_of(mask.alpha.begin(), mask.alpha.end(),
                             [](uint8_t a) { return a == 0 || a == 255; });
    if (!mask.solid) {
        return mask;
    }
    for (int row = 0; row < mask.height; ++row) {
        const uint8_t* covered = mask.alpha.data() + row * mask.width;
        for (int col = 0; col < mask.width;) {
            if (covered[col] == 0) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < mask.width && covered[col] != 0) {
                ++col;
            }
            mask.spans.push_back({static_cast<int16_t>(row), static_cast<int16_t>(start),
                                  static_cast<int16_t>(col - start)});
        }
    }
    return mask;
}

} // namespace

GlyphFont& GlyphFont::of(const Font& font, int dpiY) {
    // Never destroyed, so that no font is released after the application object is gone.
    static auto* fonts = new std::map<std::pair<int, std::string>, std::unique_ptr<GlyphFont>>;
    const std::string key =
        font.face + "/" + std::to_string(font.points) + "/" + std::to_string(font.weight);
    auto& entry = (*fonts)[{dpiY, key}];
    if (!entry) {
        entry.reset(new GlyphFont(font, dpiY));
    }
    return *entry;
}

GlyphFont::GlyphFont(const Font& font, int dpiY)
    : raw_(QRawFont::fromFont(QtCanvas::qtFont(font, dpiY))),
      markerFace_(font.face == kMarkerFace) {
    height_ = static_cast<int>(std::ceil(raw_.ascent() + raw_.descent()));
    ascent_ = static_cast<int>(std::lround(raw_.ascent()));
    markerWidth_ = glyph(U'@').advance;
    markerHalf_ = std::max(
        2, static_cast<int>(std::lround(MarkerGlyphShape(kFirstMarkerGlyph).half *
                                        std::min(markerWidth_, static_cast<double>(height_)))));
}

GlyphMask GlyphFont::render(char32_t c) const {
    GlyphMask mask;
    const QList<quint32> indexes = raw_.glyphIndexesForString(QString::fromUcs4(&c, 1));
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
    run.setPositions({QPointF(kMaskMargin, kMaskMargin + ascent_)});
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(), run);
    painter.end();
    const GlyphMask shape = coverageOf(image, -kMaskMargin, -kMaskMargin - ascent_,
                                       [](QRgb pixel) { return qAlpha(pixel); });
    mask.left = shape.left;
    mask.top = shape.top;
    mask.width = shape.width;
    mask.height = shape.height;
    mask.alpha = shape.alpha;
    mask.solid = shape.solid;
    mask.spans = shape.spans;
    return mask;
}

const GlyphMask& GlyphFont::glyph(char32_t c) {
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
    auto& slot =
        markerMasks_[static_cast<std::size_t>(code - kFirstMarkerGlyph) % markerMasks_.size()];
    if (!slot) {
        // Drawn in black, with the tick of a filled marker in white.
        const QImage image = markerImage(code, markerHalf_, Qt::black);
        const int origin = -markerHalf_ - 1;
        slot = std::make_unique<MarkerMasks>();
        slot->ink = coverageOf(image, origin, origin, [](QRgb pixel) {
            return qAlpha(pixel) != 0 && qRed(pixel) == 0 ? 255 : 0;
        });
        slot->cut = coverageOf(image, origin, origin, [](QRgb pixel) {
            return qAlpha(pixel) != 0 && qRed(pixel) != 0 ? 255 : 0;
        });
    }
    return *slot;
}

RasterTarget::RasterTarget(QImage& image, const QRect& bounds) : bounds_(bounds & image.rect()) {
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        return;
    }
    // The painter writes into the same pixels; constBits() leaves the image undetached.
    bits_ = const_cast<uchar*>(image.constBits());
    stride_ = image.bytesPerLine();
}

void RasterTarget::blendMask(const GlyphMask& mask, int x, int y, Colour colour) {
    const int x0 = std::max(x + mask.left, bounds_.left());
    const int x1 = std::min(x + mask.left + mask.width, bounds_.right() + 1);
    const int y0 = std::max(y + mask.top, bounds_.top());
    const int y1 = std::min(y + mask.top + mask.height, bounds_.bottom() + 1);
    const uint32_t src = 0xFF000000u | static_cast<uint32_t>(colour.r) << 16 |
                         static_cast<uint32_t>(colour.g) << 8 | colour.b;
    if (mask.solid) {
        for (const GlyphMask::Span& span : mask.spans) {
            const int row = y + mask.top + span.row;
            const int from = std::max(x + mask.left + span.column, x0);
            const int to = std::min(x + mask.left + span.column + span.length, x1);
            if (row >= y0 && row < y1 && from < to) {
                std::fill_n(reinterpret_cast<uint32_t*>(bits_ + row * stride_) + from, to - from,
                            src);
            }
        }
        return;
    }
    for (int row = y0; row < y1; ++row) {
        auto* to = reinterpret_cast<uint32_t*>(bits_ + row * stride_) + x0;
        const uint8_t* cover =
            mask.alpha.data() + (row - y - mask.top) * mask.width + (x0 - x - mask.left);
        for (int n = x1 - x0; n > 0; --n, ++to, ++cover) {
            const uint32_t a = *cover;
            if (a == 255) {
                *to = src;
            } else if (a != 0) {
                *to = mix(*to, src, a);
            }
        }
    }
}
