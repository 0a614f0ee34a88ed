// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/track_node.h"
#include "units/numbers.h"
#include "view/view_state.h"
#include "view/win_rect.h"

#include <cstdint>
#include <optional>

class HeadingMemo;
struct DisplaySwitches;

// The world-to-window mapping of one view. The nodes hold world values only; whatever draws
// or hits them projects them through the transform of its own view, as it goes.

// Inline because every node and arc box of the layout passes through them at every paint.
inline int16_t WorldToWinX(const ViewState& view, double x) {
    return ClampedInt((x - view.XOrigin) * view.XScale);
}

// Measured from the bottom edge, so the clamp holds for the distance from there.
inline int16_t WorldToWinY(const ViewState& view, double y) {
    return static_cast<int16_t>(view.ViewHeight - ClampedInt((y - view.YOrigin) * view.YScale));
}

double WinToWorldX(const ViewState& view, int16_t px);
double WinToWorldY(const ViewState& view, int16_t py);

inline int16_t NodeWinX(const ViewState& view, const TrackNode& node) {
    return WorldToWinX(view, node.x);
}
inline int16_t NodeWinY(const ViewState& view, const TrackNode& node) {
    return WorldToWinY(view, node.y);
}
// The heading in whole degrees, which labels and markers show: the same in every view.
inline int16_t NodeWinAngle(const TrackNode& node) {
    return ClampedInt(RadToDeg(node.angle));
}

// The window square around the circle of radius r about (cx, cy).
WinRect ArcBoxAround(const ViewState& view, double cx, double cy, double r);

// The window square of arc `box` of the piece at node: a curve's or a turntable's circle, or one
// of a turnout's diverging arcs.
WinRect NodeArcBox(const ViewState& view, const DisplaySwitches& display, const TrackNode& node,
                   int box, HeadingMemo& headings);
// A window box that holds every arc box of the piece at node, cheaper to find than they are;
// none where some point of it would meet the clamp or the wrap at the window range's ends,
// which keep no order there.
std::optional<WinRect> NodeArcBound(const ViewState& view, const TrackNode& node);
