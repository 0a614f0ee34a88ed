// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct TrackNode;
struct GeometryContext;

// After an edit at `node`: heights from it and the positions of everything behind it, then the
// status line of CurNode.
void RecomputeFrom(GeometryContext& state, TrackNode* node);

// Every layer from its root, after any change of the view transform, projection or layout,
// then the status line of CurNode.
void RecomputeLayout(GeometryContext& state);

// Replaces the layout by eight fixed-height root nodes at x = 0, 100, .. 700 mm and shows the
// root of layer 0 as the current node.
void NewLayout(GeometryContext& state);
