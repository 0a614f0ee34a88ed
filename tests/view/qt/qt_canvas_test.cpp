// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/qt/qt_canvas.h"
#include "view/qt/qt_font.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(GdiArcToQt, CounterClockwiseOnTheScreenFromRayToRay) {
    const WinRect box{0, 0, 100, 100};
    struct Case {
        QPoint from;
        QPoint to;
        int start;
        int span;
    };
    const Case cases[] = {
        {{100, 50}, {50, 0}, 0, 90 * 16},         // 3 o'clock up to 12
        {{50, 0}, {100, 50}, 90 * 16, 270 * 16},  // 12 round the left to 3
        {{0, 50}, {50, 100}, 180 * 16, 90 * 16},  // 9 down to 6
        {{50, 100}, {0, 50}, -90 * 16, 270 * 16}, // 6 round the right to 9
        {{300, 50}, {50, -70}, 0, 90 * 16},       // points off the ellipse give rays
        {{100, 50}, {100, 50}, 0, 360 * 16},      // equal rays: the whole ellipse
        {{100, 50}, {200, 50}, 0, 360 * 16},      {{100, 0}, {0, 0}, 45 * 16, 90 * 16},
    };
    for (const Case& c : cases) {
        const QtArc arc = GdiArcToQt(box, c.from, c.to);
        EXPECT_EQ(arc.rect, QRectF(0, 0, 100, 100));
        EXPECT_EQ(arc.startAngle, c.start) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(arc.spanAngle, c.span) << c.from.x() << "," << c.from.y();
    }
}

TEST(GdiArcToQt, RaysMeetAWideEllipseWhereTheyCrossIt) {
    // The ray through (200, 25) leaves the centre at 14 degrees but meets the ellipse at the
    // point QPainter names 26.57 degrees.
    const QtArc arc = GdiArcToQt(WinRect{0, 0, 200, 100}, {200, 25}, {100, 0});
    EXPECT_EQ(arc.rect, QRectF(0, 0, 200, 100));
    EXPECT_EQ(arc.startAngle, 425);
    EXPECT_EQ(arc.spanAngle, 90 * 16 - 425);
}

TEST(QtCanvas, ArcJoinsItsEndPoints) {
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter, 96, image.rect());
    canvas.setPen(Pen{{0, 0, 0}, 3});
    // A quarter circle from the bottom of the circle round to its right-hand side.
    canvas.drawArc(WinRect{10, 10, 110, 110}, 60, 110, 110, 60);
    painter.end();
    EXPECT_EQ(image.pixelColor(60, 109), Qt::black);
    EXPECT_EQ(image.pixelColor(109, 60), Qt::black);
    EXPECT_EQ(image.pixelColor(95, 95), Qt::black);
    EXPECT_EQ(image.pixelColor(25, 25), Qt::white);
    EXPECT_EQ(image.pixelColor(11, 60), Qt::white);
}

TEST(QtCanvas, SkipsWhatLiesOutsideAndKeepsTheDrawnArea) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter, 96, image.rect());
    canvas.drawLine(200, 200, 300, 300);
    EXPECT_TRUE(canvas.drawnArea().isEmpty());
    canvas.drawLine(10, 10, 20, 30);
    EXPECT_TRUE(canvas.drawnArea().contains(QRect(10, 10, 11, 21)));
    EXPECT_LT(canvas.drawnArea().width(), 20);
}

TEST(QtCanvas, MarkerTextIsMeasuredWithGlyphCellsAsWideAsTheAtSign) {
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter, 96, image.rect());
    canvas.setFont(Font{kMarkerFace, 7});
    const TextExtent at = canvas.textExtent("@");
    EXPECT_GE(at.height, 8);
    EXPECT_EQ(canvas.textExtent("pq").width, canvas.textExtent("@@").width);
    EXPECT_GT(canvas.textExtent("p12").width, at.width);
}

// Text reaches a plain image straight from the glyph cache and any other device through the
// painter; both must show the same label in its colour where it was asked for.
TEST(QtCanvas, LabelsAppearOnImagesAndThroughThePainter) {
    for (const bool direct : {true, false}) {
        QImage image(60, 30, direct ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QtCanvas canvas(painter, 96, image.rect());
        canvas.setFont(Font{kMarkerFace, 7});
        canvas.setTextColour({255, 0, 0});
        canvas.drawText(10, 5, "p88");
        painter.end();
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60) {
                    ++red;
                    EXPECT_GE(x, 10) << direct;
                    EXPECT_GE(y, 5) << direct;
                    EXPECT_LT(x, 10 + canvas.textExtent("p88").width + 1) << direct;
                }
            }
        }
        EXPECT_GT(red, 20) << direct;
        EXPECT_EQ(image.pixelColor(5, 25), QColor(Qt::white));
    }
}

// Labels are written into the pixels in one pass when they fit a small window and glyph by
// glyph otherwise; at the edges of the image either way must keep the pixels that fall inside.
TEST(QtCanvas, LabelsCutAtTheImageEdgeKeepTheirPixelsInside) {
    const std::string filled = std::string(1, static_cast<char>(kFirstMarkerGlyph + 9)) + "4711";
    const std::string wide = "p1523 11608 85 247\xC2\xB0";
    const auto draw = [](QImage& image, QPoint at, const std::string& text) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtCanvas canvas(painter, 96, image.rect());
        canvas.setFont(Font{kMarkerFace, 7});
        canvas.setTextColour({0, 0, 191});
        canvas.drawText(at.x(), at.y(), text);
        canvas.drawLine(0, at.y() + 4, 300, at.y() + 4);
    };
    for (const std::string& text : {filled, wide}) {
        for (const QPoint at : {QPoint(-7, -4), QPoint(28, 8), QPoint(30, 22), QPoint(-60, 10)}) {
            QImage cut(50, 28, QImage::Format_RGB32);
            draw(cut, at, text);
            QImage whole(250, 128, QImage::Format_RGB32);
            draw(whole, at + QPoint(100, 50), text);
            EXPECT_EQ(cut, whole.copy(100, 50, 50, 28))
                << text << " at " << at.x() << "," << at.y();
        }
    }
}

TEST(QtCanvas, LongLinesAreDrawnWhereTheyCrossTheView) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter, 96, image.rect());
    canvas.drawLine(-32000, 50, 32000, 50);
    canvas.drawLine(-20000, -20000, 30000, 30000);
    canvas.drawLine(-32000, 150, 32000, 150);
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(99, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(80, 80), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, 80), QColor(Qt::white));
    EXPECT_EQ(canvas.drawnArea().bottom(), 99);
}

TEST(QtCanvas, FontsAreSizedInPointsForTheDevice) {
    EXPECT_EQ(QtFont(Font{"arial", 6}, 96).pixelSize(), 8);
    EXPECT_EQ(QtFont(Font{"arial", 6}, 600).pixelSize(), 50);
}

} // namespace

namespace {

// Rows of the image's column x that are not white.
int inkedRows(const QImage& image, int x) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        rows += (image.pixel(x, y) & RGB_MASK) != 0xFFFFFF;
    }
    return rows;
}

TEST(QtCanvasFinePixels, ThinLinesAreOneScreenPixelWide) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QImage image(QSize(60, 60) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter, 96, QRect(0, 0, 60, 60));
            canvas.setPen(Pen{});
            // Longer than the view, so that it is cut to it first.
            canvas.drawLine(-500, 10, 500, 10);
        }
        EXPECT_EQ(inkedRows(image.copy(0, 0, image.width(), static_cast<int>(20 * ratio)), 2), 1)
            << ratio;
    }
}

} // namespace
