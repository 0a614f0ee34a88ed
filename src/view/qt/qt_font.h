// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/canvas.h"

#include <QFont>

// The Qt font for a face at a size in points on a device of dpiY pixels per inch.
QFont QtFont(const Font& font, int dpiY);
