// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/print_sheets.h"

#include "view/view_state.h"

#include <algorithm>
#include <cmath>

namespace {

// Cuts the extent in view into overlapping sheets, treating columns and rows alike. PlanSheets
// scales paper mm to world mm, takes a first guess from estimate and lets cover raise it where it
// falls short. The origin functions and GridOf then read the finished plan, in which positions
// step by the sheet size less the overlap.
constexpr double kMargin = 50.0;
constexpr double kEstimateTrim = 100.0;
// Sheet counts are 16-bit values; an absurd extent must not overflow them.
constexpr double kMaxSheets = 32000.0;

int clampedCount(double count) {
    return static_cast<int>(std::clamp(std::trunc(count), -kMaxSheets, kMaxSheets));
}

int estimate(double low, double high, double sheet) {
    return clampedCount((high - low - kEstimateTrim) / sheet + 1.0);
}

// Adds sheets until the last one ends beyond high plus the margin.
int cover(int count, double first, double high, double step) {
    const double needed = high + kMargin - first;
    // With a step of 2000, first at -50 and high at 6000, needed is 6100: three sheets count as
    // 6000, so the count becomes 4. The last sheet's own overlap is not credited.
    if (needed > count * step) {
        count = std::max(count, clampedCount(std::ceil(needed / step)));
        // Rounding in the division can leave the product just short; the limit ends the loop for
        // an extent too large to cover.
        while (needed > count * step && count < kMaxSheets) {
            ++count;
        }
    }
    return std::max(count, 0);
}

} // namespace

SheetPlan PlanSheets(const ViewState& view, double paperWidthMm, double paperHeightMm,
                     double printScale) {
    SheetPlan plan;
    plan.sheetW = paperWidthMm * printScale;
    plan.sheetH = paperHeightMm * printScale;
    plan.overlap = kSheetOverlapMm * printScale;
    plan.firstX = view.XMin - kMargin;
    plan.firstY = view.YMin - kMargin;
    // Keeps a zero or negative step out of cover's division; written as a negation, the test
    // catches NaN too.
    if (!(plan.sheetW > plan.overlap && plan.sheetH > plan.overlap)) {
        return plan;
    }
    plan.estimatedColumns = estimate(view.XMin, view.XMax, plan.sheetW);
    plan.estimatedRows = estimate(view.YMin, view.YMax, plan.sheetH);
    plan.columns = cover(plan.estimatedColumns, plan.firstX, view.XMax, plan.sheetW - plan.overlap);
    plan.rows = cover(plan.estimatedRows, plan.firstY, view.YMax, plan.sheetH - plan.overlap);
    return plan;
}

double SheetOriginX(const SheetPlan& plan, int column) {
    return column * (plan.sheetW - plan.overlap) + plan.firstX;
}

double SheetOriginY(const SheetPlan& plan, int row) {
    return row * (plan.sheetH - plan.overlap) + plan.firstY;
}

SheetGrid GridOf(const SheetPlan& plan) {
    SheetGrid grid;
    grid.columns = plan.columns;
    grid.rows = plan.rows;
    grid.worldLeft = plan.firstX;
    grid.worldBottom = plan.firstY;
    grid.sheetW = plan.sheetW;
    grid.sheetH = plan.sheetH;
    grid.overlap = plan.overlap;
    PrintEverySheet(grid);
    return grid;
}
