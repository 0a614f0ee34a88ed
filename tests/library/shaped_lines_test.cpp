// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_context.h"
#include "library/library_file.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

struct LineCase {
    const char* line;
    int result;
    // Rows made, and the first row's first far end.
    int rows;
    double dx;
    double dy;
    const char* warning;
};

// The keywords of the pieces drawn from a shape read more than four numbers; the first
// keywords never read a fifth.
TEST(ShapedLines, NumbersAndRefusals) {
    const LineCase cases[] = {
        {"turnout \"T\" 100 500 15 0 77", LibraryRead, 3, 100, 0, nullptr},
        {"turnout3 \"T\" 100 500 15 0 77 88", LibraryRead, 4, 100, 0, nullptr},
        {"BUFFER \"B\" 40", LibraryRead, 1, 0, 0, nullptr},
        // Six straights of 10 along one route, and a thirteenth number that no keyword reads.
        {"scurve \"S\" 10 0 10 0 10 0 10 0 10 0 10 0 10 0", LibraryRead, 2, 60, 0, nullptr},
        {"double \"D\" 100 -30", LibraryRead, 4, 100, 0, nullptr},
        {"turnoutr \"K\" 0 0 15 0 100 0 0 0", LibraryBadValue, 0, 0, 0,
         "Number out of range\nn.trk line 1: the piece's numbers give no position for its ends"},
        {"crossover \"C\" 186 25 480 15", LibraryBadValue, 0, 0, 0,
         "Number out of range\nn.trk line 1: the diagonal's arcs need more room than the tracks "
         "give"},
        {"scissors \"C\" 100 25 300 10", LibraryBadValue, 0, 0, 0,
         "Number out of range\nn.trk line 1: the diagonal's arcs need more room than the tracks "
         "give"},
        {"wye \"Y\" 0 300 15 0 0 300 1e9 0", LibraryBadValue, 0, 0, 0, nullptr},
        {"slip \"S\" 200 0", LibraryBadValue, 0, 0, 0,
         "Number out of range\nn.trk line 1: the piece's numbers give no position for its ends"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        FakePlatform platform;
        LibraryContext state;
        state.platform = &platform;
        std::istringstream in(std::string(c.line) + "\n");
        EXPECT_EQ(LoadTrackLibrary(state, in, "n.trk"), c.result);
        ASSERT_EQ(state.library.TrackTypeCount, 1 + c.rows);
        if (c.rows > 0) {
            EXPECT_NEAR(state.library.TrackTypes[1].end[0].dx, c.dx, 1e-9);
            EXPECT_NEAR(state.library.TrackTypes[1].end[0].dy, c.dy, 1e-9);
        }
        if (c.warning) {
            ASSERT_EQ(platform.warnings.size(), 1u);
            EXPECT_EQ(platform.warnings[0], c.warning);
        } else {
            EXPECT_EQ(platform.warnings.empty(), c.result == LibraryRead);
        }
    }
}

} // namespace
