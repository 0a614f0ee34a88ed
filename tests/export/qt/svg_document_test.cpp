// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/svg_document.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The document of a generator that drew with the painter set up by each step in turn.
QByteArray generated(const std::vector<std::function<void(QPainter&)>>& steps) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(150);
    generator.setSize(QSize(400, 300));
    generator.setViewBox(QRect(0, 0, 400, 300));
    QPainter painter(&generator);
    for (const auto& step : steps) {
        step(painter);
    }
    painter.end();
    return bytes;
}

QByteArray document(const std::vector<QByteArray>& stretches) {
    QByteArray bytes;
    SvgDocument svg([&bytes](QByteArrayView piece) { bytes.append(piece); }, 60.0, 40.0,
                    QStringLiteral("plan <1>.lot"));
    svg.beginGroup(QStringLiteral("layer-1"));
    svg.beginPart(QRect(10, 20, 400, 300), 150);
    for (const QByteArray& stretch : stretches) {
        svg.addStretch(stretch);
    }
    svg.endPart();
    svg.endGroup();
    svg.finish();
    return bytes;
}

} // namespace

// A part drawn in stretches that part where the state changes reads as the one generator's
// drawing would.
TEST(SvgDocument, StretchesJoinAsOneGeneratorDrawsThem) {
    const auto red = [](QPainter& p) {
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(0, 0, 100, 100);
        p.drawLine(0, 100, 100, 0);
    };
    const auto blue = [](QPainter& p) {
        p.setPen(QPen(Qt::blue, 1));
        p.drawEllipse(QRect(10, 10, 50, 50));
    };
    const QByteArray whole = document({generated({red, blue, red})});
    EXPECT_EQ(document({generated({red}), generated({blue}), generated({red})}), whole);
    EXPECT_EQ(document({generated({red, blue}), generated({red})}), whole);

    EXPECT_TRUE(whole.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_NE(whole.indexOf("<title>plan &lt;1&gt;.lot</title>"), -1);
    EXPECT_NE(whole.indexOf("<g id=\"layer-1\">\n<clipPath id=\"part-1\"><rect width=\"400\" "
                            "height=\"300\"/></clipPath>\n<g transform=\"scale(0.1693333333) "
                            "translate(10 20)\" clip-path=\"url(#part-1)\">\n<defs>"),
              -1);
    EXPECT_TRUE(whole.endsWith("</g>\n</g>\n</g>\n</g>\n</svg>\n"));
}
