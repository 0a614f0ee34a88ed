// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/png_encoder.h"

#include <QImage>
#include <gtest/gtest.h>

// Encodes generated images of three sizes as PNG, decodes the bytes with Qt and expects the same
// size, pixels and resolution.
TEST(PngEncoder, ReadsBackAsTheSamePixelsAndResolution) {
    for (const QSize size : {QSize(1, 1), QSize(37, 5), QSize(300, 200)}) {
        QImage image(size, QImage::Format_RGB32);
        uint32_t seed = 7;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Unsigned overflow wraps, so the sequence is the same on each run. Shifting by 8
                // leaves 24 colour bits below the opaque alpha byte.
                seed = seed * 1664525u + 1013904223u;
                image.setPixel(x, y, 0xFF000000u | (seed >> 8));
            }
        }
        image.setDotsPerMeterX(5906);
        image.setDotsPerMeterY(5906);
        const QImage back = QImage::fromData(EncodePng(image), "PNG");
        ASSERT_EQ(back.size(), size);
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
        EXPECT_EQ(back.dotsPerMeterX(), 5906);
        EXPECT_EQ(back.dotsPerMeterY(), 5906);
    }
}
