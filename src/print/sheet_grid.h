// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Paper mm that neighbouring sheets share, so that they can be glued together.
inline constexpr double kSheetOverlapMm = 10.0;

// The sheets that a poster or a print job cuts the plan into, row 0 at the bottom and column 0
// at the left, and which of them are printed.
struct SheetGrid {
    int columns = 0;
    int rows = 0;
    // World mm: the lower left corner of sheet 1:1, what one sheet shows across and up, and the
    // strip that neighbours share.
    double worldLeft = 0.0;
    double worldBottom = 0.0;
    double sheetW = 0.0;
    double sheetH = 0.0;
    double overlap = 0.0;
    // Row by row from the bottom, each row from the left; all of them at first.
    std::vector<bool> printed;
};

// The grid's printed flags, every sheet printed.
void PrintEverySheet(SheetGrid& grid);

// The world point at the lower left corner of a sheet; column and row counted from 0.
double SheetWorldLeft(const SheetGrid& grid, int column);
double SheetWorldBottom(const SheetGrid& grid, int row);
// False for a sheet left out and for one beyond the grid's edges.
bool SheetPrinted(const SheetGrid& grid, int column, int row);
void LeaveOutSheet(SheetGrid& grid, int column, int row);
int PrintedSheets(const SheetGrid& grid);
// A job of more than one sheet starts with an overview of them.
bool HasOverview(const SheetGrid& grid);

// What a job will print, as "18 sheets, 10 left out, and an overview" or "1 sheet".
std::string SheetCountText(const SheetGrid& grid);

// Guides for glueing, in paper mm from the top-left corner of a sheet's area.
struct SheetMarks {
    struct Line {
        double x1, y1, x2, y2;
    };
    struct Point {
        double x, y;
    };
    // Along the edges that are trimmed and laid over a neighbour: to the left and below.
    std::vector<Line> cuts;
    // In the middle of every strip shared with a neighbour, at the same place on both sheets.
    std::vector<Point> crosses;
    enum class Side { Left, Right, Above, Below };
    // The sheet beyond an edge, column and row counted from 1, named at the middle of that
    // edge. A printed one is glued there: the sheet lies over the strip of the neighbour to its
    // left and below it, and under those of the neighbours to its right and above it.
    struct Neighbour {
        Side side;
        int column;
        int row;
        bool printed;
    };
    std::vector<Neighbour> neighbours;
};
// Cuts and crosses only towards the neighbours that are printed; the sheet's area is
// areaWidthMm by areaHeightMm of paper.
SheetMarks PlanSheetMarks(const SheetGrid& grid, double areaWidthMm, double areaHeightMm,
                          int column, int row);

// What the name at an edge says: "page 1:2 left out", or which of the two lies over the
// strip they share.
std::string NeighbourText(const SheetMarks::Neighbour& neighbour);
