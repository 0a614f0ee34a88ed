// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/view_state.h"
#include "units/numbers.h"

#include <cstdint>

// The world-to-window mapping: placement caches it in every node, the view changes it.

// Inline because every node and arc box of the layout passes through them at every scroll.
inline int16_t WorldToWinX(const ViewState& view, double x) {
    return ClampedInt((x - view.XOrigin) * view.XScale);
}

// Measured from the bottom edge, so the clamp holds for the distance from there.
inline int16_t WorldToWinY(const ViewState& view, double y) {
    return static_cast<int16_t>(view.ViewHeight - ClampedInt((y - view.YOrigin) * view.YScale));
}

double WinToWorldX(const ViewState& view, int16_t px);
double WinToWorldY(const ViewState& view, int16_t py);
