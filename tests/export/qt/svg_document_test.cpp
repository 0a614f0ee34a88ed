// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/svg_document.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

// Draws through a QtCanvas into an SvgDocument and checks the text that comes out. The helper
// opens a group and a part, lets the caller draw, then closes them in reverse order and finishes
// the document. The output arrives in pieces through a callback that joins them into one byte
// array, which the test searches for exact elements.
QByteArray document(const std::function<void(QtCanvas&)>& draw) {
    QByteArray bytes;
    SvgDocument svg([&bytes](QByteArrayView piece) { bytes.append(piece); }, 60.0, 40.0,
                    QStringLiteral("plan <1>.lot"));
    svg.beginGroup(QStringLiteral("layer-1"));
    svg.beginPart(QRect(10, 20, 400, 300), 150);
    {
        // The painter needs a device, though the drawing goes to the document. Declared after the
        // image, the painter is destroyed before it, as Qt requires.
        QImage unused(1, 1, QImage::Format_RGB32);
        QPainter painter(&unused);
        QtCanvas canvas(painter, 150, QRect(0, 0, 400, 300));
        canvas.drawInto(svg);
        draw(canvas);
    }
    svg.endPart();
    svg.endGroup();
    svg.finish();
    return bytes;
}

} // namespace

// Strokes of one pen share a path, which goes on where a stroke starts at the last one's end;
// a dotted stroke, an ellipse and a text are paths of their own.
TEST(SvgDocument, StrokesAndTextsArePathsInThePartsPixels) {
    const QByteArray svg = document([](QtCanvas& canvas) {
        canvas.setPen(Pen{{255, 0, 0}, 3});
        canvas.drawLine(0, 0, 100, 100);
        canvas.drawLine(100, 100, 0, 100);
        canvas.drawLine(5, 5, 6, 6);
        canvas.setPen(Pen{{}, 0, PenStyle::Dotted});
        canvas.drawLine(0, 10, 50, 10);
        canvas.setPen(Pen{{0, 0, 255}});
        canvas.drawEllipse(WinRect{10, 10, 60, 60});
        canvas.setFont(Font{"arial", 7.0, 400});
        canvas.setTextColour(Colour{0, 128, 0});
        canvas.drawText(20, 200, "page 1:1");
    });
    EXPECT_TRUE(svg.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_NE(svg.indexOf("<title>plan &lt;1&gt;.lot</title>"), -1);
    // 25.4 / 150 gives the scale, millimetres to a pixel. The translation is inside it and so
    // counts in pixels: 10 becomes about 1.69 mm.
    EXPECT_NE(svg.indexOf("<g id=\"layer-1\">\n<clipPath id=\"part-1\"><rect width=\"400\" "
                          "height=\"300\"/></clipPath>\n<g transform=\"scale(0.1693333333) "
                          "translate(10 20)\" clip-path=\"url(#part-1)\">\n"),
              -1);
    EXPECT_NE(svg.indexOf("<path fill=\"none\" stroke=\"#ff0000\" stroke-width=\"3\" "
                          "stroke-linecap=\"round\" stroke-linejoin=\"round\" "
                          "d=\"M0 0L100 100L0 100M5 5L6 6\"/>\n"),
              -1);
    // The pen's width 0 comes out as a width of 1 that the part's scale does not shrink.
    EXPECT_NE(svg.indexOf("<path fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" "
                          "vector-effect=\"non-scaling-stroke\" stroke-dasharray=\"1,2\" "
                          "stroke-linecap=\"butt\" stroke-linejoin=\"bevel\" d=\"M0 10L50 10\"/>"),
              -1);
    EXPECT_NE(svg.indexOf("stroke=\"#0000ff\""), -1);
    // The outline depends on the font found, so only its start is compared.
    EXPECT_NE(svg.indexOf("<path fill=\"#008000\" stroke=\"none\" d=\"M"), -1);
    EXPECT_TRUE(svg.endsWith("\"/>\n</g>\n</g>\n</svg>\n"));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
}
