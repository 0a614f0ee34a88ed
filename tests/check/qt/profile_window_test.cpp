// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/qt/profile_window.h"

#include <QCoreApplication>
#include <QImage>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Gives the station axis a title far longer than the English one.
class LongTitles : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "Core") == 0 && qstrcmp(source, "station (mm)") == 0
                   ? QStringLiteral("Streckenkilometer entlang des Gleises (mm)")
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

QImage drawn(ProfilePlot& plot) {
    return plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rightmost column with ink in it, below the plot's area where the station axis is titled.
int rightmostInkBelowTheAxis(const QImage& image) {
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = image.height() - 18; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                return x;
            }
        }
    }
    return -1;
}

// The plot's titles come through the table of the core's texts, measured as they are shown, so
// that a translated title keeps to the plot's right margin; without a translation the plot is
// drawn as before.
TEST(ProfilePlot, TitlesAreShownTranslatedAndMeasuredAsShown) {
    ProfilePlot plot;
    plot.resize(400, 240);
    plot.show(Profile{}, false, 0);
    const QImage english = drawn(plot);
    LongTitles translation;
    QCoreApplication::installTranslator(&translation);
    const QImage translated = drawn(plot);
    QCoreApplication::removeTranslator(&translation);
    EXPECT_NE(translated, english);
    EXPECT_EQ(drawn(plot), english);
    const int margin = plot.width() - rightmostInkBelowTheAxis(translated);
    EXPECT_GE(margin, 10);
    EXPECT_LE(margin, 24);
}

} // namespace
