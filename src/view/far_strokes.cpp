// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/far_strokes.h"

#include "geometry/placement.h"
#include "view/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRangeEnd = 32000.0;
constexpr double kInt16Low = -32768.0;
constexpr double kInt16High = 32767.0;
// Room around the window for the widest pen and the centre cross.
constexpr double kMargin = 4096.0;
constexpr double kChordTolerance = 0.25;
constexpr int kMostChords = 4096;
constexpr double kTwoPi = 6.283185307179586;

struct WinPoint {
    double x = 0.0;
    double y = 0.0;
};

// The pixel the window range gives to v, halves away from zero, before the clamp.
double pixelOf(double v) {
    return std::trunc(v + std::copysign(0.5, v));
}

WinPoint exactWin(const ViewState& view, double x, double y) {
    return {(x - view.XOrigin) * view.XScale, view.ViewHeight - (y - view.YOrigin) * view.YScale};
}

struct Area {
    double left, top, right, bottom;
};

Area cutArea(const ViewState& view) {
    return {-kMargin, -kMargin, view.ViewWidth + kMargin, view.ViewHeight + kMargin};
}

// Cuts the segment to the part inside the area; false when none of it is inside.
bool cut(WinPoint& a, WinPoint& b, const Area& area) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - area.left, area.right - a.x, a.y - area.top, area.bottom - a.y};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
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
    const WinPoint start = a;
    a = {start.x + dx * t0, start.y + dy * t0};
    b = {start.x + dx * t1, start.y + dy * t1};
    return true;
}

void drawCut(Canvas& canvas, WinPoint a, WinPoint b, const Area& area) {
    // Also false for a NaN.
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))) {
        return;
    }
    if (cut(a, b, area)) {
        canvas.drawLine(static_cast<int>(pixelOf(a.x)), static_cast<int>(pixelOf(a.y)),
                        static_cast<int>(pixelOf(b.x)), static_cast<int>(pixelOf(b.y)));
    }
}

// The arc of the ellipse about centre with half axes rx and ry, from parametric angle start
// through span, counter-clockwise with y upward.
void drawChords(Canvas& canvas, const ViewState& view, WinPoint centre, double rx, double ry,
                double start, double span) {
    const Area area = cutArea(view);
    if (centre.x + rx < area.left || centre.x - rx > area.right || centre.y + ry < area.top ||
        centre.y - ry > area.bottom) {
        return;
    }
    const double radius = std::max(rx, ry);
    const double step =
        radius > kChordTolerance ? 2.0 * std::acos(1.0 - kChordTolerance / radius) : span;
    const int chords = std::clamp(static_cast<int>(std::ceil(span / step)), 1, kMostChords);
    auto at = [&](int i) {
        const double t = start + span * i / chords;
        return WinPoint{centre.x + rx * std::cos(t), centre.y - ry * std::sin(t)};
    };
    WinPoint previous = at(0);
    for (int i = 1; i <= chords; ++i) {
        const WinPoint next = at(i);
        drawCut(canvas, previous, next, area);
        previous = next;
    }
}

} // namespace

bool ProjectsExactly(const ViewState& view, double x, double y) {
    const double px = pixelOf((x - view.XOrigin) * view.XScale);
    const double up = pixelOf((y - view.YOrigin) * view.YScale);
    const double py = view.ViewHeight - up;
    // Also false for a NaN.
    return px >= -kRangeEnd && px <= kRangeEnd && up >= -kRangeEnd && up <= kRangeEnd &&
           py >= kInt16Low && py <= kInt16High;
}

bool CircleProjectsExactly(const ViewState& view, const Circle& circle) {
    return ProjectsExactly(view, circle.cx - circle.r, circle.cy + circle.r) &&
           ProjectsExactly(view, circle.cx + circle.r, circle.cy - circle.r);
}

void DrawFarLine(Canvas& canvas, const ViewState& view, double x1, double y1, double x2,
                 double y2) {
    drawCut(canvas, exactWin(view, x1, y1), exactWin(view, x2, y2), cutArea(view));
}

void DrawFarArc(Canvas& canvas, const ViewState& view, const Circle& circle, double fromX,
                double fromY, double toX, double toY) {
    const WinPoint centre = exactWin(view, circle.cx, circle.cy);
    const double rx = std::abs(circle.r * view.XScale);
    const double ry = std::abs(circle.r * view.YScale);
    // The angle of a ray on the ellipse, as the box's own arc measures it.
    auto rayAngle = [&](double x, double y) {
        const WinPoint p = exactWin(view, x, y);
        return std::atan2((centre.y - p.y) * rx, (p.x - centre.x) * ry);
    };
    const double start = rayAngle(fromX, fromY);
    double span = std::fmod(rayAngle(toX, toY) - start, kTwoPi);
    if (span <= 0.0) {
        span += kTwoPi;
    }
    drawChords(canvas, view, centre, rx, ry, start, span);
}

void DrawFarCircle(Canvas& canvas, const ViewState& view, const Circle& circle) {
    drawChords(canvas, view, exactWin(view, circle.cx, circle.cy), std::abs(circle.r * view.XScale),
               std::abs(circle.r * view.YScale), 0.0, kTwoPi);
}

bool FarCentre(const ViewState& view, const Circle& circle, int& x, int& y) {
    const WinPoint centre = exactWin(view, circle.cx, circle.cy);
    const Area area = cutArea(view);
    // Also false for a NaN.
    if (!(centre.x >= area.left && centre.x <= area.right && centre.y >= area.top &&
          centre.y <= area.bottom)) {
        return false;
    }
    x = static_cast<int>(pixelOf(centre.x));
    y = static_cast<int>(pixelOf(centre.y));
    return true;
}
