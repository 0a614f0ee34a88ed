// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// Plane geometry in window pixels, in doubles, for strokes that are followed beyond what the
// window's own 16-bit positions can hold.

struct WinPointF {
    double x = 0.0;
    double y = 0.0;
};

struct WinAreaF {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// Cuts the segment to the part inside the area; false when none of it is inside (also for a
// NaN).
bool CutToArea(WinPointF& a, WinPointF& b, const WinAreaF& area);

// The parametric angle, counter-clockwise with y upward, at which the ray from the centre of
// the ellipse with half axes rx and ry through p meets it.
double RayAngle(WinPointF centre, double rx, double ry, WinPointF p);

// The turn counter-clockwise from angle start to angle end, as an arc between two rays runs:
// more than 0, at most a full turn.
double ArcSpan(double start, double end);

// Calls each(a, b) for chords that stay within tolerance of the arc of that ellipse from
// parametric angle start through span, in order.
void ForEachChord(WinPointF centre, double rx, double ry, double start, double span,
                  double tolerance, const std::function<void(WinPointF, WinPointF)>& each);
