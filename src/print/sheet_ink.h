// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/display_switches.h"
#include "print/sheet_grid.h"

#include <functional>

class Canvas;
struct ViewState;

// Paper pixels per mm at which the sheets are looked at for ink: fine enough that a line
// passing a sheet by is told from one that enters it, coarse enough that a grid of a thousand
// sheets takes a few passes over the layout.
inline constexpr double kInkPxPerPaperMm = 4.0;

// The switches of a pass that looks for ink: the pieces, and the frame when it is drawn; no grid,
// markers, labels or legend.
DisplaySwitches InkSwitches(const DisplaySwitches& display, bool frame);

// What a pass draws into a canvas that covers a part of the grid, through the view given.
using InkPass = std::function<void(Canvas& canvas, const ViewState& view)>;

// Leaves out each printed sheet of grid on which no line, arc or ellipse of the passes falls,
// with its pen's width; texts leave no ink. The passes run over the grid in parts within the
// window range, at pxPerWorldMm, each through a copy of base moved there.
void LeaveOutBlankSheets(SheetGrid& grid, double pxPerWorldMm, const ViewState& base,
                         const InkPass& pass);
