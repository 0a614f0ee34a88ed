// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editing/editing_context.h"
#include "trackmenu/track_menu_state.h"

// Adds the track menu's state to an EditingContext shared through virtual inheritance.
struct TrackMenuContext : virtual EditingContext {
    TrackMenuState trackMenu;
};
