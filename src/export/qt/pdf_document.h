// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/qt/qt_canvas.h"

#include <QByteArray>
#include <QRawFont>
#include <QRect>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

// A PDF of pages of one size whose parts are drawn in pixels: every part is scaled to points,
// moved to its place and cut to its box. Strokes and texts are written as a canvas draws them
// into it; each page's content is deflated as it is made, at the fastest level, since a plan
// of a large layout makes tens of megabytes of it. Texts are set in the standard sans-serif
// font that every reader has, so that they stay text to search and copy, with the widths of
// the font that the canvas laid them out in, so that each character stands where the PNG shows
// it; a character beyond Latin-1, which that font's encoding lacks, is filled as its glyph's
// outline.
class PdfDocument : public VectorSink {
public:
    PdfDocument(double widthMm, double heightMm);
    ~PdfDocument() override;
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void newPage();
    // box is in pixels at dpi from the page's top-left corner; what follows is drawn in the
    // part's own pixels.
    void beginPart(const QRect& box, int dpi);
    void endPart();
    // The whole file; the document takes no more drawing after it.
    QByteArray finish();

    void stroke(const QPainterPath& path, const Pen& pen) override;
    void fillGlyphs(const QGlyphRun& run, std::u32string_view characters, Colour colour) override;

private:
    // Starts the object of that number, or of the next free one when number is 0; returns it.
    int beginObject(int number = 0);
    void beginPage();
    void endPage();
    // Deflates what the page's content holds so far; all of it, and the stream's end, if last.
    void deflateContent(bool last);
    // Deflates the content once it holds a stretch, so that a page of any size takes little
    // memory beyond its deflated bytes.
    void deflateSome();
    void writePath(const QPainterPath& path);
    void number(double value);
    void colour(Colour c, const char* op);
    // The name of the font resource for the canvas's font, "F1" onwards.
    std::string fontFor(const QRawFont& font);
    void writeFonts();

    QByteArray out_;
    // Each object's place in the file, by its number.
    std::vector<qsizetype> offsets_;
    std::vector<int> pages_;
    double widthPt_ = 0.0;
    double heightPt_ = 0.0;
    // The page's content since the last deflate, and the stream it goes to.
    std::string content_;
    z_stream zip_{};
    bool pageOpen_ = false;
    qsizetype streamStart_ = 0;
    int contents_ = 0;
    // What the part has set, so that only changes are written.
    bool penSet_ = false;
    Pen pen_;
    bool fillSet_ = false;
    Colour fill_;
    // A font resource for each font and size the texts come in.
    std::vector<QRawFont> fonts_;
};
