// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_library.h"

#include <array>
#include <cstdint>

// Room for a marker at every end of a full library: no piece has more markers than twice its
// rows (a crossing has four markers on two rows).
constexpr int kMaxMenuHits = 2 * kLibraryRows;

// One end marker drawn in the track menu, in window pixels, and the row a click there lays.
struct MenuHit {
    int16_t x = 0;
    int16_t y = 0;
    TrackType* row = nullptr;
};

// Whether the track menu pane is shown, its scroll position and the markers of its last paint,
// in 0.1 mm units.
struct TrackMenuState {
    int32_t MenuScrollPos = 0;
    int32_t MenuHeight = 1000;
    // The pane's height in the same units, as found by the last paint.
    int32_t MenuPaneHeight = 0;
    std::array<MenuHit, kMaxMenuHits> MenuHits{};
    int32_t MenuHitCount = 0;
    // The library's flexible track as met by the last paint; align lays it.
    TrackType* FlexType = nullptr;
    bool TrackMenuShown = true;
};
