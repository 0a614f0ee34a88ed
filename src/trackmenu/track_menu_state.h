// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_type.h"

#include <array>
#include <cstdint>

constexpr int kMaxMenuHits = 270;

// One end marker drawn in the track menu, in window pixels, and the row a click there lays.
struct MenuHit {
    int16_t x = 0;
    int16_t y = 0;
    TrackType* row = nullptr;
};

// Whether the track menu pane is shown, its scroll position and the markers of its last paint,
// in 0.1 mm units.
struct TrackMenuState {
    int16_t MenuScrollPos = 0;
    int16_t MenuHeight = 1000;
    std::array<MenuHit, kMaxMenuHits> MenuHits{};
    int16_t MenuHitCount = 0;
    // The library's flexible track as met by the last paint; align lays it.
    TrackType* FlexType = nullptr;
    bool TrackMenuShown = true;
};
