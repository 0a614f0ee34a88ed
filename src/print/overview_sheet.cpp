// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/overview_sheet.h"

#include "platform/reports.h"
#include "view/canvas.h"
#include "view/track_drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// Fits a whole grid of print sheets under a heading on one page and draws it there. PlanOverview
// settles the scale and the plan's place in paper mm; DrawOverviewGrid then turns world positions
// into canvas pixels through that plan, so both need the same grid. World y grows upwards and
// canvas y downwards, which is why heights are measured from the grid's top edge.
constexpr double kBorderMm = 10.0;
constexpr double kHeadingPoints = 10.0;
constexpr double kNamePoints = 8.0;
constexpr double kSmallNamePoints = 6.0;
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kHeadingMm = 2.0 * kHeadingPoints * kMmPerPoint;

// Each sheet but the last adds its width less the shared strip: three sheets 200 wide with an
// overlap of 10 span 2 * 190 + 200 = 580.
double gridWidth(const SheetGrid& grid) {
    return (grid.columns - 1) * (grid.sheetW - grid.overlap) + grid.sheetW;
}

double gridHeight(const SheetGrid& grid) {
    return (grid.rows - 1) * (grid.sheetH - grid.overlap) + grid.sheetH;
}

} // namespace

OverviewPlan PlanOverview(const SheetGrid& grid, double pageWidthMm, double pageHeightMm) {
    OverviewPlan plan;
    // A page smaller than its borders still gets an area of 1 mm, so the ratios below stay finite.
    const double areaW = std::max(pageWidthMm - 2 * kBorderMm, 1.0);
    const double areaH = std::max(pageHeightMm - 2 * kBorderMm - kHeadingMm, 1.0);
    const double worldW = gridWidth(grid);
    const double worldH = gridHeight(grid);
    // The larger ratio makes both directions fit: a world of 2000 by 1000 on an area of 200 by 200
    // gives 10, thus a plan of 200 by 100, centred in the area. The tiny floor keeps the later
    // divisions from dividing by zero.
    plan.scale = std::max({worldW / areaW, worldH / areaH, 1e-9});
    plan.width = worldW / plan.scale;
    plan.height = worldH / plan.scale;
    plan.left = kBorderMm + (areaW - plan.width) / 2;
    plan.top = kBorderMm + kHeadingMm + (areaH - plan.height) / 2;
    return plan;
}

std::string OverviewHeading(const SheetGrid& grid) {
    const int leftOut = static_cast<int>(grid.printed.size()) - PrintedSheets(grid);
    return FormatText("Overview: %d sheets", PrintedSheets(grid)) +
           (leftOut > 0 ? FormatText(", %d left out (crossed)", leftOut) : std::string());
}

void DrawOverviewGrid(Canvas& canvas, const SheetGrid& grid, const OverviewPlan& plan,
                      double pxPerMm) {
    auto px = [pxPerMm](double mm) { return static_cast<int>(std::lround(mm * pxPerMm)); };
    const double worldTop = grid.worldBottom + gridHeight(grid);
    auto xOf = [&](double worldX) {
        return px(plan.left + (worldX - grid.worldLeft) / plan.scale);
    };
    auto yOf = [&](double worldY) { return px(plan.top + (worldTop - worldY) / plan.scale); };
    canvas.setTextColour(LabelColour);
    // The font and text colour set from here on are not put back; the caller has to set its own
    // again.
    canvas.setFont(Font{"arial", kHeadingPoints, 700});
    canvas.drawText(px(kBorderMm), px(kBorderMm), OverviewHeading(grid));
    // Each sheet's cell ends in the middle of the strips it shares, so that the cells tile
    // the plan as the glued sheets do.
    const double half = grid.overlap / 2;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const double worldLeft = SheetWorldLeft(grid, column);
            const double worldBottom = SheetWorldBottom(grid, row);
            // Only inner edges move in by half the overlap: with sheets 200 wide and an overlap of
            // 10, the first cell ends at 195 and the second, whose sheet starts at 190, begins
            // there too.
            const int left = xOf(worldLeft + (column > 0 ? half : 0.0));
            const int right =
                xOf(worldLeft + grid.sheetW - (column + 1 < grid.columns ? half : 0.0));
            const int bottom = yOf(worldBottom + (row > 0 ? half : 0.0));
            const int top = yOf(worldBottom + grid.sheetH - (row + 1 < grid.rows ? half : 0.0));
            const bool printed = SheetPrinted(grid, column, row);
            // Set afresh for each cell, since a crossed one leaves the dotted pen selected.
            canvas.setPen(Pen{});
            canvas.drawLine(left, top, right, top);
            canvas.drawLine(right, top, right, bottom);
            canvas.drawLine(right, bottom, left, bottom);
            canvas.drawLine(left, bottom, left, top);
            if (!printed) {
                canvas.setPen(Pen{{}, 0, PenStyle::Dotted});
                canvas.drawLine(left, top, right, bottom);
                canvas.drawLine(left, bottom, right, top);
            }
            // The sheet's own name, shortened where the cell is too narrow for it.
            const std::string full = FormatText("page %d:%d", column + 1, row + 1);
            const std::string brief = FormatText("%d:%d", column + 1, row + 1);
            // The first name that fits strictly inside the cell is drawn; a cell too small for
            // both stays unnamed.
            for (const auto& [name, points] :
                 {std::pair{full, kNamePoints}, std::pair{brief, kSmallNamePoints}}) {
                canvas.setFont(Font{"arial", points, printed ? 700 : 400});
                const TextExtent text = canvas.textExtent(name);
                if (text.width < right - left && text.height < bottom - top) {
                    canvas.drawText((left + right - text.width) / 2,
                                    (top + bottom - text.height) / 2, name);
                    break;
                }
            }
        }
    }
}
