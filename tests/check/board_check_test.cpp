// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/track_check.h"
#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "model/nodes.h"
#include "view/baseboard.h"
#include "view/recompute.h"

#include <gtest/gtest.h>

namespace {

// Four straights of 222 mm from the origin along the x axis, nodes 1 to 5.
class BoardCheck : public FilesTest {
protected:
    // Checks track against baseboards, openings and walls by comparing whole reports. The
    // constructor puts the library, the frame and the layout into the test's folder, then reads,
    // numbers and recomputes the layout; listed runs CheckTrack on it with a given board and
    // margin and returns the findings as text. The first two tests vary the board under this one
    // layout, and the last reads the example layouts in its place.
    BoardCheck() {
        for (const char* name : {"roco-n.trk", "default.frm"}) {
            writeFile(path(name), readFile(std::string(FERROVEL_RESOURCES) + "/" + name));
        }
        writeFile(path("ramp_29.lot"), fixture("check/ramp_29.lot"));
        EXPECT_TRUE(ReadLayout(state, path("ramp_29.lot"), false));
        // Findings name nodes by number, so the expected texts rest on this numbering.
        RenumberNodes(state);
        RecomputeLayout(state);
    }

    // Gives one line for each finding and then the summary, so track without problems gives the
    // summary alone. The default limit is high enough that no finding is cut from the list.
    std::string listed(const Baseboard& board, double margin = 0.0, size_t most = 1000) {
        CheckLimits limits;
        limits.maxFindings = most;
        const CheckReport report = CheckTrack(state, limits, 0, {board, margin});
        std::string text;
        for (const CheckLine& line : CheckLines(report, false)) {
            text += line.text + "\n";
        }
        return text + CheckSummary(report);
    }
};

// An outline that is not closed has no inside: as a board it holds nothing, and as a wall it is
// just a line.
BoardShape opened(BoardShape shape) {
    shape.closed = false;
    return shape;
}

// The cases below leave the role as RectangleShape sets it where they mean a board.
BoardShape as(FrameRole role, BoardShape shape) {
    shape.role = role;
    return shape;
}

// An opening counts only where there is a board for it to cut, whereas a wall counts with no board
// at all.
TEST_F(BoardCheck, PiecesAreMeasuredAgainstTheBoardsOutline) {
    const char* clean = "No problems found; no open end meets another node.";
    // The margin is how near an edge a piece may come before it is reported although it is on the
    // board. With 0 even track lying on the edge itself passes.
    struct Case {
        const char* what;
        Baseboard board;
        double margin;
        const char* expected;
    };
    // The nodes stand at x = 0, 222, 444, 666 and 888, and RectangleShape takes a corner, a width
    // and a height. The board too short ends at -100 + 793 = 693, which leaves 888 - 693 = 195 mm
    // of the last piece outside. For the board from (0, 100) to (500, 600), node 5 is 388 mm past
    // it along x and 100 mm along y, so 400.7 mm away.
    const Case cases[] = {
        {"no frame", {}, 50.0, clean},
        {"an open edge has no inside", {opened(RectangleShape(0, 100, 500, 500))}, 0.0, clean},
        {"wholly on the board", {RectangleShape(-100, -100, 1200, 600)}, 0.0, clean},
        {"on the edge itself", {RectangleShape(0, 0, 2000, 1200)}, 0.0, clean},
        {"the margin",
         {RectangleShape(-100, -100, 1200, 600)},
         150.0,
         "Near the edge: node 1 to node 2 passes 100.0 mm from the board's edge\n"
         "Near the edge: node 2 to node 3 passes 100.0 mm from the board's edge\n"
         "Near the edge: node 3 to node 4 passes 100.0 mm from the board's edge\n"
         "Near the edge: node 4 to node 5 passes 100.0 mm from the board's edge\n"
         "4 problems found (0 too steep, 0 too low or close, 0 gaps, 4 near the edge); no open "
         "end meets another node."},
        {"past the end of a board too short",
         {RectangleShape(-100, -100, 793, 600)},
         0.0,
         "Off the board: node 4 to node 5 reaches 195.0 mm past the board's edge\n"
         "1 problem found (0 too steep, 0 too low or close, 0 gaps, 1 off the board); no open "
         "end meets another node."},
        {"wholly off the board",
         {RectangleShape(0, 100, 500, 500)},
         0.0,
         "Off the board: node 1 to node 2 reaches 100.0 mm past the board's edge\n"
         "Off the board: node 2 to node 3 reaches 100.0 mm past the board's edge\n"
         "Off the board: node 3 to node 4 reaches 193.8 mm past the board's edge\n"
         "Off the board: node 4 to node 5 reaches 400.7 mm past the board's edge\n"
         "4 problems found (0 too steep, 0 too low or close, 0 gaps, 4 off the board); no open "
         "end meets another node."},
        {"an opening under the track",
         {RectangleShape(-100, -100, 1200, 600),
          as(FrameRole::Opening, RectangleShape(300, -20, 100, 40))},
         0.0,
         "Off the board: node 2 to node 3 reaches 20.0 mm into an opening\n"
         "1 problem found (0 too steep, 0 too low or close, 0 gaps, 1 off the board); no open "
         "end meets another node."},
        {"an opening beside it",
         {RectangleShape(-100, -100, 1200, 600),
          as(FrameRole::Opening, RectangleShape(300, 30, 100, 40))},
         50.0,
         "Near the edge: node 2 to node 3 passes 30.0 mm from an opening's edge\n"
         "1 problem found (0 too steep, 0 too low or close, 0 gaps, 1 near the edge); no open "
         "end meets another node."},
        {"an opening without a board cuts nothing",
         {as(FrameRole::Opening, RectangleShape(300, -20, 100, 40))},
         0.0,
         clean},
        {"a wall across the track, and one beside it",
         {as(FrameRole::Wall, opened(RectangleShape(500, -300, 0, 600))),
          as(FrameRole::Wall, opened(RectangleShape(0, 40, 100, 0)))},
         60.0,
         "Off the board: node 3 to node 4 runs into a room wall\n"
         "Near the edge: node 1 to node 2 passes 40.0 mm from a room wall\n"
         "Near the edge: node 2 to node 3 passes 56.0 mm from a room wall\n"
         "3 problems found (0 too steep, 0 too low or close, 0 gaps, 1 off the board, 2 near the "
         "edge); no open end meets another node."},
    };
    // In the last case the wall at x = 500 cuts the piece from 444 to 666, which is then not also
    // listed as near. The same wall is 500 - 444 = 56 mm from the piece before it, while the short
    // wall at y = 40 accounts for the 40 mm of the first piece.
    for (const Case& c : cases) {
        EXPECT_EQ(listed(c.board, c.margin), c.expected) << c.what;
    }
}

TEST_F(BoardCheck, TheWorstAreListedAndTheOthersCounted) {
    // With room for one finding the farthest is kept, though it belongs to the last piece of the
    // run. The summary still counts all four.
    EXPECT_EQ(listed({RectangleShape(0, 100, 500, 500)}, 0.0, 1),
              "Off the board: node 4 to node 5 reaches 400.7 mm past the board's edge\n"
              "and 3 more off the board, not listed\n"
              "4 problems found (0 too steep, 0 too low or close, 0 gaps, 4 off the board); no "
              "open end meets another node.");
}

TEST_F(BoardCheck, TheShippedExamplesLieOnTheDefaultBoard) {
    Frame frame;
    ASSERT_EQ(ReadFrameFile(*state.platform, frame, path("default.frm")), FrameRead);
    for (const char* example : {"oval.lot", "station.lot", "every_piece.lot"}) {
        writeFile(path(example),
                  readFile(std::string(FERROVEL_SOURCE_DIR) + "/../examples/" + example));
        ASSERT_TRUE(ReadLayout(state, path(example), false));
        RecomputeLayout(state);
        // An empty report means no finding of any kind, so an example with track too steep or too
        // low would fail here too, not only one that leaves the board.
        const CheckReport report = CheckTrack(state, {}, 0, {BaseboardOfFrame(frame), 0.0});
        EXPECT_TRUE(report.empty()) << example;
    }
}

} // namespace
