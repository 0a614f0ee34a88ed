#pragma once

#include "view/canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <vector>

class QPainter;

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
// a widget can update only that part.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPainter& painter, int dpiY, QRect visible);

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) override;
    void drawEllipse(const WinRect& box) override;
    void drawText(int x, int y, const std::string& text) override;
    TextExtent textExtent(const std::string& text) override;
    int dpiY() const override { return dpi; }

    QRect drawnArea() const { return drawn; }

    // The Qt font for a face at a size in points on a device of dpiY pixels per inch.
    static QFont qtFont(const Font& font, int dpiY);

private:
    struct FontEntry {
        Font font;
        QFont qfont;
        QFontMetricsF metrics;
        double markerWidth;
        int height;
        int ascent;
    };

    const FontEntry& currentFontEntry();
    void applyLinePen();
    void applyTextPen();
    bool noteDrawn(QRect area);
    void drawMarker(double left, double top, double width, double height, int code);

    QPainter& painter;
    int dpi;
    QRect visible;
    QRect drawn;
    std::vector<FontEntry> fonts;
    Pen appliedPen;
    Colour appliedTextColour;
    bool linePenApplied = false;
    bool textPenApplied = false;
};
