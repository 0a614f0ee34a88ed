// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/track_measures.h"
#include "view/track_paths.h"
#include "view/view_state.h"

#include <span>

class Canvas;

// Whether the rails of this track lie far enough apart in the view, on a device of dpi pixels
// per inch, to be told apart; where they do not, the track is drawn as its centre line.
bool RailsShowAt(const ViewState& view, const TrackMeasures& measures, int dpi);

// How far the rails and sleepers reach to either side of the centre line.
double RailsReach(const TrackMeasures& measures);

// Whether anything drawn within the world box could be seen on the canvas.
bool MayShowWorld(const Canvas& canvas, const ViewState& view, const WorldBox& box);

// The rails of each path of one piece, at half the gauge on either side of it, in the
// canvas's pen, over the sleepers in a paler one where they are far enough apart to be seen.
// Apart means a few pixels, and on a fine device, such as a vector page's, a fraction of a mm
// on paper.
// Each path is one route through the piece, so each route keeps both its rails through the
// frog, where the rails of two routes cross; near the points and the frog the routes share
// long sleepers.
void DrawRails(Canvas& canvas, const ViewState& view, std::span<const TrackPath> paths,
               const TrackMeasures& measures);
