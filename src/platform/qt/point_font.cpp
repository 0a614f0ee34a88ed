// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/point_font.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

// Builds fonts with their height fixed in device pixels: a point is 1/72 inch, so 12 points at 96
// dots per inch give 16 pixels. The height is at least 1, since Qt rejects a pixel size of 0. The
// other two functions supply the resolution of their device.
QFont PointFont(const QString& face, int points, int style, int dotsPerInchY) {
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(points * dotsPerInchY / 72.0)));
    font.setWeight((style & kFontBold) ? QFont::Bold : QFont::Normal);
    font.setItalic((style & kFontItalic) != 0);
    font.setUnderline((style & kFontUnderline) != 0);
    return font;
}

QFont CreatePointFont(const QPaintDevice& window, const QString& face, int points, int style) {
    return PointFont(face, points, style, window.logicalDpiY());
}

QFont SelectPointFont(QPainter& painter, const QString& face, int points, int style) {
    // This must be a copy, because painter.font() gives a reference to the font that setFont
    // replaces.
    const QFont previous = painter.font();
    painter.setFont(PointFont(face, points, style, painter.device()->logicalDpiY()));
    return previous;
}
