// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Distances between NodeHit and CurNode when NodeHit was last picked: mm, and degrees for ad.
struct NodeDistances {
    double xd = 0.0;
    double yd = 0.0;
    double zd = 0.0;
    double ad = 0.0;
    double dd = 0.0;
};

// What the layout view remembers between mouse events.
struct LayoutWindowState {
    bool ViewFirstCreate = true;
    int16_t ShownMouseX = 0;
    int16_t ShownMouseY = 0;
    NodeDistances NodeDistance;
};
