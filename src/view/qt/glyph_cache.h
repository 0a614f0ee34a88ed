#pragma once

#include "view/canvas.h"

#include <QFont>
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
};

// A font at one resolution with its glyphs and node markers, kept for the whole run so that
// labels are drawn without shaping or rendering text again.
class GlyphFont {
public:
    static GlyphFont& of(const Font& font, int dpiY);

    const QFont& qfont() const { return qfont_; }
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

private:
    GlyphFont(const Font& font, int dpiY);
    GlyphMask render(char32_t c) const;

    Font font_;
    int dpi_;
    QFont qfont_;
    QRawFont raw_;
    bool markerFace_ = false;
    double markerWidth_ = 0.0;
    int height_ = 0;
    int ascent_ = 0;
    int markerHalf_ = 2;
    std::array<std::unique_ptr<GlyphMask>, 256> latin_;
    std::unordered_map<char32_t, GlyphMask> others_;
    std::unordered_map<uint32_t, QImage> markers_;
};

// Source-over blending straight into the pixels of a 32-bit image, for painters that draw
// into such an image untransformed and unclipped.
class RasterTarget {
public:
    RasterTarget() = default;
    RasterTarget(QImage& image, const QRect& bounds);

    bool valid() const { return bits_ != nullptr; }
    void blendMask(const GlyphMask& mask, int x, int y, Colour colour);
    void blendImage(const QImage& image, int x, int y);

private:
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    QRect bounds_;
};
