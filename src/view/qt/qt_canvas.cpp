// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/qt/qt_canvas.h"

#include "view/marker_glyph.h"
#include "view/window_geometry.h"

#include <QGlyphRun>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Turns line, arc, ellipse and text calls into painter strokes or, on a suitable image, pixels
// written directly. The drawing methods first pass their bounds to noteDrawn, which clips them to
// the visible area and grows the box of what was drawn. Lines and text share the painter's one
// pen, so two flags record which of them set it last. Text is laid out by placeGlyphs into a
// shared list, which drawText then reads, so no other text may be measured in between.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kArcTolerance = 0.25;
constexpr int kMaxArcSegments = 720;
constexpr Colour kWhite{255, 255, 255};
// How far a text's stamp reaches left of and above its top-left corner, for markers and
// glyphs that overhang their cell.
constexpr int kStampMargin = 8;

QColor qtColour(Colour colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// Both corners count as inside, so a box from 0 to 10 becomes 11 pixels wide. Boxes with swapped
// corners are accepted.
QRect boxRect(const WinRect& box) {
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)).normalized();
}

// Parametric angle of the point where the ray from the centre through p meets the ellipse, in
// degrees counter-clockwise with y upward, as QPainter measures arcs.
double rayAngle(const QRectF& rect, QPoint p) {
    const double dx = p.x() - rect.center().x();
    const double dyUp = rect.center().y() - p.y();
    // Scaling by the opposite dimension gives the ellipse's parameter rather than the plain angle,
    // without dividing, so a flat box is no special case. With a box 200 wide and 100 high and p
    // 50 right of and 50 above the centre, the result is atan2(10000, 5000), about 63.4 degrees,
    // not 45.
    return std::atan2(dyUp * rect.width(), dx * rect.height()) * kDegreesPerRadian;
}

// Calls each(code point, byte) for the UTF-8 text; a broken sequence counts as its bytes.
template <typename Each> void forEachCodePoint(const std::string& text, Each each) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 1;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. Bytes
        // C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // Checked before the loop so that a sequence cut off by the end of the text never reads
        // beyond it.
        bool valid = i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Only one byte is consumed, so the bytes after a broken lead are each tried as the
            // start of a new character.
            each(static_cast<char32_t>(lead), text[i]);
            ++i;
            continue;
        }
        each(c, text[i]);
        i += static_cast<std::size_t>(length);
    }
}

// Cuts the line to the part inside the box; false when none of it is inside.
bool clipLine(QLineF& line, const QRectF& box) {
    WinPointF a{line.x1(), line.y1()};
    WinPointF b{line.x2(), line.y2()};
    if (!CutToArea(a, b, {box.left(), box.top(), box.right(), box.bottom()})) {
        return false;
    }
    line = QLineF(a.x, a.y, b.x, b.y);
    return true;
}

// std::lround without the library call: halves away from zero.
int roundToPixel(double v) {
    return static_cast<int>(v < 0.0 ? v - 0.5 : v + 0.5);
}

} // namespace

QtArc GdiArcToQt(const WinRect& box, QPoint from, QPoint to) {
    QtArc arc;
    // The size is taken from the coordinates, not from boxRect's size, which would be one pixel
    // larger each way.
    arc.rect = QRectF(boxRect(box).topLeft(),
                      QSizeF(std::abs(box.right - box.left), std::abs(box.bottom - box.top)));
    const double start = rayAngle(arc.rect, from);
    double span = std::fmod(rayAngle(arc.rect, to) - start, 360.0);
    // fmod keeps the sign, so a negative span is brought round to the counter-clockwise one: from
    // 90 to 0 degrees gives -90, then 270, stored as 4320 sixteenths. Equal rays give 0 and so the
    // full 360.
    if (span <= 0.0) {
        span += 360.0;
    }
    arc.startAngle = static_cast<int>(std::lround(start * 16.0));
    arc.spanAngle = static_cast<int>(std::lround(span * 16.0));
    return arc;
}

QtCanvas::QtCanvas(QPainter& painter, int dpiY, QRect visible)
    : painter(painter), dpi(dpiY), visible(visible),
      deviceRatio(painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0) {
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
    // Writing pixels directly bypasses the painter, so it is allowed only while the painter would
    // add no scaling, transform, clip, opacity or blending mode of its own. This is tested once,
    // here; a painter state changed later is not noticed by the raster path.
    auto* image = dynamic_cast<QImage*>(painter.device());
    if (image && image->devicePixelRatio() == 1.0 && painter.transform().isIdentity() &&
        !painter.hasClipping() && painter.opacity() == 1.0 &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver) {
        raster = RasterTarget(*image, visible);
    }
}

GlyphFont& QtCanvas::glyphFont() {
    // An unchanged selection number avoids comparing whole fonts. If the number changed but the
    // font is equal, the pointer is kept and only the number is updated.
    if (glyphs && glyphsSelection == fontSelection()) {
        return *glyphs;
    }
    if (!glyphs || !(glyphsFont == font())) {
        glyphs = &GlyphFont::of(font(), dpi);
        glyphsFont = font();
    }
    glyphsSelection = fontSelection();
    return *glyphs;
}

void QtCanvas::flushStrokes() {
    if (strokes.isEmpty()) {
        return;
    }
    if (sink != nullptr) {
        sink->stroke(strokes, strokesPen);
    } else {
        painter.drawPath(strokes);
    }
    strokes.clear();
}

bool QtCanvas::gathers() const {
    // A path of many subpaths would carry a dotted pattern on from one into the next in some
    // viewers; it stays one stroke each.
    return sink != nullptr || (strokesOnly && pen().style == PenStyle::Solid);
}

void QtCanvas::gather(const QPointF* points, int count) {
    // Bounded, so that the path stays small however long the run of one pen.
    constexpr int kMostGathered = 4096;
    if (strokes.elementCount() > kMostGathered) {
        flushStrokes();
    }
    // A stroke that starts where the last one ended goes on from there: with round caps and
    // joins the two look the same, and the path is shorter.
    constexpr double kSamePoint = 0.02;
    const QPointF end = strokes.isEmpty() ? QPointF() : strokes.currentPosition();
    if (strokes.isEmpty() || std::abs(end.x() - points[0].x()) > kSamePoint ||
        std::abs(end.y() - points[0].y()) > kSamePoint) {
        strokes.moveTo(points[0]);
    }
    for (int i = 1; i < count; ++i) {
        strokes.lineTo(points[i]);
    }
    strokesPen = pen();
    if (pen().style != PenStyle::Solid) {
        flushStrokes();
    }
}

void QtCanvas::applyLinePen() {
    if (linePenApplied && appliedPen == pen()) {
        return;
    }
    flushStrokes();
    appliedPen = pen();
    linePenApplied = true;
    textPenApplied = false;
    if (sink != nullptr) {
        // The sink takes the pen with each stroke; the painter draws none of them.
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
}

void QtCanvas::applyTextPen() {
    flushStrokes();
    if (textPenApplied && appliedTextColour == textColour()) {
        return;
    }
    painter.setPen(QPen(qtColour(textColour()), 0));
    appliedTextColour = textColour();
    textPenApplied = true;
    linePenApplied = false;
}

bool QtCanvas::noteDrawn(int left, int top, int right, int bottom) {
    // Plain integer bounds: QRect's own operators are calls into the library.
    const int margin = pen().width / 2 + 2;
    left = std::max(left - margin, visible.left());
    top = std::max(top - margin, visible.top());
    right = std::min(right + margin, visible.right());
    bottom = std::min(bottom + margin, visible.bottom());
    if (left > right || top > bottom) {
        return false;
    }
    // The first area is taken as it is; joining it with the null rectangle would wrongly pull in
    // the origin.
    if (!drawn.isNull()) {
        left = std::min(left, drawn.left());
        top = std::min(top, drawn.top());
        right = std::max(right, drawn.right());
        bottom = std::max(bottom, drawn.bottom());
    }
    drawn.setCoords(left, top, right, bottom);
    return true;
}

bool QtCanvas::noteDrawn(const QRect& area) {
    return noteDrawn(area.left(), area.top(), area.right(), area.bottom());
}

bool QtCanvas::culled(int left, int top, int right, int bottom) const {
    const int margin = pen().width / 2;
    return !cull.isNull() && (left - margin > cull.right() || right + margin < cull.left() ||
                              top - margin > cull.bottom() || bottom + margin < cull.top());
}

bool QtCanvas::mayShow(int left, int top, int right, int bottom) const {
    return left <= visible.right() && right >= visible.left() && top <= visible.bottom() &&
           bottom >= visible.top() && !culled(left, top, right, bottom);
}

void QtCanvas::drawLine(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int right = std::max(x1, x2);
    const int bottom = std::max(y1, y2);
    if (culled(left, top, right, bottom)) {
        return;
    }
    const int margin = pen().width / 2 + 2;
    if (left >= visible.left() - margin && right <= visible.right() + margin &&
        top >= visible.top() - margin && bottom <= visible.bottom() + margin) {
        noteDrawn(left, top, right, bottom);
        applyLinePen();
        if (gathers()) {
            const QPointF ends[] = {QPointF(x1, y1), QPointF(x2, y2)};
            gather(ends, 2);
        } else {
            painter.drawLine(x1, y1, x2, y2);
        }
        return;
    }
    // Long lines, such as the grid's and those to nodes far outside, are cut to the view; most
    // of a large layout lies wholly to one side of it, which its box tells without the cut.
    const QRectF box(visible.adjusted(-margin, -margin, margin, margin));
    if (left > box.right() || right < box.left() || top > box.bottom() || bottom < box.top()) {
        return;
    }
    QLineF line(x1, y1, x2, y2);
    if (!clipLine(line, box)) {
        return;
    }
    const QRect cut = QRectF(line.p1(), line.p2()).normalized().toAlignedRect();
    noteDrawn(cut);
    // A thin solid line along an axis is a span of pixels, which fills far faster; on a screen
    // of finer pixels the span would be wider than the line.
    if (pen().width <= 1 && pen().style == PenStyle::Solid && (x1 == x2 || y1 == y2) &&
        !strokesOnly && deviceRatio == 1.0) {
        const QRect span = x1 == x2 ? QRect(x1, cut.top(), 1, cut.height())
                                    : QRect(cut.left(), y1, cut.width(), 1);
        if (raster.valid()) {
            raster.fill(span, pen().colour);
        } else {
            painter.fillRect(span, qtColour(pen().colour));
        }
        return;
    }
    applyLinePen();
    if (gathers()) {
        const QPointF ends[] = {line.p1(), line.p2()};
        gather(ends, 2);
    } else {
        painter.drawLine(line);
    }
}

void QtCanvas::drawArc(const WinRect& box, int x1, int y1, int x2, int y2) {
    const QRect area = boxRect(box);
    if (culled(area.left(), area.top(), area.right(), area.bottom()) || !noteDrawn(area)) {
        return;
    }
    applyLinePen();
    const QtArc arc = GdiArcToQt(box, QPoint(x1, y1), QPoint(x2, y2));
    // A polyline whose chords stay within a quarter pixel of the ellipse is drawn far faster
    // than a curved path and looks the same.
    const double rx = arc.rect.width() / 2.0;
    const double ry = arc.rect.height() / 2.0;
    const double radius = std::max(rx, ry);
    if (radius < 1.0) {
        flushStrokes();
        if (sink != nullptr) {
            QPainterPath path;
            path.arcMoveTo(arc.rect, arc.startAngle / 16.0);
            path.arcTo(arc.rect, arc.startAngle / 16.0, arc.spanAngle / 16.0);
            sink->stroke(path, pen());
            return;
        }
        painter.drawArc(arc.rect, arc.startAngle, arc.spanAngle);
        return;
    }
    // Pieces of one kind share their radius, so the last step is usually the one needed.
    if (radius != stepRadius) {
        stepRadius = radius;
        step = 2.0 * std::acos(std::max(-1.0, 1.0 - kArcTolerance / radius));
    }
    const double start = arc.startAngle / 16.0 / kDegreesPerRadian;
    const double span = arc.spanAngle / 16.0 / kDegreesPerRadian;
    const int segments = std::clamp(static_cast<int>(std::ceil(span / step)), 1, kMaxArcSegments);
    const QPointF centre = arc.rect.center();
    arcPoints.resize(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const double t = start + span * i / segments;
        arcPoints[i] = QPointF(centre.x() + rx * std::cos(t), centre.y() - ry * std::sin(t));
    }
    if (gathers()) {
        gather(arcPoints.data(), segments + 1);
    } else {
        painter.drawPolyline(arcPoints.data(), segments + 1);
    }
}

void QtCanvas::drawEllipse(const WinRect& box) {
    const QRect area = boxRect(box);
    if (culled(area.left(), area.top(), area.right(), area.bottom()) || !noteDrawn(area)) {
        return;
    }
    applyLinePen();
    flushStrokes();
    if (sink != nullptr) {
        QPainterPath path;
        path.addEllipse(QRectF(boxRect(box)));
        sink->stroke(path, pen());
        return;
    }
    painter.drawEllipse(boxRect(box));
}

double QtCanvas::placeGlyphs(GlyphFont& glyphs, const std::string& text) {
    // A text has at most one character per byte.
    placed.resize(text.size());
    std::size_t count = 0;
    double width = 0.0;
    forEachCodePoint(text, [&](char32_t c, char byte) {
        if (glyphs.markerFace() && IsMarkerGlyph(byte)) {
            placed[count++] = {nullptr, static_cast<unsigned char>(byte), width, c};
            width += glyphs.markerWidth();
            return;
        }
        const GlyphMask& glyph = glyphs.glyph(c);
        placed[count++] = {&glyph, 0, width, c};
        width += glyph.advance;
    });
    placed.resize(count);
    return width;
}

void QtCanvas::flushGlyphs(const GlyphFont& glyphs) {
    if (glyphIndexes.isEmpty()) {
        return;
    }
    QGlyphRun run;
    run.setRawFont(glyphs.raw());
    run.setGlyphIndexes(glyphIndexes);
    run.setPositions(glyphPositions);
    if (sink != nullptr) {
        sink->fillGlyphs(run, glyphCharacters, textColour());
    } else {
        painter.drawGlyphRun(QPointF(), run);
    }
    glyphIndexes.clear();
    glyphPositions.clear();
    glyphCharacters.clear();
}

template <typename Each> void QtCanvas::forEachMask(GlyphFont& glyphs, int x, int y, Each each) {
    const int baseline = y + glyphs.ascent();
    const int cy = y + glyphs.height() / 2;
    for (const PlacedGlyph& p : placed) {
        if (p.glyph) {
            each(*p.glyph, roundToPixel(x + p.left), baseline, false);
            continue;
        }
        // floor, unlike a plain cast, rounds the same way on both sides of zero, so a marker does
        // not shift when scrolled past the edge.
        const int cx = static_cast<int>(std::floor(x + p.left + glyphs.markerWidth() / 2.0));
        const GlyphFont::MarkerMasks& masks = glyphs.markerMasks(p.marker);
        each(masks.ink, cx, cy, false);
        // The cut must follow the ink, as it paints background over it.
        each(masks.cut, cx, cy, true);
    }
}

void QtCanvas::drawText(int x, int y, const std::string& text) {
    flushStrokes();
    GlyphFont& glyphs = glyphFont();
    const int width = static_cast<int>(std::ceil(placeGlyphs(glyphs, text)));
    if (culled(x, y, x + width, y + glyphs.height()) ||
        !noteDrawn(QRect(x, y, width, glyphs.height()))) {
        return;
    }
    if (raster.valid() && sink == nullptr) {
        // A text that fits the stamp is written in one pass; any other glyph by glyph.
        stamp.start(x - kStampMargin, y - kStampMargin);
        bool fits = true;
        forEachMask(glyphs, x, y, [&](const GlyphMask& mask, int mx, int my, bool cut) {
            fits = fits && stamp.add(mask, mx, my, cut);
        });
        if (fits) {
            raster.write(stamp, textColour(), kWhite);
            return;
        }
        forEachMask(glyphs, x, y, [&](const GlyphMask& mask, int mx, int my, bool cut) {
            raster.blendMask(mask, mx, my, cut ? kWhite : textColour());
        });
        return;
    }
    applyTextPen();
    const int baseline = y + glyphs.ascent();
    const int cy = y + glyphs.height() / 2;
    const int half = glyphs.markerHalf();
    for (const PlacedGlyph& p : placed) {
        if (p.glyph) {
            glyphIndexes.push_back(p.glyph->index);
            glyphPositions.push_back(QPointF(x + p.left, baseline));
            glyphCharacters.push_back(p.character);
            continue;
        }
        flushGlyphs(glyphs);
        const int cx = static_cast<int>(std::floor(x + p.left + glyphs.markerWidth() / 2.0));
        if (deviceRatio != 1.0) {
            // Drawn at the screen's own resolution rather than as an enlarged picture.
            PaintMarkerGlyph(painter, QPointF(cx + 0.5, cy + 0.5), half, p.marker,
                             qtColour(textColour()));
            textPenApplied = false;
            linePenApplied = false;
            continue;
        }
        painter.drawImage(QPoint(cx - half - 1, cy - half - 1),
                          glyphs.marker(p.marker, textColour()));
    }
    flushGlyphs(glyphs);
}

TextExtent QtCanvas::textExtent(const std::string& text) {
    GlyphFont& glyphs = glyphFont();
    // The same layout as in drawText, so the measured width matches the drawn one. An empty text
    // has width 0 but the full height.
    return {static_cast<int>(std::ceil(placeGlyphs(glyphs, text))), glyphs.height()};
}
