// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct MenuHit;
struct TrackLibrary;
struct TrackMenuState;

// The end marker of the last paint that a click at (px, py) takes: the nearest within 20
// pixels, the one registered first on a tie; null when there is none.
const MenuHit* FindMenuHit(const TrackMenuState& menu, int px, int py);

// What a click on the marker lays, for its tooltip: the piece's name and, for a piece with more
// than one way in, the end it enters by; then, where the library says them, the maker with
// the description and the article number, a line each.
std::string MenuHitText(const TrackLibrary& library, const MenuHit& hit);
