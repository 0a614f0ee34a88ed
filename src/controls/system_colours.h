// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <cstdlib>

// The window system's button colours as the controls use them, read from a palette.
struct SystemColours {
    QColor buttonFace;
    QColor buttonShadow;
    QColor buttonHighlight;
    QColor windowFrame;
    QColor buttonText;
    QColor selection;
    QColor windowBackground;

    static SystemColours of(const QPalette& palette) {
        return {face(palette),
                palette.color(QPalette::Dark),
                palette.color(QPalette::Light),
                palette.color(QPalette::Shadow),
                palette.color(QPalette::ButtonText),
                palette.color(QPalette::Highlight),
                palette.color(QPalette::Base)};
    }

private:
    // Checked buttons are a dither of face and highlight; in today's light palettes the two are
    // nearly equal, which would hide every checked state, so such a face is darkened a little.
    static QColor face(const QPalette& palette) {
        const QColor face = palette.color(QPalette::Button);
        const QColor light = palette.color(QPalette::Light);
        const int contrast = std::abs(light.red() - face.red()) +
                             std::abs(light.green() - face.green()) +
                             std::abs(light.blue() - face.blue());
        return contrast < kMinimumContrast ? QColor(face.darker(112).rgb()) : face;
    }
    static constexpr int kMinimumContrast = 60;
};
