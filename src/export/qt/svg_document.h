// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/qt/qt_canvas.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QString>
#include <functional>

// An SVG document in mm whose parts are drawn in pixels: every part is scaled to mm, moved to
// its place and cut to its box, inside named groups that drawing programs list by their ids.
// A part's strokes and texts are written as a canvas draws them into it, each as a path, the
// texts as the outlines of their glyphs; the document goes to the sink as it is made, so that
// it is never held whole.
class SvgDocument : public VectorSink {
public:
    using Sink = std::function<void(QByteArrayView)>;

    SvgDocument(Sink sink, double widthMm, double heightMm, const QString& title);

    // id is a plain name of letters, digits and dashes.
    void beginGroup(const QString& id);
    void endGroup();
    // box is in pixels at dpi from the page's top-left corner; what follows is drawn in the
    // part's own pixels.
    void beginPart(const QRect& box, int dpi);
    void endPart();
    void finish();

    void stroke(const QPainterPath& path, const Pen& pen) override;
    void fillGlyphs(const QGlyphRun& run, std::u32string_view characters, Colour colour) override;

private:
    // Writes the path's d attribute and the end of its element.
    void writePath(const QPainterPath& path);

    Sink sink_;
    int parts_ = 0;
    QByteArray element_;
};
