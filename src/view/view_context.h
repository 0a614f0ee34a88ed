// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/geometry_context.h"
#include "view/frame_file.h"
#include "view/layout_window_state.h"
#include "view/shown_changes.h"
#include "view/view_state.h"

// The layout window's state: its own transform, the frame it draws and what it remembers
// between mouse events.
struct ViewContext : virtual GeometryContext {
    ViewState view;
    Frame frame;
    LayoutWindowState window;
    // After everything it reads: edits are placed and shown through it.
    ShownChanges shownChanges{*this};
};
