// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_plan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

// Checks the plans that exports are laid out from, without drawing anything. The poster tests plan
// a grid of sheets, turn each sheet's place back into world millimetres and check the cover, the
// shared strips and the marks that neighbours have in common. Leaving a sheet out changes the plan
// in place, so marks worked out earlier do not show it. The page test covers a single page with
// its title strip, and the last one reads formats from paths and writes scales as text.
TEST(ExportPlan, PosterTakesTheFewestSheetsEitherWayRound) {
    struct Case {
        const char* what;
        ExportExtent extent;
        double scale;
        PosterPaper paper;
        bool landscape;
        int columns;
        int rows;
    };
    // An A4 sheet prints 200 x 287 mm upright. The oval is 717 x 384 mm, which takes 3 x 2 = 6
    // sheets across but 4 x 2 = 8 upright, so across wins. At 200.5 x 287 both ways need two
    // sheets, and the tie goes to upright. An extent without height still gets one row.
    const Case cases[] = {
        // The oval example's pieces at 1:1: three sheets across and two up on A4 across.
        {"oval", {8, 60, 725, 444}, 1.0, PosterPaper::A4, true, 3, 2},
        {"one piece", {0, 0, 100, 0}, 1.0, PosterPaper::A4, false, 1, 1},
        {"just the printable area", {0, 0, 200, 287}, 1.0, PosterPaper::A4, false, 1, 1},
        {"a hair more, upright on a tie", {0, 0, 200.5, 287}, 1.0, PosterPaper::A4, false, 2, 1},
        {"tall on A3", {0, 0, 500, 1500}, 1.0, PosterPaper::A3, false, 2, 4},
        {"scale shrinks it", {0, 0, 7170, 3840}, 10.0, PosterPaper::A4, true, 3, 2},
    };
    for (const Case& c : cases) {
        const PosterPlan plan = PlanPoster(c.extent, c.scale, c.paper);
        EXPECT_EQ(plan.landscape, c.landscape) << c.what;
        EXPECT_EQ(plan.columns, c.columns) << c.what;
        EXPECT_EQ(plan.rows, c.rows) << c.what;
        // The sheets cover the extent, centred on it.
        const double w = PrintableWidthMm(plan) * c.scale;
        const double h = PrintableHeightMm(plan) * c.scale;
        EXPECT_LE(SheetWorldLeft(plan, 0), c.extent.xMin + 1e-9) << c.what;
        EXPECT_GE(SheetWorldLeft(plan, plan.columns - 1) + w, c.extent.xMax - 1e-9) << c.what;
        EXPECT_LE(SheetWorldBottom(plan, 0), c.extent.yMin + 1e-9) << c.what;
        EXPECT_GE(SheetWorldBottom(plan, plan.rows - 1) + h, c.extent.yMax - 1e-9) << c.what;
        // Centred means that the slack left of the extent equals the slack right of it.
        EXPECT_NEAR(c.extent.xMin - SheetWorldLeft(plan, 0),
                    SheetWorldLeft(plan, plan.columns - 1) + w - c.extent.xMax, 1e-6)
            << c.what;
    }
}

TEST(ExportPlan, NeighbouringSheetsShareTheirStripAndCrosses) {
    const PosterPlan plan = PlanPoster({0, 0, 1000, 800}, 1.0, PosterPaper::A4);
    ASSERT_GT(plan.columns, 1);
    ASSERT_GT(plan.rows, 1);
    // The overlap is set in paper millimetres, so the scale turns it into world millimetres.
    const double step = kSheetOverlapMm * plan.plan.scale;
    EXPECT_NEAR(SheetWorldLeft(plan, 0) + PrintableWidthMm(plan) * plan.plan.scale -
                    SheetWorldLeft(plan, 1),
                step, 1e-9);
    // Each cross, taken to world mm, is found on every sheet that shares its strip.
    std::multiset<std::pair<long, long>> crosses;
    for (int row = 0; row < plan.rows; ++row) {
        for (int column = 0; column < plan.columns; ++column) {
            const SheetMarks marks = PlanSheetMarks(plan, column, row);
            // A sheet is cut on the left if it has a column before it and at the bottom if it has
            // a row below it: sheet 0, 0 has no cut, sheet 1, 1 has two.
            EXPECT_EQ(marks.cuts.size(), static_cast<size_t>((column > 0) + (row > 0)));
            for (const SheetMarks::Point& p : marks.crosses) {
                const double x = SheetWorldLeft(plan, column) + p.x * plan.plan.scale;
                // Marks count y down from the top of the printable area while world y grows
                // upwards, hence the flip.
                const double y =
                    SheetWorldBottom(plan, row) + (PrintableHeightMm(plan) - p.y) * plan.plan.scale;
                // Rounding to thousandths of a millimetre lets a cross worked out from two sheets
                // compare equal, though the doubles may differ in their last digits.
                crosses.insert({std::lround(x * 1000), std::lround(y * 1000)});
            }
        }
    }
    ASSERT_FALSE(crosses.empty());
    for (const auto& cross : crosses) {
        EXPECT_EQ(crosses.count(cross), 2u) << cross.first << " " << cross.second;
    }
}

TEST(ExportPlan, ASheetLeftOutTakesItsMarksFromItsNeighbours) {
    PosterPlan plan = PlanPoster({0, 0, 1200, 1200}, 1.0, PosterPaper::A4);
    // Sheet 1, 1 needs a neighbour on each of its four edges.
    ASSERT_GE(plan.columns, 3);
    ASSERT_GE(plan.rows, 3);
    const int sheets = plan.columns * plan.rows;
    using Side = SheetMarks::Side;
    const SheetMarks before = PlanSheetMarks(plan, 1, 1);
    EXPECT_EQ(before.neighbours.size(), 4u);
    // Columns and rows count from 0 here but from 1 in the neighbours and their texts: this is
    // page 3:2, the next one 2:1.
    LeaveOutSheet(plan, 2, 1);
    LeaveOutSheet(plan, 1, 0);
    EXPECT_EQ(PrintedSheets(plan), sheets - 2);
    EXPECT_FALSE(SheetPrinted(plan, 2, 1));
    EXPECT_FALSE(SheetPrinted(plan, -1, 0));
    EXPECT_FALSE(SheetPrinted(plan, 0, plan.rows));
    // Sheet 2:2 keeps its cut and crosses towards 1:2 on the left and its crosses towards 2:3
    // above; towards 3:2 and 2:1 it has none, nor a cut below, and names them as left out.
    const SheetMarks marks = PlanSheetMarks(plan, 1, 1);
    EXPECT_EQ(marks.cuts.size(), 1u);
    EXPECT_EQ(marks.crosses.size(), before.crosses.size() / 2);
    struct Named {
        Side side;
        int column;
        int row;
        bool printed;
        const char* text;
    };
    const Named named[] = {
        {Side::Left, 1, 2, true, "page 1:2: cut here, lay this sheet over it"},
        {Side::Right, 3, 2, false, "page 3:2 left out"},
        {Side::Above, 2, 3, true, "page 2:3 lies over this strip"},
        {Side::Below, 2, 1, false, "page 2:1 left out"},
    };
    // The loop compares by position, so the order left, right, above, below is part of what is
    // checked.
    ASSERT_EQ(marks.neighbours.size(), std::size(named));
    for (size_t i = 0; i < std::size(named); ++i) {
        const SheetMarks::Neighbour& n = marks.neighbours[i];
        EXPECT_EQ(n.side, named[i].side) << named[i].text;
        EXPECT_EQ(n.column, named[i].column) << named[i].text;
        EXPECT_EQ(n.row, named[i].row) << named[i].text;
        EXPECT_EQ(n.printed, named[i].printed) << named[i].text;
        EXPECT_EQ(NeighbourText(n), named[i].text);
    }
    // A corner sheet has neighbours on two edges only.
    EXPECT_EQ(PlanSheetMarks(plan, 0, 0).neighbours.size(), 2u);
}

TEST(ExportPlan, PageIsTheExtentWithItsMarginAndTheTitleStrip) {
    const TitleBlock title{
        {"Layout oval.lot", "Library roco-n.trk, N 1:160", "Scale 1:10", "Date 2026-12-24"}};
    const PagePlan page = PlanPage({8, 60, 725, 444}, 10.0, title);
    // The margin is in world millimetres and is scaled with the drawing: 717 mm of track and 50 mm
    // on each side make 817 / 10 = 81.7 mm on paper.
    EXPECT_DOUBLE_EQ(page.picture.width, (717 + 2 * kExportMarginMm) / 10);
    EXPECT_DOUBLE_EQ(page.picture.height, (384 + 2 * kExportMarginMm) / 10);
    EXPECT_DOUBLE_EQ(page.plan.worldLeft, 8 - kExportMarginMm);
    EXPECT_DOUBLE_EQ(page.plan.worldBottom, 60 - kExportMarginMm);
    EXPECT_DOUBLE_EQ(page.widthMm, std::max(page.picture.width, TitleWidthMm(title)));
    EXPECT_DOUBLE_EQ(page.heightMm, page.picture.height + TitleHeightMm(title));
    EXPECT_DOUBLE_EQ(page.title.left + page.title.width, page.widthMm);
    EXPECT_DOUBLE_EQ(page.title.top, page.picture.height);

    // A long, low layout is fitted across the A4 page, inside its border.
    const PagePlan fit = PlanPage({0, 0, 5000, 1000}, 0.0, title);
    // A scale of 0 asks for the fit to A4.
    EXPECT_DOUBLE_EQ(fit.widthMm, 297.0);
    EXPECT_DOUBLE_EQ(fit.heightMm, 210.0);
    EXPECT_NEAR(fit.picture.width, 297.0 - 20.0, 1e-9);
    // The width decides: 5000 mm and two margins of 50 go into the 277 mm between the borders,
    // about 1:18.4. The 1100 mm of height then take only about 60 mm.
    EXPECT_NEAR(fit.plan.scale, 5100.0 / 277.0, 1e-9);
    EXPECT_LE(fit.picture.top + fit.picture.height, fit.title.top + 1e-9);
}

TEST(ExportOptions, FormatFromTheExtensionInAnyCase) {
    EXPECT_EQ(FormatOfPath("a/plan.PDF"), ExportFormat::Pdf);
    EXPECT_EQ(FormatOfPath("plan.svg"), ExportFormat::Svg);
    EXPECT_EQ(FormatOfPath("plan.Png"), ExportFormat::Png);
    EXPECT_EQ(FormatOfPath("parts.csv"), ExportFormat::Csv);
    EXPECT_EQ(FormatOfPath("plan.txt"), std::nullopt);
    // A dot in a folder's name does not make an extension.
    EXPECT_EQ(FormatOfPath("my.pdf/plan"), std::nullopt);
    EXPECT_EQ(ScaleText(10.0), "10");
    EXPECT_EQ(ScaleText(18.41), "18.4");
}

} // namespace
