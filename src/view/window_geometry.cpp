// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Cuts segments to a rectangle and breaks elliptical arcs into chords, in window pixels whose y
// grows downward. An arc is a centre, two half axes and parametric angles that run
// counter-clockwise on the screen. RayAngle turns a point into such an angle, ArcSpan turns two
// angles into a sweep, and ForEachChord walks start and sweep and hands out the chords. Nothing is
// kept between calls.
constexpr double kTwoPi = 6.283185307179586;
constexpr int kMostChords = 4096;

} // namespace

bool CutToArea(WinPointF& a, WinPointF& b, const WinAreaF& area) {
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))) {
        return false;
    }
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The point at parameter t is inside side i while p[i] * t <= q[i]. From (-10, 5) to (10, 5)
    // with left at 0, p[0] is -20 and q[0] is -10, so the segment enters at t = 0.5.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - area.left, area.right - a.x, a.y - area.top, area.bottom - a.y};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side: it is wholly outside it or not limited by it,
        // and dividing by p[i] must be avoided.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    // Both new ends are measured from the old a, which the next line overwrites.
    const WinPointF start = a;
    a = {start.x + dx * t0, start.y + dy * t0};
    b = {start.x + dx * t1, start.y + dy * t1};
    return true;
}

double RayAngle(WinPointF centre, double rx, double ry, WinPointF p) {
    // These are the offsets divided by their half axes, both multiplied by rx * ry: the angle is
    // the same for positive axes, and nothing is divided.
    return std::atan2((centre.y - p.y) * rx, (p.x - centre.x) * ry);
}

double ArcSpan(double start, double end) {
    double span = std::fmod(end - start, kTwoPi);
    // fmod keeps the sign of end - start, so a backward difference gains one turn; equal angles
    // give 0 and so become a full turn.
    if (span <= 0.0) {
        span += kTwoPi;
    }
    return span;
}

void ForEachChord(WinPointF centre, double rx, double ry, double start, double span,
                  double tolerance, const std::function<void(WinPointF, WinPointF)>& each) {
    // Also true for a NaN.
    if (!(span > 0.0 && std::isfinite(span) && std::isfinite(rx) && std::isfinite(ry))) {
        return;
    }
    const double radius = std::max(rx, ry);
    // A chord over the angle s strays radius * (1 - cos(s / 2)) from a circle, solved here for s.
    // Radius 100 and tolerance 0.5 give a step of about 0.2, so a full turn takes 32 chords.
    const double step = radius > tolerance ? 2.0 * std::acos(1.0 - tolerance / radius) : span;
    const int chords = std::clamp(static_cast<int>(std::ceil(span / step)), 1, kMostChords);
    auto at = [&](int i) {
        const double t = start + span * i / chords;
        return WinPointF{centre.x + rx * std::cos(t), centre.y - ry * std::sin(t)};
    };
    WinPointF previous = at(0);
    for (int i = 1; i <= chords; ++i) {
        const WinPointF next = at(i);
        each(previous, next);
        previous = next;
    }
}
