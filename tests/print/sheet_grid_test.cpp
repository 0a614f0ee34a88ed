// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/overview_sheet.h"
#include "print/sheet_grid.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks the text that counts the printed sheets and the overview page that shows them all. The
// helper makes a grid in which every sheet is set to print; each test then leaves sheets out and
// compares the text, or draws the overview on a recording canvas and searches what was recorded.
SheetGrid grid(int columns, int rows) {
    SheetGrid g;
    g.columns = columns;
    g.rows = rows;
    g.sheetW = 2000.0;
    g.sheetH = 2870.0;
    g.overlap = 100.0;
    PrintEverySheet(g);
    return g;
}

TEST(SheetGrid, TheCountNamesThePrintedTheLeftOutAndTheOverview) {
    struct Case {
        int columns;
        int rows;
        int leftOut;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, 0, "1 sheet"},
        {2, 1, 0, "2 sheets and an overview"},
        {2, 1, 1, "1 sheet, 1 left out"},
        {7, 4, 10, "18 sheets, 10 left out, and an overview"},
        {0, 0, 0, "0 sheets"},
    };
    for (const Case& c : cases) {
        SheetGrid g = grid(c.columns, c.rows);
        // Goes row by row: with 7 columns, i = 9 is column 2 of row 1. Ten different sheets are
        // left out of 28, so 18 remain.
        for (int i = 0; i < c.leftOut; ++i) {
            LeaveOutSheet(g, i % c.columns, i / c.columns);
        }
        EXPECT_EQ(SheetCountText(g), c.text);
        EXPECT_EQ(HasOverview(g), PrintedSheets(g) > 1) << c.text;
    }
}

// Every sheet is named in its cell as on the sheet, inside the plan's box on the page; the one
// left out is crossed with dotted lines.
TEST(SheetGrid, TheOverviewNamesEverySheetAndCrossesTheOnesLeftOut) {
    SheetGrid g = grid(3, 2);
    LeaveOutSheet(g, 1, 0);
    const OverviewPlan plan = PlanOverview(g, 297.0, 210.0);
    EXPECT_GE(plan.left, 0.0);
    EXPECT_LE(plan.left + plan.width, 297.0 + 1e-9);
    EXPECT_LE(plan.top + plan.height, 210.0 + 1e-9);
    // Neighbouring sheets share the overlap of 100, so each column adds 1900 and the last one 100
    // more: 5800 in all. The scale leads from the page back to that width.
    EXPECT_NEAR(plan.width * plan.scale, 3 * 1900.0 + 100.0, 1e-6);
    RecordingCanvas canvas;
    DrawOverviewGrid(canvas, g, plan, 10.0);
    const std::vector<std::string> texts = canvas.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.front().find("Overview: 5 sheets, 1 left out (crossed)"), std::string::npos);
    for (const char* name :
         {"page 1:1", "page 2:1", "page 3:1", "page 1:2", "page 2:2", "page 3:2"}) {
        int found = 0;
        for (const std::string& text : texts) {
            found += text.find(name) != std::string::npos;
        }
        EXPECT_EQ(found, 1) << name;
    }
    int dotted = 0;
    for (const RecordingCanvas::Op& op : canvas.ops) {
        dotted += op.what.starts_with("line") && op.pen.style == PenStyle::Dotted;
    }
    // One sheet is left out, and its cross is two lines.
    EXPECT_EQ(dotted, 2);
}

} // namespace
