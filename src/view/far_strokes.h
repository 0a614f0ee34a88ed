// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/view_state.h"

class Canvas;
struct Circle;

// Strokes that the window range cannot hold. A window position is clamped at the ends of the
// range and, for y, wraps in 16 bits beyond them; a line or an arc box built from such a
// position has another shape than the piece, which a view at a fine resolution, such as an
// export's, would draw right across itself. These strokes are drawn from the world instead,
// cut to the window and a margin around it.

// Whether the world point keeps its own window position: neither the clamp nor the wrap
// moves it.
bool ProjectsExactly(const ViewState& view, double x, double y);
// Whether every corner of the circle's window box does.
bool CircleProjectsExactly(const ViewState& view, const Circle& circle);

void DrawFarLine(Canvas& canvas, const ViewState& view, double x1, double y1, double x2, double y2);
// The arc of the circle counter-clockwise from the ray towards (fromX, fromY) to the ray
// towards (toX, toY), all in world mm, as chords within a quarter pixel of it.
void DrawFarArc(Canvas& canvas, const ViewState& view, const Circle& circle, double fromX,
                double fromY, double toX, double toY);
void DrawFarCircle(Canvas& canvas, const ViewState& view, const Circle& circle);
// The circle's centre in the window, when it lies within the window's margin; for its cross.
bool FarCentre(const ViewState& view, const Circle& circle, int& x, int& y);
