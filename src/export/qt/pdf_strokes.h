// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/qt/qt_canvas.h"

#include <QPainterPath>
#include <cstdint>
#include <vector>

class QPainter;

// The strokes and texts of a PDF part, drawn through the painter of the PDF writer, which
// deflates every byte of the page. A small plan of a large layout holds far more strokes than
// the page has pixels, so each stroke is first brought to the part's pixel grid, where its
// numbers are short: its points rounded to whole pixels, the points that lie within a fraction
// of a pixel of the line through their neighbours left out, and a hairline whose pixels the
// same pen has already inked since it was last changed left out altogether. What comes out
// differs from the drawing by less than a pixel of the part.
class PdfStrokes : public VectorSink {
public:
    explicit PdfStrokes(QPainter& painter) : painter_(painter) {}

    void stroke(const QPainterPath& path, const Pen& pen) override;
    void fillGlyphs(const QGlyphRun& run, Colour colour) override;

    // The next part, of that many pixels, starts with nothing inked.
    void startPart(int width, int height);

private:
    struct Point {
        int x;
        int y;
        friend bool operator==(const Point&, const Point&) = default;
    };
    // Adds one polyline in grid points to path_.
    void addPolyline(const std::vector<Point>& points);
    // Whether the hairline from a to b passes only pixels that the pen has inked; if not, its
    // pixels are inked from then on.
    bool inked(Point a, Point b);
    bool inkedAt(int x, int y) const;
    void ink(int x, int y);
    void clearInk();
    template <typename Each> static void forPixels(Point a, Point b, Each each);
    void applyPen(const Pen& pen);

    QPainter& painter_;
    bool penApplied_ = false;
    Pen pen_;
    // The pixels that the pen has inked since it was applied: those that hold its stamp.
    std::vector<uint8_t> ink_;
    uint8_t stamp_ = 1;
    int width_ = 0;
    int height_ = 0;
    std::vector<Point> points_;
    std::vector<Point> kept_;
    QPainterPath path_;
};
