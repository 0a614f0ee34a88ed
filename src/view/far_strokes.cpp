// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/far_strokes.h"

#include "geometry/placement.h"
#include "view/canvas.h"
#include "view/window_geometry.h"

#include <cmath>

namespace {

// Room around the window for the widest pen and the centre cross.
constexpr double kMargin = 4096.0;
constexpr double kChordTolerance = 0.25;
constexpr double kFullTurn = 6.283185307179586;

// The window projection in doubles, without clamp, wrap or rounding. The y axis flips: with
// ViewHeight 600, YOrigin 0 and YScale 0.5, a world y of 100 lands at 550.
WinPointF exactWin(const ViewState& view, double x, double y) {
    return {(x - view.XOrigin) * view.XScale, view.ViewHeight - (y - view.YOrigin) * view.YScale};
}

WinAreaF cutArea(const ViewState& view) {
    return {-kMargin, -kMargin, view.ViewWidth + kMargin, view.ViewHeight + kMargin};
}

void drawCut(Canvas& canvas, WinPointF a, WinPointF b, const WinAreaF& area) {
    // The cut comes before the conversion to int, as a far end may lie outside the range of int.
    if (CutToArea(a, b, area)) {
        canvas.drawLine(static_cast<int>(PixelOf(a.x)), static_cast<int>(PixelOf(a.y)),
                        static_cast<int>(PixelOf(b.x)), static_cast<int>(PixelOf(b.y)));
    }
}

void drawChords(Canvas& canvas, const ViewState& view, WinPointF centre, double rx, double ry,
                double start, double span) {
    const WinAreaF area = cutArea(view);
    // An ellipse whose box misses the area is skipped before any chord is worked out.
    if (centre.x + rx < area.left || centre.x - rx > area.right || centre.y + ry < area.top ||
        centre.y - ry > area.bottom) {
        return;
    }
    ForEachChord(centre, rx, ry, start, span, kChordTolerance,
                 [&](WinPointF a, WinPointF b) { drawCut(canvas, a, b, area); });
}

} // namespace

// Two opposite corners are enough: x and y are tested independently, and this pair holds the
// lowest and highest value of each.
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
    const WinPointF centre = exactWin(view, circle.cx, circle.cy);
    // Radii are taken as absolute values, so a negative scale cannot make them negative.
    const double rx = std::abs(circle.r * view.XScale);
    const double ry = std::abs(circle.r * view.YScale);
    // Both rays are measured with the centre and radii that drawChords then uses, so angles and
    // chords refer to one ellipse even where XScale and YScale differ.
    const double start = RayAngle(centre, rx, ry, exactWin(view, fromX, fromY));
    const double end = RayAngle(centre, rx, ry, exactWin(view, toX, toY));
    drawChords(canvas, view, centre, rx, ry, start, ArcSpan(start, end));
}

void DrawFarCircle(Canvas& canvas, const ViewState& view, const Circle& circle) {
    drawChords(canvas, view, exactWin(view, circle.cx, circle.cy), std::abs(circle.r * view.XScale),
               std::abs(circle.r * view.YScale), 0.0, kFullTurn);
}

// On false, x and y are left untouched, so the caller must check the result before using them. The
// range test also comes before the conversion to int, which keeps that conversion defined.
bool FarCentre(const ViewState& view, const Circle& circle, int& x, int& y) {
    const WinPointF centre = exactWin(view, circle.cx, circle.cy);
    const WinAreaF area = cutArea(view);
    // Also false for a NaN.
    if (!(centre.x >= area.left && centre.x <= area.right && centre.y >= area.top &&
          centre.y <= area.bottom)) {
        return false;
    }
    x = static_cast<int>(PixelOf(centre.x));
    y = static_cast<int>(PixelOf(centre.y));
    return true;
}
