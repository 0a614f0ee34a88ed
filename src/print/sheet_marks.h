// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/sheet_grid.h"

class Canvas;

// Points of the text that names the neighbours, and the sheet's own label on a poster.
inline constexpr int kSheetMarkPoints = 6;

// Dotted cut lines, registration crosses and each neighbour's name with an arrow towards a
// printed one, in the canvas's pixels over a sheet's area of width by height pixels from
// (0, 0), at pxPerMm pixels per paper mm.
void DrawSheetMarks(Canvas& canvas, const SheetMarks& marks, int width, int height, double pxPerMm);
