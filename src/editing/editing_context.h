// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/edit_mode.h"
#include "view/view_context.h"

// Laying track reads the edit mode; the track menu, which lays it, stands on this context.
struct EditingContext : virtual ViewContext {
    EditMode editMode;
};
