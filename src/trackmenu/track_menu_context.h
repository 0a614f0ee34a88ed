#pragma once

#include "trackmenu/track_menu_state.h"
#include "view/view_context.h"

struct TrackMenuContext : virtual ViewContext {
    TrackMenuState trackMenu;
};
