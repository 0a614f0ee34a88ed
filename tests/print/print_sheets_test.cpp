// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/print_sheets.h"
#include "view/view_state.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Tests how many sheets a layout needs and where each begins, from nothing but an extent, a paper
// size and a scale. This helper builds the extent away from zero, so a plan that forgot the lower
// bounds would give wrong origins. Fixed cases pin down the estimate and the corrected count, and
// a sweep over widths checks that the sheets cover the layout without excess.
ViewState Extent(double width, double height) {
    ViewState view;
    view.XMin = 200.0;
    view.XMax = 200.0 + width;
    view.YMin = -300.0;
    view.YMax = -300.0 + height;
    return view;
}

struct SheetCase {
    double width;
    double height;
    double paperW;
    double paperH;
    double scale;
    int estimatedColumns;
    int estimatedRows;
    int columns;
    int rows;
};

// In the last case sheets of 203 mm overlap by 10 and so step by 193. 52 of them reach 52 * 193 +
// 10 = 10046 mm, short of the 10100 that the width and two margins of 50 take, so 53 are needed.
TEST(PrintSheets, CountsFromTheEstimateAndItsCorrection) {
    const std::vector<SheetCase> cases = {
        {3000, 1000, 203, 290, 10, 2, 1, 2, 1},
        {80, 60, 203, 290, 10, 0, 0, 1, 1},
        {0, 0, 203, 290, 1, 0, 0, 1, 1},
        // One correction is enough here: 1 sheet of 1930 mm does not reach 2050.
        {2000, 2800, 203, 290, 10, 1, 1, 2, 2},
        {2030, 2900, 203, 290, 10, 1, 1, 2, 2},
        // Landscape paper, 1:50.
        {20000, 9000, 290, 203, 50, 2, 1, 2, 1},
        // Many sheets wide at 1:1: a single correction would stop at 50 columns.
        {10000, 3500, 203, 290, 1, 49, 12, 53, 13},
    };
    for (const SheetCase& c : cases) {
        const SheetPlan plan = PlanSheets(Extent(c.width, c.height), c.paperW, c.paperH, c.scale);
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at 1:" << c.scale);
        EXPECT_EQ(plan.estimatedColumns, c.estimatedColumns);
        EXPECT_EQ(plan.estimatedRows, c.estimatedRows);
        EXPECT_EQ(plan.columns, c.columns);
        EXPECT_EQ(plan.rows, c.rows);
        EXPECT_DOUBLE_EQ(plan.overlap, 10.0 * c.scale);
    }
}

TEST(PrintSheets, OriginsStepBySheetLessOverlapFromTheMargin) {
    const SheetPlan plan = PlanSheets(Extent(3000, 1000), 203, 290, 10);
    EXPECT_DOUBLE_EQ(plan.sheetW, 2030.0);
    EXPECT_DOUBLE_EQ(plan.sheetH, 2900.0);
    // The first sheet starts 50 world mm before the extent, at 200 - 50 = 150. The next follows
    // after 2030 - 100 = 1930, at 2080.
    EXPECT_DOUBLE_EQ(SheetOriginX(plan, 0), 150.0);
    EXPECT_DOUBLE_EQ(SheetOriginX(plan, 1), 2080.0);
    EXPECT_DOUBLE_EQ(SheetOriginY(plan, 0), -350.0);
    EXPECT_DOUBLE_EQ(SheetOriginY(plan, 2), -350.0 + 2 * 2800.0);
}

TEST(PrintSheets, WideLayoutsAreCoveredWithTheirMargins) {
    for (const double scale : {1.0, 2.0, 5.0}) {
        for (double width = 0.0; width <= 30000.0; width += 377.0) {
            const ViewState view = Extent(width, width / 3.0);
            const SheetPlan plan = PlanSheets(view, 203, 290, scale);
            SCOPED_TRACE(testing::Message() << width << " at 1:" << scale);
            // Asserted, as the checks below take the last sheet's index from these counts.
            ASSERT_GE(plan.columns, 1);
            ASSERT_GE(plan.rows, 1);
            EXPECT_GE(SheetOriginX(plan, plan.columns - 1) + plan.sheetW, view.XMax + 50.0);
            EXPECT_GE(SheetOriginY(plan, plan.rows - 1) + plan.sheetH, view.YMax + 50.0);
            // No sheet more than the estimate or the correction asks for; the correction wants
            // the margin covered short of the last overlap.
            const bool coveredWithOneLess =
                SheetOriginX(plan, plan.columns - 1) >= view.XMax + 50.0;
            EXPECT_TRUE(!coveredWithOneLess || plan.columns == plan.estimatedColumns);
        }
    }
}

TEST(PrintSheets, NoSheetWithoutExtentOrForPaperNoLargerThanTheOverlap) {
    const SheetPlan empty = PlanSheets(ViewState{}, 203, 290, 10);
    EXPECT_EQ(empty.columns, 0);
    EXPECT_EQ(empty.rows, 0);
    // At 1:1 the overlap is 10 mm, so paper of 10 mm would advance by 0 and no number of sheets
    // could cover anything.
    for (const double paper : {10.0, 0.0, -5.0}) {
        const SheetPlan plan = PlanSheets(Extent(1000, 1000), paper, 290, 1);
        EXPECT_EQ(plan.columns * plan.rows, 0) << paper;
    }
}

TEST(PrintSheets, AnAbsurdExtentStaysWithinSixteenBitCounts) {
    // At 193 mm a step this width would need far more sheets than a 16-bit count can hold, so the
    // plan has to cap it.
    const SheetPlan plan = PlanSheets(Extent(1e15, 1e15), 203, 290, 1);
    EXPECT_LE(plan.columns, 32000);
    EXPECT_LE(plan.rows, 32000);
}

} // namespace
