// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/sheet_grid.h"

#include <string>

class Canvas;

// Where the plan goes on the overview page that starts a job of many sheets: the whole grid
// fitted under a heading. Paper mm from the page's top-left corner.
struct OverviewPlan {
    // World mm per paper mm.
    double scale = 1.0;
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

OverviewPlan PlanOverview(const SheetGrid& grid, double pageWidthMm, double pageHeightMm);

// "Overview: 18 sheets, 10 left out (crossed)".
std::string OverviewHeading(const SheetGrid& grid);

// The heading, and over the plan the grid of sheets, each named as on the sheet and the ones
// left out crossed; in the canvas's pixels from the page's top-left corner at pxPerMm.
void DrawOverviewGrid(Canvas& canvas, const SheetGrid& grid, const OverviewPlan& plan,
                      double pxPerMm);
