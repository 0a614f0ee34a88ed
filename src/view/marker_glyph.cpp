#include "view/marker_glyph.h"

#include "view/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHalf = 0.28;
constexpr double kTickBeyondEdge = 0.22;

} // namespace

MarkerShape MarkerGlyphShape(int code) {
    const int k = (code - kFirstMarkerGlyph) & 7;
    const double heading = k * 0.7853981634;
    const double dx = std::cos(heading);
    const double dy = -std::sin(heading);
    // Distance from the centre to the square's edge along the heading.
    const double edge = kHalf / std::max(std::abs(dx), std::abs(dy));
    const double length = edge + kTickBeyondEdge;
    MarkerShape shape;
    shape.half = kHalf;
    shape.tickX = std::round(dx * length * 1e6) / 1e6;
    shape.tickY = std::round(dy * length * 1e6) / 1e6;
    shape.filled = code - kFirstMarkerGlyph >= 8;
    return shape;
}
