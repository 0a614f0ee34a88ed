// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/marker_glyph.h"

#include "view/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHalf = 0.33;

} // namespace

MarkerShape MarkerGlyphShape(int code) {
    const int k = (code - kFirstMarkerGlyph) & 7;
    const double heading = k * 0.7853981634;
    const double dx = std::cos(heading);
    const double dy = -std::sin(heading);
    // Distance from the centre to the square's edge along the heading.
    const double length = kHalf / std::max(std::abs(dx), std::abs(dy));
    MarkerShape shape;
    shape.half = kHalf;
    shape.tickX = std::round(dx * length * 1e6) / 1e6;
    shape.tickY = std::round(dy * length * 1e6) / 1e6;
    shape.filled = code - kFirstMarkerGlyph >= 8;
    return shape;
}
