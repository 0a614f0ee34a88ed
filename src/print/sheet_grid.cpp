// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/sheet_grid.h"

#include "platform/reports.h"

#include <algorithm>

namespace {

// Keeps which sheets of a grid are printed and derives from it their places, the count text and
// the marks for glueing. The flags lie row by row in one vector, so column 2 of row 1 in a grid 4
// wide is entry 6. PrintEverySheet must size that vector before LeaveOutSheet can clear entries.
// The marks depend on the neighbours' flags, so they are planned once the leaving out is done.
size_t indexOf(const SheetGrid& grid, int column, int row) {
    return static_cast<size_t>(row) * static_cast<size_t>(grid.columns) +
           static_cast<size_t>(column);
}

} // namespace

void PrintEverySheet(SheetGrid& grid) {
    // Negative counts become 0 here, as a cast to size_t would turn them into huge sizes. Flags
    // cleared earlier are set again.
    grid.printed.assign(static_cast<size_t>(std::max(grid.columns, 0)) *
                            static_cast<size_t>(std::max(grid.rows, 0)),
                        true);
}

double SheetWorldLeft(const SheetGrid& grid, int column) {
    return grid.worldLeft + column * (grid.sheetW - grid.overlap);
}

double SheetWorldBottom(const SheetGrid& grid, int row) {
    return grid.worldBottom + row * (grid.sheetH - grid.overlap);
}

// The range tests come before indexOf, since a column beyond the edge would otherwise land in
// another row. The size test covers a grid whose counts are set but whose flags are not.
bool SheetPrinted(const SheetGrid& grid, int column, int row) {
    return column >= 0 && column < grid.columns && row >= 0 && row < grid.rows &&
           indexOf(grid, column, row) < grid.printed.size() &&
           grid.printed[indexOf(grid, column, row)];
}

void LeaveOutSheet(SheetGrid& grid, int column, int row) {
    if (SheetPrinted(grid, column, row)) {
        grid.printed[indexOf(grid, column, row)] = false;
    }
}

int PrintedSheets(const SheetGrid& grid) {
    return static_cast<int>(std::count(grid.printed.begin(), grid.printed.end(), true));
}

bool HasOverview(const SheetGrid& grid) {
    return PrintedSheets(grid) > 1;
}

std::string SheetCountText(const SheetGrid& grid) {
    const int printed = PrintedSheets(grid);
    const int leftOut = static_cast<int>(grid.printed.size()) - printed;
    // Whole for each set of parts, so that a translation orders them; only several sheets have
    // an overview.
    if (printed == 1) {
        return leftOut > 0 ? FormatText("%d sheet, %d left out", printed, leftOut)
                           : FormatText("%d sheet", printed);
    }
    if (HasOverview(grid)) {
        return leftOut > 0 ? FormatText("%d sheets, %d left out, and an overview", printed, leftOut)
                           : FormatText("%d sheets and an overview", printed);
    }
    // Reached only with no sheet printed, as one sheet and several have returned above.
    return leftOut > 0 ? FormatText("%d sheets, %d left out", printed, leftOut)
                       : FormatText("%d sheets", printed);
}

SheetMarks PlanSheetMarks(const SheetGrid& grid, double areaWidthMm, double areaHeightMm,
                          int column, int row) {
    SheetMarks marks;
    const double w = areaWidthMm;
    const double h = areaHeightMm;
    // Crosses sit midway across the shared strip, so those of two neighbours meet when glued. With
    // sheets 200 mm wide and 10 mm shared, the right cross is at 195; the next sheet starts at 190
    // and has its left cross at 5, again 195.
    const double middle = kSheetOverlapMm / 2;
    const bool left = SheetPrinted(grid, column - 1, row);
    const bool right = SheetPrinted(grid, column + 1, row);
    const bool above = SheetPrinted(grid, column, row + 1);
    const bool below = SheetPrinted(grid, column, row - 1);
    // Only the left and lower edges are cut, because a sheet lies over its neighbours there and
    // under those to the right and above. In these marks y grows down the paper, while rows count
    // upwards.
    if (left) {
        marks.cuts.push_back({0.0, 0.0, 0.0, h});
        marks.crosses.push_back({middle, h / 4});
        marks.crosses.push_back({middle, h * 3 / 4});
    }
    if (below) {
        marks.cuts.push_back({0.0, h, w, h});
    }
    if (right) {
        marks.crosses.push_back({w - middle, h / 4});
        marks.crosses.push_back({w - middle, h * 3 / 4});
    }
    if (above) {
        marks.crosses.push_back({w / 4, middle});
        marks.crosses.push_back({w * 3 / 4, middle});
    }
    if (below) {
        marks.crosses.push_back({w / 4, h - middle});
        marks.crosses.push_back({w * 3 / 4, h - middle});
    }
    using Side = SheetMarks::Side;
    // A left-out neighbour is still named, though it gets no cut or cross; beyond the grid's edge
    // there is nothing to name. Numbers are stored counting from 1.
    auto beyond = [&](Side side, int c, int r, bool printed) {
        if (c >= 0 && c < grid.columns && r >= 0 && r < grid.rows) {
            marks.neighbours.push_back({side, c + 1, r + 1, printed});
        }
    };
    beyond(Side::Left, column - 1, row, left);
    beyond(Side::Right, column + 1, row, right);
    beyond(Side::Above, column, row + 1, above);
    beyond(Side::Below, column, row - 1, below);
    return marks;
}

std::string NeighbourText(const SheetMarks::Neighbour& n) {
    using Side = SheetMarks::Side;
    // Tested before the side, so that no sheet is told to be glued to one that was not printed.
    if (!n.printed) {
        return FormatText("page %d:%d left out", n.column, n.row);
    }
    if (n.side == Side::Left || n.side == Side::Below) {
        return FormatText("page %d:%d: cut here, lay this sheet over it", n.column, n.row);
    }
    return FormatText("page %d:%d lies over this strip", n.column, n.row);
}
