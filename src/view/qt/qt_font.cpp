// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/qt/qt_font.h"

#include <QString>
#include <algorithm>
#include <cmath>

// Makes a QFont whose height is in device pixels, points * dpiY / 72 rounded: 8 points at 96
// pixels per inch give 10.67, so 11. The lower bound of 1 matters because Qt rejects a pixel size
// of zero.
QFont QtFont(const Font& font, int dpiY) {
    QFont qfont(font.face == kMarkerFace ? QStringLiteral("sans-serif")
                                         : QString::fromStdString(font.face));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * dpiY / 72.0))));
    qfont.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    if (font.face == kMarkerFace) {
        // Small labels stay crisp, as from a bitmap font.
        qfont.setStyleStrategy(QFont::NoAntialias);
    }
    return qfont;
}
