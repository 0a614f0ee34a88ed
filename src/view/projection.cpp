// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/projection.h"

#include "geometry/placement.h"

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

WinRect NodeArcBox(const ViewState& view, const Switches& switches, const TrackNode& node,
                   int box) {
    const Circle circle = PieceCircle(switches, node, box);
    return ArcBoxAround(view, circle.cx, circle.cy, circle.r);
}
