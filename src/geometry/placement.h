// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/flex_path.h"

#include <functional>

class HeadingMemo;
struct GeometryContext;
struct DisplaySwitches;
struct TrackNode;

// After an edit at `node`: heights from it and the positions of everything behind it.
void PlaceFrom(GeometryContext& state, TrackNode* node);

// Every layer from its root, after a change of the projection switch or of the layout.
void PlaceLayout(GeometryContext& state);

// Places the far ends of every piece behind `node`, branches before the main line goes on.
// Allocates nothing, so the whole layout can be walked after every scroll.
void PlaceFollowers(GeometryContext& state, TrackNode* node);

// The end of the curve at `node`, from its radius, the size of its turn and its variant.
void PlaceCurve(GeometryContext& state, TrackNode* node);

// A circle in the world: the centre and the radius of an arc of a piece.
struct Circle {
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
};

// The circle of arc `box` of the piece at the placed node p, as the walk lays it out: a
// curve's (tighter on a grade when the view is projected), a turntable's, and a turnout's
// diverging arcs; none for other pieces.
Circle PieceCircle(const DisplaySwitches& display, const TrackNode& p, int box,
                   HeadingMemo& headings);

// The bend of the flexible piece at p as the walk lays it: on a grade in projected mode its
// horizontal run, with the same radii.
FlexBend PlacedFlexBend(const DisplaySwitches& display, const TrackNode& p);

// Calls chord(ax, ay, bx, by) for each chord of the placed bent flexible piece at p, from p to
// its far end, none farther than `tolerance` from the bend.
void ForEachFlexChord(const DisplaySwitches& display, const TrackNode& p, HeadingMemo& headings,
                      double tolerance,
                      const std::function<void(double, double, double, double)>& chord);

// A circle that holds every arc of the piece at p, found without trigonometry, so that a view
// may pass over the arcs it cannot show.
Circle PieceArcBound(const TrackNode& p);

// Makes the node an open end on ActiveLayer at the world origin; height, flags, number and
// links stay.
void InitEndNode(GeometryContext& state, TrackNode* node);

// Replaces the layout by eight fixed-height root nodes at x = 0, 100, .. 700 mm with the
// root of layer 0 as the current node.
void ResetLayout(GeometryContext& state);
