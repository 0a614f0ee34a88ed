// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "support/fake_platform.h"
#include "view/baseboard.h"
#include "view/frame_change.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Frames are compared by their file text, which does not hold the path, so the tests check
// FramePath separately.
std::string text(const Frame& frame) {
    return FrameFileText(frame);
}

TEST(FrameChange, AReplacedFrameIsOneStepThatUndoTakesBack) {
    FakePlatform platform;
    AppState state{platform};
    // Set directly and not through ReplaceFrame, so the history starts empty and two undos must
    // bring it back to that.
    state.frame = FrameOfBaseboard({RectangleShape(0, 0, 2000, 1200)});
    state.frame.FramePath = "/frames/default.frm";
    const std::string before = text(state.frame);
    Frame board = FrameOfBaseboard({LShape(0, 0, 3000, 2000, 600)});
    board.FramePath = "/home/u/corner.frm";
    const std::string after = text(board);

    ReplaceFrame(state, board, "Baseboard");
    EXPECT_EQ(text(state.frame), after);
    EXPECT_EQ(state.frame.FramePath, "/home/u/corner.frm");
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_GT(platform.invalidations, 0);
    ASSERT_TRUE(state.history.canUndo());
    EXPECT_STREQ(state.history.undoName(), "Baseboard");

    // A second change is a step of its own.
    ReplaceFrame(state, FrameOfBaseboard({}), "Baseboard");
    EXPECT_EQ(state.history.size(), 2u);
    state.history.undo();
    EXPECT_EQ(text(state.frame), after);
    state.history.undo();
    EXPECT_EQ(text(state.frame), before);
    // The path belongs to the step, so undo and redo move it together with the elements.
    EXPECT_EQ(state.frame.FramePath, "/frames/default.frm");
    EXPECT_FALSE(state.history.canUndo());
    state.history.redo();
    EXPECT_EQ(text(state.frame), after);
    EXPECT_EQ(state.frame.FramePath, "/home/u/corner.frm");

    // A new change drops the step that was undone.
    ReplaceFrame(state, FrameOfBaseboard({RectangleShape(0, 0, 1, 1)}), "Baseboard");
    EXPECT_FALSE(state.history.canRedo());
    // The redone corner board and the new rectangle make the two steps; the empty board's step is
    // gone.
    EXPECT_EQ(state.history.size(), 2u);
}

} // namespace
