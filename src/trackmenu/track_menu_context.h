// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trackmenu/track_menu_state.h"
#include "view/view_context.h"

// Adds the track menu's state to the view context, inherited virtually so that combined contexts
// share one.
struct TrackMenuContext : virtual ViewContext {
    TrackMenuState trackMenu;
};
