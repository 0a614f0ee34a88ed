// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "support/recording_canvas.h"
#include "view/far_strokes.h"
#include "view/recompute.h"
#include "view/track_drawing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr double kPi = 3.141592653589793;

// A view at one pixel per mm, as large as an export's tile, with the world origin at its lower
// left corner: window y is 16000 - world y.
class FarStrokes : public ::testing::Test {
protected:
    FarStrokes() : state(platform) {
        state.view.XScale = state.view.YScale = 1.0;
        state.view.XOrigin = state.view.YOrigin = 0.0;
        state.view.ViewWidth = 16000;
        state.view.ViewHeight = 16000;
        NewLayout(state);
        root = state.layout.LayerRoot[0];
    }

    struct Line {
        int x1, y1, x2, y2;
    };
    // Every primitive drawn, which must all be lines.
    std::vector<Line> drawPiece() {
        RecomputeLayout(state);
        RecordingCanvas canvas;
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawPiece(dc, *root);
        ReleaseViewDC(dc);
        std::vector<Line> lines;
        for (const std::string& op : canvas.drawn()) {
            std::istringstream in(op);
            std::string what;
            Line l{};
            in >> what >> l.x1 >> l.y1 >> l.x2 >> l.y2;
            EXPECT_EQ(what, "line") << op;
            lines.push_back(l);
        }
        return lines;
    }

    FakePlatform platform;
    AppState state;
    TrackNode* root = nullptr;
};

TEST_F(FarStrokes, APointProjectsExactlyUntilTheClampOrTheWrapMovesIt) {
    struct Case {
        double x;
        double y;
        bool exact;
    };
    // Window y is 16000 - y: below -16767 mm it would leave 16 bits, and wrap.
    for (const Case& c :
         {Case{0.0, 0.0, true}, Case{32000.0, 16000.0, true}, Case{-32000.0, -16767.0, true},
          Case{32001.0, 0.0, false}, Case{-32001.0, 0.0, false}, Case{0.0, 32001.0, false},
          Case{0.0, -16768.0, false}, Case{32000.49, 0.0, true}, Case{32000.5, 0.0, false},
          Case{-32000.49, 0.0, true}, Case{-32000.5, 0.0, false}, Case{0.0, -16767.49, true},
          Case{0.0, -16767.5, false}, Case{NAN, 0.0, false}}) {
        EXPECT_EQ(ProjectsExactly(state.view, c.x, c.y), c.exact) << c.x << " " << c.y;
    }
}

TEST_F(FarStrokes, AnArcWhoseBoxLeavesTheWindowRangeIsDrawnOnItsOwnCircle) {
    // From (2000, 100) heading east a left turn about (2000, 20100): the box's top is beyond
    // the clamp and its bottom beyond the wrap, while the arc lies in the window.
    TrackType* curve = AddCurveRows(state.library, "R", 20000.0, 30.0);
    AppendPiece(state, root, curve);
    root->x = 2000.0;
    root->y = 100.0;
    const std::vector<Line> lines = drawPiece();
    ASSERT_GT(lines.size(), 1u);
    const double cx = 2000.0;
    const double cy = 16000.0 - 20100.0;
    for (const Line& l : lines) {
        EXPECT_NEAR(std::hypot(l.x1 - cx, l.y1 - cy), 20000.0, 1.0);
        EXPECT_NEAR(std::hypot(l.x2 - cx, l.y2 - cy), 20000.0, 1.0);
    }
    // From the piece's first end to its second, chord after chord.
    EXPECT_NEAR(lines.front().x1, 2000, 1);
    EXPECT_NEAR(lines.front().y1, 15900, 1);
    EXPECT_NEAR(lines.back().x2, 2000.0 + 20000.0 * std::sin(kPi / 6), 1);
    EXPECT_NEAR(lines.back().y2, 15900.0 - 20000.0 * (1.0 - std::cos(kPi / 6)), 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].x1, lines[i - 1].x2);
        EXPECT_EQ(lines[i].y1, lines[i - 1].y2);
    }
}

TEST_F(FarStrokes, ALineToAnEndBeyondTheWrapKeepsItsDirection) {
    // South from (1000, 1000) to (1000, -17000), whose window y would wrap to the top.
    TrackType* straight = AddStraightRow(state.library, "G", 18000.0);
    AppendPiece(state, root, straight);
    root->x = 1000.0;
    root->y = 1000.0;
    root->angle = -kPi / 2;
    const std::vector<Line> lines = drawPiece();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x1, 1000);
    EXPECT_EQ(lines[0].y1, 15000);
    EXPECT_EQ(lines[0].x2, 1000);
    // Cut below the window, never above it.
    EXPECT_GT(lines[0].y2, 16000);
}

TEST_F(FarStrokes, ATurntableBeyondTheWrapIsNotDrawnAcrossTheWindow) {
    // Its box's lower edge would wrap to the top of the window, its upper one stays below it.
    TrackType* table = AddTurntableRow(state.library, "T", 500.0, 12);
    AppendPiece(state, root, table);
    root->x = 1000.0;
    root->y = -16600.0;
    EXPECT_TRUE(drawPiece().empty());
}

} // namespace
