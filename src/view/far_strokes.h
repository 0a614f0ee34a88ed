// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/view_state.h"

#include <algorithm>
#include <cmath>

class Canvas;
struct Circle;

// Strokes that the window range cannot hold. A window position is clamped at the ends of the
// range and, for y, wraps in 16 bits beyond them; a line or an arc box built from such a
// position has another shape than the piece, which a view at a fine resolution, such as an
// export's, would draw right across itself. These strokes are drawn from the world instead,
// cut to the window and a margin around it.

// v rounded halves away from zero, before the fraction is dropped.
inline double RoundedPixel(double v) {
    return v + std::copysign(0.5, v);
}

// The pixel the window range gives to v, before the clamp.
inline double PixelOf(double v) {
    return std::trunc(RoundedPixel(v));
}

// Whether the world point keeps its own window position: neither the clamp nor the wrap
// moves it. Both ends of every stroke pass through it at every paint: inline, it shares its
// products with the projection of the same ends, and it bounds the rounded values, as a whole
// pixel lies within [lo, hi] exactly when its rounded value lies within (lo - 1, hi + 1).
inline bool ProjectsExactly(const ViewState& view, double x, double y) {
    constexpr double kRangeEnd = 32000.0;
    const double right = RoundedPixel((x - view.XOrigin) * view.XScale);
    const double up = RoundedPixel((y - view.YOrigin) * view.YScale);
    // The window's y, its height less the pixels up, stays within 16 bits.
    const double lowest = std::max(-kRangeEnd, view.ViewHeight - 32767.0) - 1.0;
    const double highest = std::min(kRangeEnd, view.ViewHeight + 32768.0) + 1.0;
    // Also false for a NaN.
    return right > -kRangeEnd - 1.0 && right < kRangeEnd + 1.0 && up > lowest && up < highest;
}
// Whether every corner of the circle's window box does.
bool CircleProjectsExactly(const ViewState& view, const Circle& circle);

void DrawFarLine(Canvas& canvas, const ViewState& view, double x1, double y1, double x2, double y2);
// The arc of the circle counter-clockwise from the ray towards (fromX, fromY) to the ray
// towards (toX, toY), all in world mm, as chords within a quarter pixel of it.
void DrawFarArc(Canvas& canvas, const ViewState& view, const Circle& circle, double fromX,
                double fromY, double toX, double toY);
void DrawFarCircle(Canvas& canvas, const ViewState& view, const Circle& circle);
// The circle's centre in the window, when it lies within the window's margin; for its cross.
bool FarCentre(const ViewState& view, const Circle& circle, int& x, int& y);
