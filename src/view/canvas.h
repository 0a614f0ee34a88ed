// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/win_rect.h"

#include <cstdint>
#include <string>

struct Colour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
};

enum class PenStyle : uint8_t { Solid, Dotted };

// Width 0 is the thinnest line the device can draw, one pixel on screen.
struct Pen {
    Colour colour;
    int width = 0;
    PenStyle style = PenStyle::Solid;

    friend bool operator==(const Pen&, const Pen&) = default;
};

// A face asked for by name at a size in points; the canvas sizes it for its own device.
struct Font {
    std::string face;
    double points = 0.0;
    int weight = 400;

    friend bool operator==(const Font&, const Font&) = default;
};

// In the marker face, codes 112..119 are the node markers for the headings 0, 45, .. 315
// degrees and 120..127 the same markers of nodes with a fixed height; all other codes are
// ordinary characters.
inline constexpr char kMarkerFace[] = "FERROVEL";
constexpr int kFirstMarkerGlyph = 112;
constexpr int kMarkerGlyphCount = 16;

inline bool IsMarkerGlyph(char c) {
    const int code = static_cast<unsigned char>(c);
    return code >= kFirstMarkerGlyph && code < kFirstMarkerGlyph + kMarkerGlyphCount;
}

struct TextExtent {
    int width = 0;
    int height = 0;
};

// A drawing surface in device pixels, x to the right and y downward. Pen, font and text
// colour are selected into it and stay until the next selection, as on a display context.
class Canvas {
public:
    virtual ~Canvas() = default;

    void setPen(const Pen& pen) { currentPen = pen; }
    const Pen& pen() const { return currentPen; }
    void setFont(const Font& font) {
        currentFont = font;
        ++fontSelections;
    }
    const Font& font() const { return currentFont; }
    // Grows with every selection, so that a canvas can tell cheaply that the font is unchanged.
    unsigned fontSelection() const { return fontSelections; }
    void setTextColour(Colour colour) { currentTextColour = colour; }
    Colour textColour() const { return currentTextColour; }

    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    // The arc of the ellipse inscribed in box, counter-clockwise as seen from the ray towards
    // (x1, y1) to the ray towards (x2, y2); equal rays give the whole ellipse.
    virtual void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) = 0;
    // Hollow: the inside is left as it was.
    virtual void drawEllipse(const WinRect& box) = 0;
    // (x, y) is the top-left corner of the text; the background stays as it was.
    virtual void drawText(int x, int y, const std::string& text) = 0;
    virtual TextExtent textExtent(const std::string& text) = 0;
    // Pixels per logical inch vertically, the resolution fonts are sized for.
    virtual int dpiY() const = 0;
    // False when nothing drawn within the box could be seen, so that a caller may skip
    // preparing it.
    virtual bool mayShow(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) const {
        return true;
    }

private:
    Pen currentPen;
    Font currentFont;
    unsigned fontSelections = 0;
    Colour currentTextColour;
};
