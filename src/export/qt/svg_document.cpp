// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/svg_document.h"

#include <QGlyphRun>
#include <QRawFont>
#include <algorithm>
#include <charconv>
#include <utility>

namespace {

// Turns strokes and glyph runs into SVG text and hands every finished piece straight to the sink,
// so only one element is held at a time. The constructor writes the root, title and paper, and
// finish closes the root; groups and parts go between the two, and the caller ends them in the
// reverse of the order they were begun. A drawn element is put together in element_ by stroke or
// fillGlyphs, and writePath adds its coordinates, ends it and sends it.
QByteArray number(double value) {
    return QByteArray::number(value, 'g', 10);
}

// Hundredths of a pixel, more than any viewer shows, without trailing zeros.
void appendCoordinate(QByteArray& out, double value) {
    char text[32];
    // Unlike printf, to_chars ignores the locale, so the separator is a point everywhere. A value
    // too long for the buffer is written as 0.
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    if (error != std::errc()) {
        out.append('0');
        return;
    }
    const char* last = end;
    // The two decimals guarantee a point, which stops the loop before it reaches zeros of the
    // whole part: "12.50" becomes "12.5" and "100.00" becomes "100.", then "100".
    while (last[-1] == '0') {
        --last;
    }
    if (last[-1] == '.') {
        --last;
    }
    // "-0" after rounding is 0.
    if (last - text == 2 && text[0] == '-' && text[1] == '0') {
        out.append('0');
        return;
    }
    out.append(text, last - text);
}

void appendColour(QByteArray& out, Colour colour) {
    constexpr char kHex[] = "0123456789abcdef";
    out.append('#');
    for (const uint8_t c : {colour.r, colour.g, colour.b}) {
        out.append(kHex[c >> 4]);
        out.append(kHex[c & 15]);
    }
}

} // namespace

SvgDocument::SvgDocument(Sink sink, double widthMm, double heightMm, const QString& title)
    : sink_(std::move(sink)) {
    // The viewBox repeats the size in mm, so one user unit is one mm, which the scale in beginPart
    // relies on.
    const QByteArray w = number(widthMm);
    const QByteArray h = number(heightMm);
    sink_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" "
          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
          w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + ' ' + h + "\">\n<title>" +
          title.toHtmlEscaped().toUtf8() + "</title>\n<rect id=\"paper\" width=\"" + w +
          "\" height=\"" + h + "\" fill=\"white\"/>\n");
}

void SvgDocument::beginGroup(const QString& id) {
    sink_("<g id=\"" + id.toUtf8() + "\">\n");
}

void SvgDocument::endGroup() {
    sink_("</g>\n");
}

// The translation is applied before the scale, so the box's corner stays in pixels: at 254 dpi a
// left edge of 100 lands at 10 mm. dpi must not be 0.
void SvgDocument::beginPart(const QRect& box, int dpi) {
    // Counting up gives each part an id of its own within the document, so no part is cut by
    // another's clip.
    const QByteArray clip = "part-" + QByteArray::number(++parts_);
    // The clip box is taken in the part's own pixels, as the group's transform applies to it.
    sink_("<clipPath id=\"" + clip + "\"><rect width=\"" + QByteArray::number(box.width()) +
          "\" height=\"" + QByteArray::number(box.height()) + "\"/></clipPath>\n" +
          "<g transform=\"scale(" + number(25.4 / dpi) + ") translate(" +
          QByteArray::number(box.left()) + ' ' + QByteArray::number(box.top()) +
          ")\" clip-path=\"url(#" + clip + ")\">\n");
}

void SvgDocument::endPart() {
    sink_("</g>\n");
}

void SvgDocument::finish() {
    sink_("</svg>\n");
}

void SvgDocument::stroke(const QPainterPath& path, const Pen& pen) {
    element_.clear();
    // Each piece leaves its last attribute value unquoted at the end; the next one starts with the
    // closing quote.
    element_.append("<path fill=\"none\" stroke=\"");
    appendColour(element_, pen.colour);
    // The thinnest line stays one device pixel wide however far a viewer zooms.
    if (pen.width == 0) {
        element_.append("\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke");
    } else {
        element_.append("\" stroke-width=\"" + QByteArray::number(pen.width));
    }
    if (pen.style == PenStyle::Dotted) {
        // A width of 0 still needs a dash length, so it gives 1,2; a width of 3 gives 3,6. Round
        // caps would lengthen each dash by the pen's width and eat half of the gap, hence the butt
        // ones.
        const int unit = std::max(pen.width, 1);
        element_.append("\" stroke-dasharray=\"" + QByteArray::number(unit) + ',' +
                        QByteArray::number(2 * unit) +
                        "\" stroke-linecap=\"butt\" stroke-linejoin=\"bevel");
    } else {
        element_.append("\" stroke-linecap=\"round\" stroke-linejoin=\"round");
    }
    element_.append("\" d=\"");
    writePath(path);
}

void SvgDocument::fillGlyphs(const QGlyphRun& run, std::u32string_view, Colour colour) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QPainterPath outline;
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        // The glyph's outline is relative to its own origin, so it is moved to its place in the
        // run.
        outline.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    // A run of spaces alone has no outline and writes nothing.
    if (outline.isEmpty()) {
        return;
    }
    element_.clear();
    element_.append("<path fill=\"");
    appendColour(element_, colour);
    element_.append("\" stroke=\"none\" d=\"");
    writePath(outline);
}

// Expects element_ to end inside an open d attribute.
void SvgDocument::writePath(const QPainterPath& path) {
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            element_.append('M');
        } else if (e.isLineTo()) {
            element_.append('L');
        } else if (e.isCurveTo()) {
            element_.append('C');
        } else {
            // Qt stores a curve as three elements, and only the first is a CurveTo. The other two
            // follow as bare points, giving "Cx1 y1 x2 y2 x y".
            element_.append(' ');
        }
        appendCoordinate(element_, e.x);
        element_.append(' ');
        appendCoordinate(element_, e.y);
    }
    element_.append("\"/>\n");
    // The sink gets a view of element_, which the next stroke or text overwrites, so it must use
    // the bytes before it returns.
    sink_(element_);
}
