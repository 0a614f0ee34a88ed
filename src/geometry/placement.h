// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct GeometryContext;
struct TrackNode;
struct ViewState;
struct WinRect;

// After an edit at `node`: heights from it, its window position and the positions of everything
// behind it.
void PlaceFrom(GeometryContext& state, TrackNode* node);

// Every layer from its root, after any change of the view transform, projection or layout.
void PlaceLayout(GeometryContext& state);

// Places the far ends of every piece behind `node`, branches before the main line goes on.
// Allocates nothing, so the whole layout can be walked after every scroll.
void PlaceFollowers(GeometryContext& state, TrackNode* node);

// The end of the curve at `node`, from its radius, the size of its turn and its variant, and
// the box of its circle.
void PlaceCurve(GeometryContext& state, TrackNode* node);

void UpdateScreenFields(const ViewState& view, TrackNode* node);

// The window square around the circle of radius r about (cx, cy).
void ArcBoxAround(const ViewState& view, WinRect& box, double cx, double cy, double r);

// The node's shape from its piece's variant and, for turnouts, the boxes of the diverging arcs
// with the right-hand mark.
void TurnoutArcBoxes(const ViewState& view, TrackNode* node);

// Makes the node an open end on ActiveLayer at the world origin; height, flags, number and
// links stay.
void InitEndNode(GeometryContext& state, TrackNode* node);

// Replaces the layout by eight fixed-height root nodes at x = 0, 100, .. 700 mm with the
// root of layer 0 as the current node.
void ResetLayout(GeometryContext& state);
