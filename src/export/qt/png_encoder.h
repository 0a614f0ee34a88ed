// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

class QImage;

// A PNG file of a 32-bit image's colours, stored as 8-bit RGB with the image's resolution.
// Rows are stored unfiltered and compressed for speed: a plan is mostly paper, and the general
// writer spends many times longer on a large one for a file not much smaller.
QByteArray EncodePng(const QImage& image);
