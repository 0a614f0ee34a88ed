#include "model/app_state.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"
#include "view/frame_drawing.h"
#include "view/track_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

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
    ASSERT_EQ(drawn.size(), 4u * 201u);
    EXPECT_EQ(drawn[0], "line 0 500 32000 500 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[1], "text 3 490 0 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[2], "line 0 400 32000 400 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[3], "text 3 390 100 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[201], "text 3 -9510 10000 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[203], "text 3 590 -100 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[402], "line 0 0 0 32000 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[403], "text 3 490 0 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[405], "text 103 490 100 @0,128,0 w0 solid");
    EXPECT_EQ(drawn.back(), "text -9997 490 -10000 @0,128,0 w0 solid");
}

TEST_F(FrameDrawing, InchGridEveryFootLabelledInInches) {
    state.switches.InchUnits = true;
    state.view.YScale = 0.1;
    const Strings drawn = drawGrid();
    // 304.8 mm steps: 33 values up to 10000 and 32 below zero.
    ASSERT_EQ(drawn.size(), 4u * 65u);
    EXPECT_EQ(drawn[1], "text 3 490 0 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[3], "text 3 460 12 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[5], "text 3 429 24 @0,128,0 w0 solid");
    EXPECT_EQ(drawn[67], "text 3 520 -12 @0,128,0 w0 solid");
}

TEST_F(FrameDrawing, NoGridWhenSwitchedOff) {
    state.switches.ShowGrid = false;
    EXPECT_TRUE(drawGrid().empty());
}

} // namespace
