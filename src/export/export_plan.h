// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/export_options.h"

#include <string>
#include <vector>

struct ViewState;

// World mm around the pieces of a one-page export.
inline constexpr double kExportMarginMm = 50.0;
// Paper mm: a poster sheet's edge that home printers cannot print on, and the strip that
// neighbouring sheets share.
inline constexpr double kSheetBorderMm = 5.0;
inline constexpr double kSheetOverlapMm = 10.0;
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

// Sheets of paper, each printing the area inside its border, neighbours sharing a strip.
struct PosterPlan {
    double paperWidthMm = 0.0;
    double paperHeightMm = 0.0;
    bool landscape = false;
    int columns = 0;
    int rows = 0;
    // The world point at the lower left corner of sheet 1:1's printable area.
    PicturePlan plan;
    // Whether each sheet is printed, row by row from the bottom, each row from the left; all
    // of them at first.
    std::vector<bool> printed;
};

double PaperWidthMm(PosterPaper paper);
double PaperHeightMm(PosterPaper paper);

// The fewest sheets that cover the extent at 1:scale, upright or across (upright on a tie);
// the sheets are centred on the extent.
PosterPlan PlanPoster(const ExportExtent& extent, double scale, PosterPaper paper);

double PrintableWidthMm(const PosterPlan& plan);
double PrintableHeightMm(const PosterPlan& plan);
// The world point at the lower left corner of the sheet's printable area; column and row
// counted from 0, row 0 at the bottom.
double SheetWorldLeft(const PosterPlan& plan, int column);
double SheetWorldBottom(const PosterPlan& plan, int row);
// False for a sheet left out and for one beyond the poster's edges.
bool SheetPrinted(const PosterPlan& plan, int column, int row);
void LeaveOutSheet(PosterPlan& plan, int column, int row);
int PrintedSheets(const PosterPlan& plan);

// Guides for glueing, in paper mm from the top-left corner of a sheet's printable area.
struct SheetMarks {
    struct Line {
        double x1, y1, x2, y2;
    };
    struct Point {
        double x, y;
    };
    // Along the edges that are laid over a neighbour: to the left and below.
    std::vector<Line> cuts;
    // In the middle of every strip shared with a neighbour, at the same place on both sheets.
    std::vector<Point> crosses;
    enum class Side { Left, Right, Above, Below };
    // A neighbour that the sheet is glued to, column and row counted from 1, to be named at
    // the middle of the edge they share.
    struct Neighbour {
        Side side;
        int column;
        int row;
    };
    std::vector<Neighbour> neighbours;
};
// Only towards the neighbours that are printed.
SheetMarks PlanSheetMarks(const PosterPlan& plan, int column, int row);
