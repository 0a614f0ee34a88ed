// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/projection.h"

// Turns window pixels back into world coordinates; y is first measured up from the window's bottom
// edge.
double WinToWorldX(const ViewState& view, int16_t px) {
    return px / view.XScale + view.XOrigin;
}

double WinToWorldY(const ViewState& view, int16_t py) {
    const auto fromBottom = static_cast<int16_t>(view.ViewHeight - py);
    return fromBottom / view.YScale + view.YOrigin;
}
