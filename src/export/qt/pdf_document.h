// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/qt/qt_canvas.h"

#include <QByteArray>
#include <QRawFont>
#include <QRect>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

// A PDF of pages of one size whose parts are drawn in pixels: every part is scaled to points,
// moved to its place and cut to its box. Strokes and texts are written as a canvas draws them
// into it; each page's content is deflated as it is made, at the fastest level, since a plan
// of a large layout makes tens of megabytes of it. Texts stay text, to search and copy, with
// each character where the canvas placed it: in the canvas's own font, of which the file holds
// the glyphs it uses, or, for a font without TrueType outlines, in the standard sans-serif
// font that every reader has, at the widths of the canvas's font; a character beyond Latin-1,
// which that font's encoding lacks, is then filled as its glyph's outline.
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
    // The place in fonts_ of the resource for the canvas's font, added at its first text.
    size_t fontFor(const QRawFont& font);
    // A run of glyphs as text in the font of fonts_ at that place: in its own face, or in the
    // standard font.
    void setText(size_t font, const QList<quint32>& glyphs, const QList<QPointF>& positions,
                 std::u32string_view characters);
    void setStandardText(size_t font, const QList<quint32>& glyphs, const QList<QPointF>& positions,
                         std::u32string_view characters);
    // Writes an object: a stream of those bytes, deflated, with the further entries of its
    // dictionary; returns its number.
    int writeStream(const std::string& bytes, const QByteArray& entries = {});
    // The font program, descriptor and character map of each face, and the resources.
    void writeFonts();
    void writeStandardFont(const QRawFont& font);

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
    // A face of the canvas whose glyphs go into the file, with the character each glyph used
    // stands for; or one that cannot, whose texts are set in the standard font.
    struct Face {
        QRawFont font;
        bool embedded = false;
        std::map<quint32, char32_t> glyphs;
    };
    // A font resource, "F1" onwards: a face at one size, with the glyphs used at it.
    struct TextFont {
        QRawFont font;
        size_t face = 0;
        std::set<quint32> glyphs;
    };
    std::vector<Face> faces_;
    std::vector<TextFont> fonts_;
};
