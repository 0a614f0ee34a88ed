// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The picture enlarged for a screen of ratio device pixels per pixel: each doubling keeps
// every pixel's colour and rounds the stair steps of its diagonals (Scale2x), and a last step
// to a ratio between doublings takes whole pixels, so the result is never blurred. Its device
// pixel ratio is set, so that it paints at the picture's own size. Ratios of 1 or less give
// the picture as it is.
QImage ScalePixelArt(const QImage& picture, qreal ratio);
