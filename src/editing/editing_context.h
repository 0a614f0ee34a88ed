// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/edit_mode.h"
#include "editing/join_command.h"
#include "geometry/closing_index.h"
#include "view/view_context.h"

// Laying track reads the edit mode; the track menu, which lays it, stands on this context.
struct EditingContext : virtual ViewContext {
    EditMode editMode;
    // Where the open ends that edits make close on the track.
    ClosingIndex closings;
};
