// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

// An SVG document in mm whose content is made of the documents that a generator wrote for each
// part of the page, in pixels: every part is scaled to mm, moved to its place and cut to its
// box, inside named groups that drawing programs list by their ids.
class SvgDocument {
public:
    SvgDocument(double widthMm, double heightMm, const QString& title);

    // id is a plain name of letters, digits and dashes.
    void beginGroup(const QString& id);
    void endGroup();
    // box is in pixels at dpi from the page's top-left corner.
    void addPart(const QRect& box, int dpi, const QByteArray& generated);
    QByteArray finish();

private:
    QByteArray bytes_;
    int parts_ = 0;
};
