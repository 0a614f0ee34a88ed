#pragma once

#include <QColor>
#include <QPalette>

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
        return {palette.color(QPalette::Button),     palette.color(QPalette::Dark),
                palette.color(QPalette::Light),      palette.color(QPalette::Shadow),
                palette.color(QPalette::ButtonText), palette.color(QPalette::Highlight),
                palette.color(QPalette::Base)};
    }
};
