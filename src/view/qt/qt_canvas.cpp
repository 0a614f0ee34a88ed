#include "view/qt/qt_canvas.h"

#include "view/marker_glyph.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

QColor qtColour(Colour colour) {
    return QColor(colour.r, colour.g, colour.b);
}

QRect boxRect(const WinRect& box) {
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)).normalized();
}

// Parametric angle of the point where the ray from the centre through p meets the ellipse, in
// degrees counter-clockwise with y upward, as QPainter measures arcs.
double rayAngle(const QRectF& rect, QPoint p) {
    const double dx = p.x() - rect.center().x();
    const double dyUp = rect.center().y() - p.y();
    return std::atan2(dyUp * rect.width(), dx * rect.height()) * kDegreesPerRadian;
}

} // namespace

QtArc GdiArcToQt(const WinRect& box, QPoint from, QPoint to) {
    QtArc arc;
    arc.rect = QRectF(boxRect(box).topLeft(),
                      QSizeF(std::abs(box.right - box.left), std::abs(box.bottom - box.top)));
    const double start = rayAngle(arc.rect, from);
    double span = std::fmod(rayAngle(arc.rect, to) - start, 360.0);
    if (span <= 0.0) {
        span += 360.0;
    }
    arc.startAngle = static_cast<int>(std::lround(start * 16.0));
    arc.spanAngle = static_cast<int>(std::lround(span * 16.0));
    return arc;
}

QtCanvas::QtCanvas(QPainter& painter, int dpiY, QRect visible)
    : painter(painter), dpi(dpiY), visible(visible) {
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
}

QFont QtCanvas::qtFont(const Font& font, int dpiY) {
    QFont qfont(font.face == kMarkerFace ? QStringLiteral("sans-serif")
                                         : QString::fromStdString(font.face));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * dpiY / 72.0))));
    qfont.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    return qfont;
}

const QtCanvas::FontEntry& QtCanvas::currentFontEntry() {
    for (const FontEntry& entry : fonts) {
        if (entry.font == font()) {
            return entry;
        }
    }
    QFont qfont = qtFont(font(), dpi);
    QFontMetricsF metrics(qfont, painter.device());
    fonts.push_back({font(), qfont, metrics, metrics.horizontalAdvance(QLatin1Char('@')),
                     static_cast<int>(std::ceil(metrics.height())),
                     static_cast<int>(std::lround(metrics.ascent()))});
    return fonts.back();
}

void QtCanvas::applyLinePen() {
    if (linePenApplied && appliedPen == pen()) {
        return;
    }
    QPen qpen(qtColour(pen().colour));
    qpen.setWidth(pen().width);
    if (pen().style == PenStyle::Dotted) {
        qpen.setStyle(Qt::DotLine);
        qpen.setCapStyle(Qt::FlatCap);
    } else {
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    painter.setPen(qpen);
    appliedPen = pen();
    linePenApplied = true;
    textPenApplied = false;
}

void QtCanvas::applyTextPen() {
    if (textPenApplied && appliedTextColour == textColour()) {
        return;
    }
    painter.setPen(QPen(qtColour(textColour()), 0));
    appliedTextColour = textColour();
    textPenApplied = true;
    linePenApplied = false;
}

bool QtCanvas::noteDrawn(QRect area) {
    const int margin = pen().width / 2 + 2;
    area.adjust(-margin, -margin, margin, margin);
    if (!area.intersects(visible)) {
        return false;
    }
    drawn |= area & visible;
    return true;
}

void QtCanvas::drawLine(int x1, int y1, int x2, int y2) {
    if (!noteDrawn(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized())) {
        return;
    }
    applyLinePen();
    painter.drawLine(x1, y1, x2, y2);
}

void QtCanvas::drawArc(const WinRect& box, int x1, int y1, int x2, int y2) {
    if (!noteDrawn(boxRect(box))) {
        return;
    }
    applyLinePen();
    const QtArc arc = GdiArcToQt(box, QPoint(x1, y1), QPoint(x2, y2));
    painter.drawArc(arc.rect, arc.startAngle, arc.spanAngle);
}

void QtCanvas::drawEllipse(const WinRect& box) {
    if (!noteDrawn(boxRect(box))) {
        return;
    }
    applyLinePen();
    painter.drawEllipse(boxRect(box));
}

void QtCanvas::drawMarker(double left, double top, double width, double height, int code) {
    const MarkerShape shape = MarkerGlyphShape(code);
    const double cx = std::floor(left + width / 2.0) + 0.5;
    const double cy = std::floor(top + height / 2.0) + 0.5;
    const double half = std::max(2.0, std::round(shape.half * std::min(width, height)));
    const QRectF square(cx - half, cy - half, 2.0 * half, 2.0 * half);
    const QPointF tickEnd(cx + std::round(shape.tickX / shape.half * half),
                          cy + std::round(shape.tickY / shape.half * half));
    if (shape.filled) {
        painter.fillRect(square.adjusted(-0.5, -0.5, 0.5, 0.5), qtColour(textColour()));
        painter.setPen(QPen(Qt::white, 0));
        painter.drawLine(QPointF(cx, cy), tickEnd);
        painter.setPen(QPen(qtColour(textColour()), 0));
    } else {
        painter.drawRect(square);
        painter.drawLine(QPointF(cx, cy), tickEnd);
    }
}

void QtCanvas::drawText(int x, int y, const std::string& text) {
    const FontEntry& entry = currentFontEntry();
    const TextExtent extent = textExtent(text);
    if (!noteDrawn(QRect(x, y, extent.width, extent.height))) {
        return;
    }
    applyTextPen();
    painter.setFont(entry.qfont);
    const bool markerFace = entry.font.face == kMarkerFace;
    double left = x;
    std::size_t runStart = 0;
    auto flushRun = [&](std::size_t end) {
        if (end > runStart) {
            const QString run =
                QString::fromUtf8(text.data() + runStart, static_cast<qsizetype>(end - runStart));
            painter.drawText(QPointF(left, y + entry.ascent), run);
            left += entry.metrics.horizontalAdvance(run);
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (markerFace && IsMarkerGlyph(text[i])) {
            flushRun(i);
            drawMarker(left, y, entry.markerWidth, entry.height,
                       static_cast<unsigned char>(text[i]));
            left += entry.markerWidth;
            runStart = i + 1;
        }
    }
    flushRun(text.size());
}

TextExtent QtCanvas::textExtent(const std::string& text) {
    const FontEntry& entry = currentFontEntry();
    const bool markerFace = entry.font.face == kMarkerFace;
    double width = 0.0;
    std::size_t runStart = 0;
    auto addRun = [&](std::size_t end) {
        if (end > runStart) {
            width += entry.metrics.horizontalAdvance(
                QString::fromUtf8(text.data() + runStart, static_cast<qsizetype>(end - runStart)));
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (markerFace && IsMarkerGlyph(text[i])) {
            addRun(i);
            width += entry.markerWidth;
            runStart = i + 1;
        }
    }
    addRun(text.size());
    return {static_cast<int>(std::ceil(width)), entry.height};
}
