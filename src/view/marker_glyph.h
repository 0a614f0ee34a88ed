// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The node marker of one glyph code, in a cell of size 1 centred on (0, 0) with y downward:
// a square of half-width `half` and a tick from the centre to the square's edge in the
// marker's heading, ending at (tickX, tickY). Markers of fixed-height nodes are filled and
// their tick is drawn in the background colour.
struct MarkerShape {
    double half = 0.0;
    double tickX = 0.0;
    double tickY = 0.0;
    bool filled = false;
};

// code is 112..127; the heading is (code - 112) mod 8 times 45 degrees, counterclockwise.
MarkerShape MarkerGlyphShape(int code);
