// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/edit_mode.h"
#include "geometry/closing_index.h"
#include "geometry/geometry_context.h"

// Laying track reads the edit mode; the track menu, which lays it, stands on this context. Like
// the edits that take the geometry's context alone, it holds no window: the view listening on
// the history places and shows what an edit changed.
struct EditingContext : virtual GeometryContext {
    EditMode editMode;
    // Where the open ends that edits make close on the track.
    ClosingIndex closings;
};
