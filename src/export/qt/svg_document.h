// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QString>
#include <functional>

// An SVG document in mm whose content is made of the documents that a generator wrote for each
// part of the page, in pixels: every part is scaled to mm, moved to its place and cut to its
// box, inside named groups that drawing programs list by their ids. The document goes to the
// sink as it is made, so that it is never held whole.
class SvgDocument {
public:
    using Sink = std::function<void(QByteArrayView)>;

    SvgDocument(Sink sink, double widthMm, double heightMm, const QString& title);

    // id is a plain name of letters, digits and dashes.
    void beginGroup(const QString& id);
    void endGroup();
    // box is in pixels at dpi from the page's top-left corner. The part's drawing follows as
    // one or more stretches, each the whole document of a generator that drew the next stretch
    // with the state in which the last one ended; with one stretch the part is that document's
    // drawing as it stands.
    void beginPart(const QRect& box, int dpi);
    void addStretch(const QByteArray& generated);
    void endPart();
    void finish();

private:
    Sink sink_;
    int parts_ = 0;
    int stretches_ = 0;
    bool defaultsOpen_ = false;
};
