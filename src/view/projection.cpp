// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/projection.h"

#include "geometry/placement.h"

#include <cmath>

// Turns window pixels back into world values, and world circles into the window squares around
// them, through the scale and origin of the view passed in. World y grows upward and window y
// downward, so a circle's highest point gives the top of its square.
double WinToWorldX(const ViewState& view, int16_t px) {
    return px / view.XScale + view.XOrigin;
}

double WinToWorldY(const ViewState& view, int16_t py) {
    const auto fromBottom = static_cast<int16_t>(view.ViewHeight - py);
    return fromBottom / view.YScale + view.YOrigin;
}

WinRect ArcBoxAround(const ViewState& view, double cx, double cy, double r) {
    return {WorldToWinX(view, cx - r), WorldToWinY(view, cy + r), WorldToWinX(view, cx + r),
            WorldToWinY(view, cy - r)};
}

WinRect NodeArcBox(const ViewState& view, const DisplaySwitches& display, const TrackNode& node,
                   int box, HeadingMemo& headings) {
    // The circle is found in world values first, so only its square depends on the view.
    const Circle circle = PieceCircle(display, node, box, headings);
    return ArcBoxAround(view, circle.cx, circle.cy, circle.r);
}

std::optional<WinRect> NodeArcBound(const ViewState& view, const TrackNode& node) {
    const Circle bound = PieceArcBound(node);
    const double left = (bound.cx - bound.r - view.XOrigin) * view.XScale;
    const double right = (bound.cx + bound.r - view.XOrigin) * view.XScale;
    // Heights above the bottom edge.
    const double up = (bound.cy + bound.r - view.YOrigin) * view.YScale;
    const double down = (bound.cy - bound.r - view.YOrigin) * view.YScale;
    constexpr double kEdge = 31000.0;
    // Window y is the view height less the height above the bottom, so the lower limit shifts with
    // the view: at a height of 800, down must exceed -30200 to keep window y below 31000.
    const double lowest = view.ViewHeight - kEdge;
    // Also false for a NaN.
    if (!(left > -kEdge && right < kEdge && down > lowest && up < kEdge)) {
        return std::nullopt;
    }
    // A pixel more on each side than rounding can reach.
    return WinRect{static_cast<int16_t>(std::floor(left) - 1),
                   static_cast<int16_t>(view.ViewHeight - std::ceil(up) - 1),
                   static_cast<int16_t>(std::ceil(right) + 1),
                   static_cast<int16_t>(view.ViewHeight - std::floor(down) + 1)};
}
