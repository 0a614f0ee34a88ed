// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/sheet_grid.h"

struct ViewState;

// How the extent of the displayed layers, with a margin of 50 world mm around it, is cut into
// sheets that overlap by 10 mm of paper. Row 0 holds the smallest y, column 0 the smallest x.
struct SheetPlan {
    // World mm that one sheet shows across and up, and that neighbours share.
    double sheetW = 0.0;
    double sheetH = 0.0;
    double overlap = 0.0;
    // The first estimate of the counts, before any correction; negative for an empty extent.
    int estimatedColumns = 0;
    int estimatedRows = 0;
    int columns = 0;
    int rows = 0;
    // The world point at the lower left corner of sheet 0:0.
    double firstX = 0.0;
    double firstY = 0.0;
};

// The sheets for the extent in view on paper of that size in mm at the scale 1:printScale.
// The count is raised until the last sheet reaches the margin beyond the extent; paper no
// larger than the overlap gives no sheet.
SheetPlan PlanSheets(const ViewState& view, double paperWidthMm, double paperHeightMm,
                     double printScale);

// XOrigin and YOrigin of the sheet in that column and row.
double SheetOriginX(const SheetPlan& plan, int column);
double SheetOriginY(const SheetPlan& plan, int row);

// The grid of the plan's sheets, every one printed.
SheetGrid GridOf(const SheetPlan& plan);
