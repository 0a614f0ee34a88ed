// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/canvas.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;

// A node marker of that code drawn as lines around the centre of its middle pixel, at whatever
// resolution the painter has.
void PaintMarkerGlyph(QPainter& painter, QPointF centre, int half, int code, QColor colour);

// One character of a font, laid out and rendered once: its glyph index and advance, and its
// coverage as an 8-bit mask placed relative to the pen position on the baseline.
struct GlyphMask {
    quint32 index = 0;
    double advance = 0.0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    // For glyphs without smoothing and at most 64 pixels wide: each row of the box as bits,
    // bit c for column c, so that drawing one is a store per pixel.
    bool solid = false;
    std::vector<uint64_t> rows;
};

// A font at one resolution with its glyphs and node markers, kept for the whole run so that
// labels are drawn without shaping or rendering text again.
class GlyphFont {
public:
    static GlyphFont& of(const Font& font, int dpiY);

    const QRawFont& raw() const { return raw_; }
    bool markerFace() const { return markerFace_; }
    double markerWidth() const { return markerWidth_; }
    int height() const { return height_; }
    int ascent() const { return ascent_; }

    const GlyphMask& glyph(char32_t c) {
        return c < latin_.size() && latin_[c] ? *latin_[c] : renderedGlyph(c);
    }
    // The node marker of that code in that colour, premultiplied; its centre pixel is
    // (markerHalf() + 1, markerHalf() + 1).
    const QImage& marker(int code, Colour colour);
    int markerHalf() const { return markerHalf_; }
    // The same marker as two masks relative to its centre pixel: what is drawn in the text
    // colour and what is drawn in the background colour.
    struct MarkerMasks {
        GlyphMask ink;
        GlyphMask cut;
    };
    const MarkerMasks& markerMasks(int code);

private:
    GlyphFont(const Font& font, int dpiY);
    GlyphMask render(char32_t c) const;
    const GlyphMask& renderedGlyph(char32_t c);

    QRawFont raw_;
    bool markerFace_ = false;
    double markerWidth_ = 0.0;
    int height_ = 0;
    int ascent_ = 0;
    int markerHalf_ = 2;
    std::array<std::unique_ptr<GlyphMask>, 256> latin_;
    std::unordered_map<char32_t, GlyphMask> others_;
    std::unordered_map<uint32_t, QImage> markers_;
    std::array<std::unique_ptr<MarkerMasks>, kMarkerGlyphCount> markerMasks_;
};

// Solid masks in two colours, ink and background, gathered as rows of bits over a window of
// 64 by 64 pixels, so that a whole label is written in one pass over its rows. A mask covers
// what earlier masks put under it, as if each were drawn in turn.
class MaskStamp {
public:
    static constexpr int kSize = 64;

    // Empties the stamp and puts the window's top-left pixel at (left, top).
    void start(int left, int top);
    // False when a mask with pixels is not solid or leaves the window; the stamp then holds
    // only part of the text.
    bool add(const GlyphMask& mask, int x, int y, bool background);

private:
    friend class RasterTarget;
    int left_ = 0;
    int top_ = 0;
    bool anyBackground_ = false;
    int firstRow_ = kSize;
    int endRow_ = 0;
    std::array<uint64_t, kSize> ink_{};
    std::array<uint64_t, kSize> background_{};
};

// Source-over blending straight into the pixels of a 32-bit image, for painters that draw
// into such an image untransformed and unclipped.
class RasterTarget {
public:
    RasterTarget() = default;
    RasterTarget(QImage& image, const QRect& bounds);

    bool valid() const { return pixels_ != nullptr; }
    void blendMask(const GlyphMask& mask, int x, int y, Colour colour);
    void write(const MaskStamp& stamp, Colour ink, Colour background);
    // Fills the rectangle, cut to the image as the painter would, not to the bounds.
    void fill(const QRect& rect, Colour colour);

private:
    uint32_t* pixels_ = nullptr;
    qsizetype pixelsPerLine_ = 0;
    QRect image_;
    QRect bounds_;
};
