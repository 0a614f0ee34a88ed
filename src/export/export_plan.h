// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/export_options.h"
#include "print/sheet_grid.h"

#include <string>
#include <vector>

struct ViewState;

// World mm around the pieces of a one-page export.
inline constexpr double kExportMarginMm = 50.0;
// Paper mm: a poster sheet's edge that home printers cannot print on.
inline constexpr double kSheetBorderMm = 5.0;
// Posters beyond this many sheets are refused.
inline constexpr int kMaxPosterSheets = 1000;

// The box of the pieces in world mm; empty when no exported layer holds a piece.
struct ExportExtent {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

// The extent that ComputeExtent left in view.
ExportExtent ExtentOf(const ViewState& view);

// The plan drawn at 1:scale: the world point at its lower left corner and its size on paper.
struct PicturePlan {
    double scale = 10.0;
    double worldLeft = 0.0;
    double worldBottom = 0.0;
    double widthMm = 0.0;
    double heightMm = 0.0;
};

// The lines of the title block, and the room they take on paper.
struct TitleBlock {
    std::vector<std::string> lines;
};
inline constexpr double kTitlePoints = 7.0;
double TitleWidthMm(const TitleBlock& title);
double TitleHeightMm(const TitleBlock& title);

// Paper mm from the page's top-left corner.
struct PaperBox {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// One page: the picture, and under it the title block at the right.
struct PagePlan {
    double widthMm = 0.0;
    double heightMm = 0.0;
    PaperBox picture;
    PaperBox title;
    PicturePlan plan;
};

// At a fixed scale the page is the extent with its margin and the title strip; scale 0 fits
// them onto an A4 page, upright or across, whichever shows the plan larger.
PagePlan PlanPage(const ExportExtent& extent, double scale, const TitleBlock& title);

// Sheets of paper, each printing the area inside its border, neighbours sharing a strip; the
// grid's world box is that of the printable areas.
struct PosterPlan : SheetGrid {
    double paperWidthMm = 0.0;
    double paperHeightMm = 0.0;
    bool landscape = false;
    // The world point at the lower left corner of sheet 1:1's printable area.
    PicturePlan plan;
};

double PaperWidthMm(PosterPaper paper);
double PaperHeightMm(PosterPaper paper);

// The fewest sheets that cover the extent at 1:scale, upright or across (upright on a tie);
// the sheets are centred on the extent.
PosterPlan PlanPoster(const ExportExtent& extent, double scale, PosterPaper paper);

double PrintableWidthMm(const PosterPlan& plan);
double PrintableHeightMm(const PosterPlan& plan);
// The marks of a sheet over its printable area.
SheetMarks PlanSheetMarks(const PosterPlan& plan, int column, int row);
