// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/pixel_art.h"

#include <algorithm>
#include <cmath>

namespace {

// Doubles a picture by turning each pixel into a block of two by two: e0 top left, e1 top right,
// e2 bottom left, e3 bottom right. ScalePixelArt repeats this until the ratio is reached or
// passed.
QImage scale2x(const QImage& source) {
    const int w = source.width();
    const int h = source.height();
    QImage result(2 * w, 2 * h, QImage::Format_ARGB32);
    // Clamping repeats the border pixels outwards, so column -1 reads column 0.
    const auto at = [&](int x, int y) {
        return source.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = at(x, y);
            const QRgb above = at(x, y - 1);
            const QRgb right = at(x + 1, y);
            const QRgb left = at(x - 1, y);
            const QRgb below = at(x, y + 1);
            QRgb e0 = p;
            QRgb e1 = p;
            QRgb e2 = p;
            QRgb e3 = p;
            // With equal neighbours on opposite sides, as along a straight line, no corner is cut
            // and the block keeps the pixel's colour.
            if (above != below && left != right) {
                e0 = left == above ? left : p;
                e1 = above == right ? right : p;
                e2 = left == below ? left : p;
                e3 = below == right ? right : p;
            }
            result.setPixel(2 * x, 2 * y, e0);
            result.setPixel(2 * x + 1, 2 * y, e1);
            result.setPixel(2 * x, 2 * y + 1, e2);
            result.setPixel(2 * x + 1, 2 * y + 1, e3);
        }
    }
    return result;
}

} // namespace

QImage ScalePixelArt(const QImage& picture, qreal ratio) {
    if (ratio <= 1.0 || picture.isNull()) {
        return picture;
    }
    QImage scaled = picture.convertToFormat(QImage::Format_ARGB32);
    qreal reached = 1.0;
    // Doubling may overshoot: for 1.5 a 16 pixel wide picture grows to 32, and the unsmoothed step
    // below brings it down to 24.
    while (reached < ratio) {
        scaled = scale2x(scaled);
        reached *= 2.0;
    }
    const QSize wanted(static_cast<int>(std::lround(picture.width() * ratio)),
                       static_cast<int>(std::lround(picture.height() * ratio)));
    if (scaled.size() != wanted) {
        scaled = scaled.scaled(wanted, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}
