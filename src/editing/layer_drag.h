// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

struct GeometryContext;
struct ViewState;

// A left drag of a layer's root node: the layer follows the mouse and lands as one move of its
// root, made as the Rotate dialog's position fields make it. Of the window it sees only the
// view's transform, which turns the mouse's pixels into mm.
struct LayerDrag {
    int layer = -1; // -1: the press took no root
    int startX = 0;
    int startY = 0;
    double rootX = 0.0;
    double rootY = 0.0;
    bool moving = false;
};

// The layer whose root a left press at (px, py) takes: the active layer's when the press picks
// that root, else, when it picks no node of the active layer, the nearest root of another
// displayed layer within the pick radius (the lower layer on a tie); -1 for none.
int RootLayerAt(GeometryContext& state, const ViewState& view, int px, int py);

// A press remembers the root it took and where it stood.
LayerDrag BeginLayerDrag(GeometryContext& state, const ViewState& view, int px, int py);
// The layer follows the mouse while the button is held.
void MoveLayerDrag(GeometryContext& state, const ViewState& view, LayerDrag& drag, int px, int py);
// The root goes back where it stood, then the layer moves once by the whole travel, rounded
// to whole mm; a drag that ends where it began changes nothing.
void EndLayerDrag(GeometryContext& state, const ViewState& view, LayerDrag& drag, int px, int py);
// Escape: the layer goes back where it was.
void CancelLayerDrag(GeometryContext& state, LayerDrag& drag);
