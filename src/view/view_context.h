// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/geometry_context.h"
#include "view/frame_file.h"
#include "view/layout_window_state.h"

// Extends the geometry data, so code taking a GeometryContext accepts it too.
struct ViewContext : GeometryContext {
    Frame frame;
    LayoutWindowState window;
};
