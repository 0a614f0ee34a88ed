// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;
class QPainter;

// Style bits of a point font.
inline constexpr int kFontBold = 1;
inline constexpr int kFontItalic = 2;
inline constexpr int kFontUnderline = 4;

// A font whose characters are that many points tall on a device of that vertical resolution.
QFont PointFont(const QString& face, int points, int style, int dotsPerInchY);

// The font for the window's screen.
QFont CreatePointFont(const QPaintDevice& window, const QString& face, int points, int style);

// Sets the font for the painter's device and answers the font it had before.
QFont SelectPointFont(QPainter& painter, const QString& face, int points, int style);
