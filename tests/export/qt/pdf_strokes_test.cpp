// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/pdf_strokes.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Keeps each path that comes through as text, "M0,0 L10,0", in the part's pixels.
class PathSink : public VectorSink {
public:
    void stroke(const QPainterPath& path, const Pen&) override {
        std::string text;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            text += (text.empty() ? "" : " ") + std::string(e.isMoveTo() ? "M" : "L") +
                    QString::number(e.x).toStdString() + "," + QString::number(e.y).toStdString();
        }
        paths.push_back(text);
    }
    void fillGlyphs(const QGlyphRun&, std::u32string_view, Colour) override {}
    std::vector<std::string> paths;
};

QPainterPath line(QPointF a, QPointF b) {
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

class PdfStrokesTest : public ::testing::Test {
protected:
    PdfStrokesTest() { strokes.startPart(QRect(0, 0, 100, 100), 600); }
    const std::vector<std::string>& paths() const { return sink.paths; }

    PathSink sink;
    PdfStrokes strokes{sink};
    const Pen red{{255, 0, 0}, 0};
    const Pen blue{{0, 0, 255}, 0};
};

// Points go to whole pixels, and those within a fraction of a pixel of the line through their
// neighbours are left out.
TEST_F(PdfStrokesTest, APolylineComesOnThePixelGridWithItsStraightRunsJoined) {
    QPainterPath path(QPointF(0.2, 0.3));
    path.lineTo(10.1, 0.2);
    path.lineTo(20.4, -0.1);
    path.lineTo(20.3, 9.8);
    strokes.stroke(path, red);
    EXPECT_EQ(paths(), std::vector<std::string>{"M0,0 L20,0 L20,10"});
}

// A hairline over pixels that the same pen shows on top already is left out; once another pen
// has drawn over them, or on another page, it is drawn again. Dotted lines leave gaps, so they
// never hide one that follows.
TEST_F(PdfStrokesTest, AHairlineIsLeftOutOnlyWhereItsPenIsOnTopAlready) {
    const QPainterPath across = line({10, 10}, {40, 20});
    strokes.stroke(across, red);
    strokes.stroke(across, red);
    EXPECT_EQ(paths().size(), 1u);
    strokes.stroke(line({10, 10}, {40, 20}), blue);
    strokes.stroke(across, red);
    EXPECT_EQ(paths().size(), 3u);
    // A part over the same pixels keeps what the last one inked.
    strokes.startPart(QRect(0, 0, 100, 100), 600);
    strokes.stroke(across, red);
    EXPECT_EQ(paths().size(), 3u);
    strokes.newPage();
    strokes.startPart(QRect(0, 0, 100, 100), 600);
    strokes.stroke(across, red);
    EXPECT_EQ(paths().size(), 4u);

    const Pen dotted{{}, 0, PenStyle::Dotted};
    strokes.stroke(across, dotted);
    strokes.stroke(across, dotted);
    strokes.stroke(across, red);
    EXPECT_EQ(paths().size(), 7u);
}

// A wide pen's ink reaches beyond its centre line: a hairline there is drawn on top of it.
TEST_F(PdfStrokesTest, AWidePenCoversTheHairlinesBesideIt) {
    strokes.stroke(line({10, 30}, {40, 30}), red);
    strokes.stroke(line({10, 27}, {40, 27}), Pen{{0, 0, 255}, 8});
    strokes.stroke(line({10, 30}, {40, 30}), red);
    EXPECT_EQ(paths().size(), 3u);
}

} // namespace
