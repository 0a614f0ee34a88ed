// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/qt/qt_canvas.h"

#include <QPainterPath>
#include <QRect>
#include <cstdint>
#include <vector>

// The strokes and texts of a PDF part on their way to the document, which deflates every byte
// of the page. A small plan of a large layout holds far more strokes than
// the page has pixels, so each stroke is first brought to the part's pixel grid, where its
// numbers are short: its points rounded to whole pixels, the points that lie within a fraction
// of a pixel of the line through their neighbours left out, and a solid hairline left out
// altogether where every pixel it passes shows its own pen's ink on top already. What comes
// out differs from the drawing by less than a pixel of the part.
class PdfStrokes : public VectorSink {
public:
    explicit PdfStrokes(VectorSink& out) : out_(out) {}

    void stroke(const QPainterPath& path, const Pen& pen) override;
    void fillGlyphs(const QGlyphRun& run, std::u32string_view characters, Colour colour) override;

    // The next part, its box on the page at dpi. One over the same pixels as the last one on
    // the page lies over its ink; any other starts with nothing inked.
    void startPart(const QRect& box, int dpi);
    void newPage();

private:
    struct Point {
        int x;
        int y;
        friend bool operator==(const Point&, const Point&) = default;
    };
    // Adds one polyline in grid points to path_.
    void addPolyline(const std::vector<Point>& points);
    // Whether every pixel that the hairline from a to b passes shows the pen's ink on top;
    // if not, they are noted as the pen's from then on.
    bool onTop(Point a, Point b);
    uint16_t* owner(int x, int y);
    // The pixels of the area as covered by ink of no known pen.
    void coverArea(const QRectF& area);
    void forgetInk();
    template <typename Each> void forPixels(Point a, Point b, Each each);
    void applyPen(const Pen& pen);

    VectorSink& out_;
    bool penApplied_ = false;
    Pen pen_;
    // For each pixel of the part, the pen whose ink lies on top there: the epoch in the upper
    // byte and the pen's place in pens_ plus one in the lower, 0 for ink of no known pen.
    // Marks of an earlier epoch count as no ink.
    std::vector<uint16_t> owners_;
    std::vector<Pen> pens_;
    uint16_t epoch_ = 1;
    uint16_t penMark_ = 0;
    QRect box_;
    int dpi_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Point> points_;
    std::vector<Point> kept_;
    QPainterPath path_;
};
