#pragma once

#include "view/canvas.h"

#include <QImage>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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
    // For glyphs without smoothing: their pixels as runs, row and column relative to the box.
    struct Span {
        int16_t row;
        int16_t column;
        int16_t length;
    };
    bool solid = false;
    std::vector<Span> spans;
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

    const GlyphMask& glyph(char32_t c);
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

// Source-over blending straight into the pixels of a 32-bit image, for painters that draw
// into such an image untransformed and unclipped.
class RasterTarget {
public:
    RasterTarget() = default;
    RasterTarget(QImage& image, const QRect& bounds);

    bool valid() const { return bits_ != nullptr; }
    void blendMask(const GlyphMask& mask, int x, int y, Colour colour);

private:
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    QRect bounds_;
};
