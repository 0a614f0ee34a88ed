// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/canvas.h"
#include "view/qt/glyph_cache.h"

#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <string>
#include <string_view>
#include <vector>

class QGlyphRun;
class QPainter;

// Takes a vector drawing's strokes and texts instead of the painter, in the canvas's pixels:
// a writer that formats them itself rather than through a paint engine.
class VectorSink {
public:
    virtual ~VectorSink() = default;
    // Solid strokes may come many subpaths to a path; each dotted one comes alone.
    virtual void stroke(const QPainterPath& path, const Pen& pen) = 0;
    // characters holds each glyph's character, for a writer that keeps texts as text.
    virtual void fillGlyphs(const QGlyphRun& run, std::u32string_view characters,
                            Colour colour) = 0;
};

// An arc as QPainter::drawArc takes it: angles in sixteenths of a degree, counter-clockwise
// from 3 o'clock.
struct QtArc {
    QRectF rect;
    int startAngle = 0;
    int spanAngle = 0;
};

// The arc that the display-context convention asks for (the ellipse in box, counter-clockwise
// on the screen from the ray through `from` to the ray through `to`, y downward, equal rays
// meaning the whole ellipse) in QPainter's terms.
QtArc GdiArcToQt(const WinRect& box, QPoint from, QPoint to);

// Draws through a QPainter whose coordinates are the device's pixels. Primitives that lie
// wholly outside `visible` are skipped, and the box around everything drawn is kept so that
// a widget can update only that part. On a plain 32-bit image, labels are blended into the
// pixels straight from the glyph cache.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPainter& painter, int dpiY, QRect visible);
    ~QtCanvas() override { flushStrokes(); }
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) override;
    void drawEllipse(const WinRect& box) override;
    void drawText(int x, int y, const std::string& text) override;
    TextExtent textExtent(const std::string& text) override;
    int dpiY() const override { return dpi; }
    bool mayShow(int left, int top, int right, int bottom) const override;

    QRect drawnArea() const { return drawn; }

    // Leaves out every primitive that cannot touch the area's pixels; the others are drawn
    // exactly as without it, so that the area comes out as a drawing of everything would.
    void cullTo(QRect area) {
        cull = area.adjusted(-kCullMargin, -kCullMargin, kCullMargin, kCullMargin);
    }

    // Thin lines along an axis are filled as spans of device pixels unless they are to stay
    // strokes, as a drawing program or a PDF viewer at any zoom needs them.
    // Solid strokes that follow each other in one pen are then also gathered into one path,
    // since a PDF or SVG writer pays for every call far more than for a point.
    void keepStrokes() { strokesOnly = true; }
    // Draws the strokes gathered so far; before the painter's device or state changes.
    void flushStrokes();
    // Strokes and texts go to sink, which must outlive the canvas, and not to the painter.
    void drawInto(VectorSink& sink) {
        keepStrokes();
        this->sink = &sink;
    }

private:
    GlyphFont& glyphFont();
    // Lays the text out into `placed` from pen position 0; returns its width.
    double placeGlyphs(GlyphFont& glyphs, const std::string& text);
    // Calls each(mask, x, y, cut) for the masks of the placed text at (x, y), node markers as
    // their ink and their cut in the background colour.
    template <typename Each> void forEachMask(GlyphFont& glyphs, int x, int y, Each each);
    void flushGlyphs(const GlyphFont& glyphs);
    void applyLinePen();
    void applyTextPen();
    // Whether strokes in the line pen are gathered into one path, and adding one to it.
    bool gathers() const;
    void gather(const QPointF* points, int count);
    // Notes the box, corners included, as drawn; false when none of it can be seen.
    bool noteDrawn(int left, int top, int right, int bottom);
    bool noteDrawn(const QRect& area);
    bool culled(int left, int top, int right, int bottom) const;

    QPainter& painter;
    int dpi;
    QRect visible;
    qreal deviceRatio;
    QRect drawn;
    // Wider than any pen, marker or label spills beyond the box it is noted with.
    static constexpr int kCullMargin = 16;
    QRect cull;
    RasterTarget raster;
    GlyphFont* glyphs = nullptr;
    Font glyphsFont;
    unsigned glyphsSelection = 0;
    std::vector<QPointF> arcPoints;
    double stepRadius = 0.0;
    double step = 0.0;
    // A character of the text being drawn at its pen position; glyph is null for a node marker.
    struct PlacedGlyph {
        const GlyphMask* glyph;
        int marker;
        double left;
        char32_t character;
    };
    std::vector<PlacedGlyph> placed;
    MaskStamp stamp;
    QList<quint32> glyphIndexes;
    QList<QPointF> glyphPositions;
    std::u32string glyphCharacters;
    Pen appliedPen;
    Colour appliedTextColour;
    bool linePenApplied = false;
    bool textPenApplied = false;
    bool strokesOnly = false;
    QPainterPath strokes;
    Pen strokesPen;
    VectorSink* sink = nullptr;
};
