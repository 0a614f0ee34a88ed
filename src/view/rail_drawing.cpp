// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/rail_drawing.h"

#include "view/canvas.h"
#include "view/far_strokes.h"
#include "view/projection.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws pieces of track as pairs of rails over paler sleepers, after testing whether any of it can
// be seen. DrawRails tests one box around all paths, then lays the sleepers and last the rails, so
// that the rails stay on top. Segments and arcs go to the canvas in whole pixels when their points
// project exactly, and otherwise through the far-stroke functions. The scale taken for spacing
// tests is the smaller of the two axes, so a squeezed axis decides.
double pixelsOf(const ViewState& view, double mm) {
    return mm * std::min(std::abs(view.XScale), std::abs(view.YScale));
}

// Rails nearer than this many pixels, or this many mm on paper, run into one line; sleepers
// nearer than theirs into a band.
constexpr double kFewestGaugePixels = 2.0;
constexpr double kLeastGaugeMm = 0.25;
constexpr double kFewestSpacingPixels = 3.0;
constexpr double kLeastSpacingMm = 0.5;
constexpr double kMmPerInch = 25.4;

// Whether a length of the world is at least so many pixels and so many mm on the device.
bool apart(const ViewState& view, double mm, double pixels, double paperMm, int dpi) {
    const double shown = pixelsOf(view, mm);
    // Both limits must hold, and the device decides which one bites: 0.25 mm is 0.9 pixels at 96
    // dpi, where the 2 pixel limit rules, but 5.9 pixels at 600 dpi, where the paper limit does.
    return shown >= pixels && shown >= paperMm * dpi / kMmPerInch;
}

// Converting a double outside the range of int is undefined, so the value is clamped first. The
// end of 1e9 leaves room for the caller to add or subtract 1. A NaN passes through clamp, so the
// caller must rule it out.
int toWindowRange(double v) {
    constexpr double kEnd = 1e9;
    return static_cast<int>(std::clamp(v, -kEnd, kEnd));
}

void drawSegment(Canvas& canvas, const ViewState& view, WorldPoint a, WorldPoint b) {
    if (!ProjectsExactly(view, a.x, a.y) || !ProjectsExactly(view, b.x, b.y)) {
        DrawFarLine(canvas, view, a.x, a.y, b.x, b.y);
        return;
    }
    canvas.drawLine(WorldToWinX(view, a.x), WorldToWinY(view, a.y), WorldToWinX(view, b.x),
                    WorldToWinY(view, b.y));
}

void drawPath(Canvas& canvas, const ViewState& view, const TrackPath& path) {
    if (!path.arc) {
        drawSegment(canvas, view, path.a, path.b);
        return;
    }
    if (!CircleProjectsExactly(view, path.circle) || !ProjectsExactly(view, path.a.x, path.a.y) ||
        !ProjectsExactly(view, path.b.x, path.b.y)) {
        DrawFarArc(canvas, view, path.circle, path.a.x, path.a.y, path.b.x, path.b.y);
        return;
    }
    canvas.drawArc(ArcBoxAround(view, path.circle.cx, path.circle.cy, path.circle.r),
                   WorldToWinX(view, path.a.x), WorldToWinY(view, path.a.y),
                   WorldToWinX(view, path.b.x), WorldToWinY(view, path.b.y));
}

Pen paler(Pen pen) {
    // Moves a channel half of the way to 255: 0 becomes 127, 191 becomes 223, and 255 stays.
    auto halfway = [](uint8_t c) { return static_cast<uint8_t>(c + (255 - c) / 2); };
    pen.colour = {halfway(pen.colour.r), halfway(pen.colour.g), halfway(pen.colour.b)};
    return pen;
}

void drawSleepers(Canvas& canvas, const ViewState& view, std::span<const TrackPath> paths,
                  const TrackMeasures& measures) {
    const Pen rails = canvas.pen();
    canvas.setPen(paler(rails));
    ForEachPieceSleeper(paths, measures, [&](const std::array<WorldPoint, 4>& corners) {
        for (size_t k = 0; k < 4; ++k) {
            // The modulo joins the fourth corner back to the first and closes the outline.
            drawSegment(canvas, view, corners[k], corners[(k + 1) % 4]);
        }
    });
    // DrawRails draws the rails next and relies on finding its own pen here.
    canvas.setPen(rails);
}

} // namespace

bool MayShowWorld(const Canvas& canvas, const ViewState& view, const WorldBox& box) {
    const double left = (box.left - view.XOrigin) * view.XScale;
    const double right = (box.right - view.XOrigin) * view.XScale;
    // World y grows upward and window y downward, so the box's top gives the smaller window y.
    const double top = view.ViewHeight - (box.top - view.YOrigin) * view.YScale;
    const double bottom = view.ViewHeight - (box.bottom - view.YOrigin) * view.YScale;
    // Also true for a NaN, which the strokes cut away themselves.
    if (!(left <= right && top <= bottom)) {
        return true;
    }
    // Rounding outward and one pixel more keep a box that only grazes the edge.
    return canvas.mayShow(toWindowRange(std::floor(left)) - 1, toWindowRange(std::floor(top)) - 1,
                          toWindowRange(std::ceil(right)) + 1,
                          toWindowRange(std::ceil(bottom)) + 1);
}

double RailsReach(const TrackMeasures& measures) {
    return std::max(measures.gauge, measures.sleeperLength) / 2.0;
}

bool RailsShowAt(const ViewState& view, const TrackMeasures& measures, int dpi) {
    return apart(view, measures.gauge, kFewestGaugePixels, kLeastGaugeMm, dpi);
}

void DrawRails(Canvas& canvas, const ViewState& view, std::span<const TrackPath> paths,
               const TrackMeasures& measures) {
    if (paths.empty()) {
        return;
    }
    WorldBox all = PathBox(paths.front());
    for (const TrackPath& path : paths.subspan(1)) {
        all = Union(all, PathBox(path));
    }
    // The paths are centre lines, so the box must grow by the reach before a piece may be skipped.
    if (!MayShowWorld(canvas, view, Widened(all, RailsReach(measures)))) {
        return;
    }
    if (apart(view, measures.sleeperSpacing, kFewestSpacingPixels, kLeastSpacingMm,
              canvas.dpiY())) {
        drawSleepers(canvas, view, paths, measures);
    }
    for (const TrackPath& path : paths) {
        for (const double side : {measures.gauge / 2.0, -measures.gauge / 2.0}) {
            drawPath(canvas, view, OffsetPath(path, side));
        }
    }
}
