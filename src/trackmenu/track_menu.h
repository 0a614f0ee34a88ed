// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_type.h"
#include "view/canvas.h"
#include "view/view_transform.h"

#include <cstdint>

struct TrackMenuContext;
struct TrackMenuState;

// The track menu's drawing context: logical units of 0.1 mm with y upward, the top edge of
// the pane at logical y = -MenuScrollPos, on a device of dpiX by dpiY pixels per inch.
struct MenuDC {
    Canvas* canvas = nullptr;
    TrackMenuContext* state = nullptr;
    double dpiX = 96.0;
    double dpiY = 96.0;
    int originY = 0;
    bool hitsOverflowed = false;
    // Moves an icon that would run into its row's name down below the name; the rows keep
    // their plain layout otherwise.
    bool keepNamesClear = false;

    int toDeviceX(int x) const;
    int toDeviceY(int y) const;
    int toLogicalY(int deviceY) const;
};

// The whole paint of the pane for a client area clientHeight pixels high: rows, icons and end
// markers, MenuHeight, and the scroll position brought back within 0..MenuHeight.
void PaintTrackMenu(Canvas& canvas, TrackMenuContext& state, double dpiX, double dpiY,
                    int clientWidth, int clientHeight, bool keepNamesClear = false);
// Lists every entry of the library from top down to bottom; returns the height of the list.
int LayoutMenuRows(MenuDC& dc, int top, int bottom);
// Draws one entry's icon with its upper edge on y and returns its height; markers are drawn
// and registered only when the row is visible.
int DrawMenuIcon(MenuDC& dc, int x, int y, TrackType* row, bool visible);
// Registers an end marker for clicks and draws its 2 mm square.
void AddMenuHit(MenuDC& dc, int x, int y, TrackType* row);

// The piece of the marker nearest to the click, within 20 pixels; otherwise beeps and gives
// none.
TrackType* PieceAtClick(TrackMenuContext& state, int px, int py);

// Moves MenuScrollPos; true when it changed and the pane must be repainted.
bool ScrollTrackMenu(TrackMenuState& menu, ScrollCode code, int thumbPosition);
// How far a line step and a page step move the list: a tenth and a quarter of its height, or,
// for a list taller than 32,000 units, a tenth of the pane and the whole pane.
int MenuLineStep(const TrackMenuState& menu);
int MenuPageStep(const TrackMenuState& menu);
