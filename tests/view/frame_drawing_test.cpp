// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"
#include "view/frame_drawing.h"
#include "view/track_drawing.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// One pixel per mm with the world origin at the lower left corner, so window x is world x and
// window y is 500 - world y.
class FrameDrawing : public ::testing::Test {
protected:
    FrameDrawing() {
        state.view.XScale = 1.0;
        state.view.YScale = 1.0;
        state.view.XOrigin = 0.0;
        state.view.YOrigin = 0.0;
        state.view.ViewWidth = 800;
        state.view.ViewHeight = 500;
    }

    // Prepares a new ViewDC on each call, so changes a test made to the view or units take effect.
    // The canvas keeps earlier operations, so a test that draws twice must clear it in between.
    Strings drawGrid() {
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawGrid(dc);
        return canvas.drawnWithPens();
    }

    FakePlatform platform;
    AppState state{platform};
    RecordingCanvas canvas;
};

TEST_F(FrameDrawing, GridEveryTenthOfAMetreOverTenMetresEachWay) {
    const Strings drawn = drawGrid();
    // The values are 0 to 10000 and then -100 to -10000, 201 in all, each giving a line and its
    // label, once for rows and once for columns.
    ASSERT_EQ(drawn.size(), 4u * 201u);
    EXPECT_EQ(drawn[0], "line 0 500 32000 500 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[1], "text 3 490 0 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[2], "line 0 400 32000 400 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[3], "text 3 390 100 @0,128,0 w0 solid");
    // Value number 100 has its label at index 2 * 100 + 1. A label stands 3 pixels right of its
    // line's corner and 10 above: 500 - 10000 - 10 is -9510.
    EXPECT_EQ(drawn[201], "text 3 -9510 10000 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[203], "text 3 590 -100 @0,128,0 w0 solid");
    // The columns start after the rows' 2 * 201 entries.
    EXPECT_EQ(drawn[402], "line 0 0 0 32000 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[403], "text 3 490 0 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[405], "text 103 490 100 @0,128,0 w0 solid");
    EXPECT_EQ(drawn.back(), "text -9997 490 -10000 @0,128,0 w0 solid");
}

TEST_F(FrameDrawing, InchGridEveryFootLabelledInInches) {
    state.units.InchUnits = true;
    state.view.YScale = 0.1;
    const Strings drawn = drawGrid();
    // 304.8 mm steps: 33 values up to 10000 and 32 below zero.
    ASSERT_EQ(drawn.size(), 4u * 65u);
    EXPECT_EQ(drawn[1], "text 3 490 0 @0,128,0 w0 solid");
    // A foot is 30.48 pixels at this scale, so its line is at 470 and the label 10 higher.
    EXPECT_EQ(drawn[3], "text 3 460 12 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[5], "text 3 429 24 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[67], "text 3 520 -12 @0,128,0 w0 solid");
}

TEST_F(FrameDrawing, GridLabelsCloserThanTheirLengthAreWrittenEveryFewLines) {
    struct Case {
        double xScale, yScale;
        int columnStride, rowStride;
    };
    // Labels are 6 pixels a character and 10 high, with a blank of 6 between columns.
    const Case cases[] = {
        {0.3, 0.1, 1, 1}, {0.2, 0.05, 2, 2}, {0.1, 0.02, 5, 5}, {0.05, 0.2, 10, 1}};
    for (const Case& c : cases) {
        state.view.XScale = c.xScale;
        state.view.YScale = c.yScale;
        canvas.clear();
        const Strings drawn = drawGrid();
        // The 201 horizontal lines and their labels come first, then the vertical ones.
        int lines = 0;
        int rows = 0;
        int columns = 0;
        for (const std::string& op : drawn) {
            if (op.starts_with("line ")) {
                ++lines;
            } else {
                // A label follows its own line, so rows' labels come while at most 201 lines are
                // counted; the first column's line makes 202 before its label.
                ++(lines <= 201 ? rows : columns);
            }
        }
        // Every line is drawn; labels on the lines of 0, ±stride, ±2 × stride, ...
        EXPECT_EQ(lines, 2 * 201) << c.xScale;
        // A stride of 5 gives 20 labels on each side of zero and the one at zero, 41 in all.
        EXPECT_EQ(columns, 2 * (100 / c.columnStride) + 1) << c.xScale;
        EXPECT_EQ(rows, 2 * (100 / c.rowStride) + 1) << c.yScale;
    }
}

TEST_F(FrameDrawing, InTheCornerARowsNumberGivesWayToTheColumnsNumbers) {
    const auto has = [](const Strings& drawn, const std::string& op) {
        return std::find(drawn.begin(), drawn.end(), op + " @0,128,0 w0 solid") != drawn.end();
    };
    // The row of 0 lies 5 pixels above the bottom edge, on the columns' numbers.
    state.view.YOrigin = -5.0;
    Strings drawn = drawGrid();
    EXPECT_FALSE(has(drawn, "text 3 485 0"));
    EXPECT_TRUE(has(drawn, "text 3 490 0"));   // the column's
    EXPECT_TRUE(has(drawn, "text 3 385 100")); // the rows above it stay
    // With the columns' numbers clear of the left edge it stays too.
    state.view.XOrigin = -50.0;
    canvas.clear();
    drawn = drawGrid();
    EXPECT_TRUE(has(drawn, "text 3 485 0"));
    EXPECT_TRUE(has(drawn, "text 53 490 0"));
}

TEST_F(FrameDrawing, NoGridWhenSwitchedOff) {
    state.display.ShowGrid = false;
    EXPECT_TRUE(drawGrid().empty());
}

// Moves are absolute and lines relative to the last point. After the move to 10,20 a line of 200,0
// ends at 210,20, which is 210,480 in the window. A line before any move starts at the origin.
TEST_F(FrameDrawing, FrameFollowsMovesAndLinesUpToTheEnd) {
    state.display.ShowGrid = false;
    struct Case {
        std::vector<FrameElement> elements;
        Strings drawn;
    };
    const std::vector<Case> cases = {
        {{{FrameMove, 10, 20},
          {FrameLine, 200, 0},
          {FrameLine, 0, 100},
          {FrameEnd, 0, 0},
          {FrameLine, 50, 50}},
         {"line 10 480 210 480 @128,0,0 w0 solid", "line 210 480 210 380 @128,0,0 w0 solid"}},
        {{{FrameLine, 100, 0}, {FrameMove, 0, 300}, {FrameLine, 0, -100}},
         {"line 0 500 100 500 @128,0,0 w0 solid", "line 0 200 0 300 @128,0,0 w0 solid"}},
        // Openings dotted and room walls thick, each line with the role of its element.
        {{{FrameMove, 0, 0, FrameRole::Opening},
          {FrameLine, 10, 0, FrameRole::Opening},
          {FrameLine, 0, 10, FrameRole::Wall},
          {FrameLine, -10, 0}},
         {"line 0 500 10 500 @128,0,0 w0 dotted", "line 10 500 10 490 @128,0,0 w3 solid",
          "line 10 490 0 490 @128,0,0 w0 solid"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        canvas.clear();
        state.frame.FrameCount = static_cast<int16_t>(c.elements.size());
        // The copy overwrites only the front of the array, so elements of longer cases stay behind
        // it. FrameCount must keep them from being drawn, as the last, empty case shows.
        std::copy(c.elements.begin(), c.elements.end(), state.frame.FrameElements.begin());
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawFrame(dc);
        EXPECT_EQ(canvas.drawnWithPens(), c.drawn);
        // The switch is changed on the prepared dc, so the same dc must now draw nothing.
        dc.display.ShowFrame = false;
        canvas.clear();
        DrawFrame(dc);
        EXPECT_TRUE(canvas.ops.empty());
    }
}

TEST_F(FrameDrawing, LayoutDrawsGridThenFrameUnderTheTrack) {
    state.frame.FrameCount = 1;
    state.frame.FrameElements[0] = {FrameLine, 10, 10};
    TrackType& straight = state.library.TrackTypes[1];
    straight.kind = KindStraight;
    straight.ends = 1;
    TrackNode a;
    TrackNode b;
    a.type = &straight;
    a.next = {&b};
    b.type = state.library.endType();
    state.layout.LayerRoot[0] = &a;
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    // The nodes live on this function's stack while state outlives it, so the root is cleared
    // before they go. It must come before the ASSERT, which returns from the test when it fails.
    state.layout.LayerRoot[0] = nullptr;
    const Strings drawn = canvas.drawnWithPens();
    // The grid's 804 entries come first, then the frame's line at index 804 and four entries for
    // the track.
    ASSERT_EQ(drawn.size(), 4u * 201u + 5u);
    EXPECT_EQ(drawn[0].substr(drawn[0].find('@')), "@0,128,0 w0 solid");
    EXPECT_EQ(drawn[804], "line 0 500 10 490 @128,0,0 w0 solid");
    // The pieces at the world origin, which lies at the view's bottom left corner.
    EXPECT_EQ(drawn[805], "text -3 495 p @0,0,0 w0 solid");
    EXPECT_EQ(drawn[806], "line 0 500 0 500 @0,0,0 w0 solid");
}

} // namespace
