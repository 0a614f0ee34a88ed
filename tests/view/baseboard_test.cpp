// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "support/fake_platform.h"
#include "view/baseboard.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Each test gets its own state, and load() reads frame text into that state's one frame. The
// reference it returns shows the latest load, so a test must copy what it wants to keep from an
// earlier one.
class BaseboardFile : public ::testing::Test {
protected:
    const Frame& load(const std::string& text) {
        std::istringstream in(text);
        EXPECT_EQ(LoadFrameFile(state, in, "/frames/board.frm"), FrameRead) << text;
        // The message is only evaluated when the check fails, so warnings[0] is read only when
        // there is a warning.
        EXPECT_TRUE(platform.warnings.empty()) << platform.warnings[0];
        return state.frame;
    }

    // Declared before state, which is built from it: members are made in order of declaration.
    FakePlatform platform;
    AppState state{platform};
};

// Takes the shape by value, so the caller's shape keeps its role and the changed copy can go
// straight into a board's list.
BoardShape withRole(BoardShape shape, FrameRole role) {
    shape.role = role;
    return shape;
}

// Runs each board through the whole chain: check, frame, file text, and back through the reader.
// The corners of a shape become one absolute move and then relative lines.
TEST_F(BaseboardFile, ShapesBecomeTheFrameFileThatDrawsThem) {
    struct Case {
        const char* what;
        Baseboard board;
        std::string text;
    };
    // In the L, the sides follow from its sizes: 2400 - 600 gives the step of -1800 and 1800 - 600
    // the rise of 1200. The open wall has three corners and so only two lines, with none back to
    // its start. In the U, the steps to the left, 333.333 + 2333.334 + 333.333, make up the 3000
    // of its base, so the rounded outline still closes.
    const std::vector<Case> cases = {
        {"the default board",
         {RectangleShape(0, 0, 2000, 1200)},
         "; Baseboard, drawn in Ferrovel\r\nm 0 0\r\nl 2000 0\r\nl 0 1200\r\nl -2000 0\r\n"
         "l 0 -1200\r\ne\r\n"},
        {"an L with an opening and an open wall behind it",
         {LShape(-100, 50.5, 2400, 1800, 600),
          withRole(RectangleShape(1800, 150, 400.25, 300), FrameRole::Opening),
          {FrameRole::Wall, {{-300, 2000}, {2600, 2000}, {2600, -200}}, false}},
         "; Baseboard, drawn in Ferrovel\r\nm -100 50.5\r\nl 2400 0\r\nl 0 600\r\nl -1800 0\r\n"
         "l 0 1200\r\nl -600 0\r\nl 0 -1800\r\n;@opening\r\nm 1800 150\r\nl 400.25 0\r\n"
         "l 0 300\r\nl -400.25 0\r\nl 0 -300\r\n;@wall\r\nm -300 2000\r\nl 2900 0\r\n"
         "l 0 -2200\r\ne\r\n"},
        {"a U, kept to a thousandth of a millimetre",
         {UShape(0, 0, 3000.00049, 2000, 1000.0 / 3.0)},
         "; Baseboard, drawn in Ferrovel\r\nm 0 0\r\nl 3000 0\r\nl 0 2000\r\nl -333.333 0\r\n"
         "l 0 -1666.667\r\nl -2333.334 0\r\nl 0 1666.667\r\nl -333.333 0\r\nl 0 -2000\r\n"
         "e\r\n"},
        {"no board at all", {}, "; Baseboard, drawn in Ferrovel\r\ne\r\n"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(BaseboardProblem(c.board), "") << c.what;
        const Frame frame = FrameOfBaseboard(c.board);
        // The default board takes a move, four lines and the end, 6 elements; a board without
        // shapes still takes 1 for the end.
        EXPECT_EQ(FrameElementsNeeded(c.board), frame.FrameCount) << c.what;
        EXPECT_EQ(FrameFileText(frame), c.text) << c.what;
        // The file gives the very elements that were drawn when the board was made.
        const Frame& read = load(c.text);
        // Stops the test on a mismatch, as the loop below indexes both frames by one count.
        ASSERT_EQ(read.FrameCount, frame.FrameCount) << c.what;
        for (int i = 0; i < frame.FrameCount; ++i) {
            const FrameElement& want = frame.FrameElements[static_cast<size_t>(i)];
            const FrameElement& got = read.FrameElements[static_cast<size_t>(i)];
            EXPECT_EQ(got.kind, want.kind) << c.what << " " << i;
            EXPECT_EQ(got.x, want.x) << c.what << " " << i;
            EXPECT_EQ(got.y, want.y) << c.what << " " << i;
            EXPECT_EQ(got.role, want.role) << c.what << " " << i;
        }
    }
}

// The first save rounds to thousandths, so 1234.5678 becomes 1234.568 and the corners may differ
// from the board's. The test therefore compares roles, closing and corner counts, and then asks
// that saving again changes no byte.
TEST_F(BaseboardFile, SavedBoardsOpenAndSaveAgainByteForByte) {
    // The boards mix fractions that binary cannot hold exactly, coordinates in the millions and
    // sides of a single thousandth, where an error carried from one relative line to the next
    // would show in the text.
    const Baseboard boards[] = {
        {LShape(0.1, 0.2, 1234.5678, 999.9999, 300.3)},
        {UShape(-9999.999, 12345.678, 20000.001, 3000, 700),
         withRole(RectangleShape(0.3, 0.7, 0.1, 0.1), FrameRole::Opening),
         withRole(RectangleShape(-5000000.5, -5000000.5, 9000000, 9000000.25), FrameRole::Wall)},
        {{FrameRole::Wall, {{1, 1}, {2, 2}}, false},
         {FrameRole::Edge, {{0, 0}, {0.001, 0}, {0.001, 0.001}}, true}},
    };
    for (const Baseboard& board : boards) {
        const std::string first = FrameFileText(FrameOfBaseboard(board));
        const Baseboard reopened = BaseboardOfFrame(load(first));
        ASSERT_EQ(reopened.size(), board.size()) << first;
        for (size_t i = 0; i < board.size(); ++i) {
            EXPECT_EQ(reopened[i].role, board[i].role) << first;
            EXPECT_EQ(reopened[i].closed, board[i].closed) << first;
            EXPECT_EQ(reopened[i].corners.size(), board[i].corners.size()) << first;
        }
        // This save goes through the shapes, the next one straight from the elements read.
        EXPECT_EQ(FrameFileText(FrameOfBaseboard(reopened)), first);
        EXPECT_EQ(FrameFileText(load(first)), first);
    }
}

TEST_F(BaseboardFile, AnyFrameReadsAsTheShapesItDraws) {
    struct Case {
        const char* text;
        Baseboard board;
    };
    // A path that comes back to its start is closed and does not repeat that corner: 10,10 and a
    // line of -10,-10 end at 0,0, which leaves three corners. A role marker may have blanks around
    // it, but "; @wall" and ";wall" are not markers. A change of role splits the path, and both
    // parts keep the shared corner.
    const std::vector<Case> cases = {
        // Lines before any move start at the origin; an open path stays open.
        {"l 100 0\nl 0 50\n", {{FrameRole::Edge, {{0, 0}, {100, 0}, {100, 50}}, false}}},
        // A lone move draws nothing; what follows the end is never drawn.
        {"m 5 5\nm 0 0\nl 10 0\nl 0 10\nl -10 -10\ne\nm 1 1\nl 1 1\n",
         {{FrameRole::Edge, {{0, 0}, {10, 0}, {10, 10}}, true}}},
        // Going back along one side is a line there and back, not a closed shape.
        {"m 0 0\nl 10 0\nl -10 0\n", {{FrameRole::Edge, {{0, 0}, {10, 0}, {0, 0}}, false}}},
        // A marker in the middle of a path goes on from the same point; others comments are
        // only comments.
        {"; @wall\n;wall\nm 0 0\nl 10 0\n  ;@wall  \nl 0 10\n;@board\nl -10 0\n",
         {{FrameRole::Edge, {{0, 0}, {10, 0}}, false},
          {FrameRole::Wall, {{10, 0}, {10, 10}}, false},
          {FrameRole::Edge, {{10, 10}, {0, 10}}, false}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseboardOfFrame(load(c.text)), c.board) << c.text;
    }
}

TEST_F(BaseboardFile, ABoardThatNoFrameHoldsIsRefusedWithTheReason) {
    BoardShape many{FrameRole::Edge, {}, true};
    for (int i = 0; i < 97; ++i) {
        // The alternating y keeps neighbouring corners apart, so each side is a real line.
        many.corners.push_back({static_cast<double>(i), static_cast<double>(i % 2)});
    }
    // 97 corners: a move, 97 lines and the end make 99 elements; one more fits, two do not.
    Baseboard board{many};
    EXPECT_EQ(FrameElementsNeeded(board), 99);
    board[0].corners.push_back({-1, 5});
    // 98 corners take exactly 100 elements and must still pass; the corner added below makes 101.
    EXPECT_EQ(BaseboardProblem(board), "");
    EXPECT_EQ(FrameOfBaseboard(board).FrameCount, kMaxFrameElements);
    board[0].corners.push_back({-2, 5});
    EXPECT_EQ(BaseboardProblem(board),
              "Too many corners: the board takes 101 frame elements, and a frame holds at most "
              "100");

    struct Case {
        Baseboard board;
        const char* problem;
    };
    // Shapes and corners are counted from 1 in the messages. A closed shape needs three corners
    // and an open one two. NaN compares false with every limit, so a plain "greater than" test
    // would let it through; it must be refused like a number out of range.
    const std::vector<Case> cases = {
        {{RectangleShape(0, 0, 1, 1), {FrameRole::Opening, {{0, 0}, {1, 1}}, true}},
         "Too few corners: shape 2 needs at least three"},
        {{{FrameRole::Wall, {{0, 0}}, false}}, "Too few corners: shape 1 needs at least two"},
        {{RectangleShape(0, 0, 10000001, 1)},
         "Number out of range: corner 2 of shape 1 lies beyond 10000000 mm from the origin"},
        {{{FrameRole::Wall, {{0, 0}, {0, std::nan("")}}, false}},
         "Number out of range: corner 2 of shape 1 lies beyond 10000000 mm from the origin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseboardProblem(c.board), c.problem);
    }
}

} // namespace
