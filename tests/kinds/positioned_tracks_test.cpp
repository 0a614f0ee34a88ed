// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "automation/layout_dump.h"
#include "editing/editing.h"
#include "editing/undo_commands.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "geometry/placement.h"
#include "kinds/kind_behaviour.h"
#include "library/library_context.h"
#include "library/library_file.h"
#include "library/track_derivation.h"
#include "model/check_layout.h"
#include "support/fake_platform.h"
#include "units/numbers.h"
#include "view/recompute.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <string>

namespace {

// Checks the two pieces whose tracks are listed by position, the turntable with chosen tracks and
// the sector plate. The numbers of a library line are first derived into a row whose far ends are
// compared with hand-worked ones, and faulty lines are run through the library loader to see the
// warning they raise. The last test lays such rows in a layout and takes them through undo, redo,
// saving and reading back, comparing both the file text and the dumped nodes.
double sinD(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180);
}
double cosD(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180);
}

// Twelve positions 30 degrees apart, of which 0, 1, 2 and 6 have tracks: 6 is the entry's own.
const LineNumbers kSome{100, 30, 0, 3, 6, 1};

TEST(TurntablePositions, OnlyTheTracksInUseAreFarEnds) {
    // After the radius and the step the numbers come in pairs, a first position and a count: 0 3
    // names positions 0, 1 and 2, and 6 1 names position 6.
    const DerivedLine line = DeriveTrackTypes(LibraryKeyword::TurntableP, "T", kSome);
    ASSERT_EQ(line.problem, LineProblem::None);
    ASSERT_EQ(line.rows.size(), 1u);
    const TrackType& row = line.rows[0];
    EXPECT_EQ(row.kind, KindTurntable);
    EXPECT_STREQ(KindOf(row).word, "turntable");
    ASSERT_EQ(row.ends, 4);
    // From one step round to straight ahead, about the centre 100 ahead of the entry.
    const TrackEnd want[] = {{100 + 100 * cosD(30), 100 * sinD(30), DegToRad(30)},
                             {100 + 100 * cosD(60), 100 * sinD(60), DegToRad(60)},
                             {0, 0, DegToRad(180)},
                             {200, 0, DegToRad(360)}};
    const std::vector<TrackEnd> ends = FarEnds(row);
    ASSERT_EQ(ends.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(ends[i].dx, want[i].dx, 1e-6) << i;
        EXPECT_NEAR(ends[i].dy, want[i].dy, 1e-6) << i;
        EXPECT_NEAR(ends[i].dangle, want[i].dangle, 1e-8) << i;
    }
    // Every position in use is the turntable of the first keyword.
    const DerivedLine all = DeriveTrackTypes(LibraryKeyword::TurntableP, "T", {100, 15, 0, 24});
    const DerivedLine full = DeriveTrackTypes(LibraryKeyword::Turntable, "T", {100, 15});
    ASSERT_EQ(all.rows[0].ends, full.rows[0].ends);
    const std::vector<TrackEnd> a = FarEnds(all.rows[0]);
    const std::vector<TrackEnd> b = FarEnds(full.rows[0]);
    for (size_t i = 0; i < a.size(); ++i) {
        // Exact equality on purpose: both keywords must arrive at the same bits, not merely at
        // close values.
        EXPECT_EQ(a[i].dx, b[i].dx);
        EXPECT_EQ(a[i].dy, b[i].dy);
        EXPECT_EQ(a[i].dangle, b[i].dangle);
    }
}

TEST(TurntablePositions, PositionsThatAreNoWholeStepOrComeTwiceAreRefused) {
    // A step of 30 gives twelve positions, 0 to 11. The pair 0 13 runs on to 12, 12 1 starts
    // there, and 0 3 2 1 names position 2 twice. A line without any pair gets the same reason,
    // while a step of 0 has one of its own.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"turntablep \"T\" 100 30 0 13", "positions must be whole numbers from 0 to 11, each once"},
        {"turntablep \"T\" 100 30 12 1", "positions must be whole numbers from 0 to 11, each once"},
        {"turntablep \"T\" 100 30 1.5 2",
         "positions must be whole numbers from 0 to 11, each once"},
        {"turntablep \"T\" 100 30 0 3 2 1",
         "positions must be whole numbers from 0 to 11, each once"},
        {"turntablep \"T\" 100 30", "positions must be whole numbers from 0 to 11, each once"},
        {"turntablep \"T\" 100 0 0 1", "a step of 0 degrees gives no tracks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        FakePlatform platform;
        LibraryContext state;
        state.platform = &platform;
        std::istringstream in(std::string(c.line) + "\n");
        EXPECT_EQ(LoadTrackLibrary(state, in, "t.trk"), LibraryBadValue);
        ASSERT_EQ(platform.warnings.size(), 1u);
        // Searched for within the warning, which may say more than the reason.
        EXPECT_NE(platform.warnings[0].find(c.reason), std::string::npos) << platform.warnings[0];
    }
}

TEST(SectorPlate, ItsTracksFanOutFromThePivot) {
    // Three positions from -1, so one step to the right, straight ahead and one step to the left,
    // with the entry at the pivot.
    const DerivedLine line = DeriveTrackTypes(LibraryKeyword::SectorPlate, "S", {200, 10, -1, 3});
    ASSERT_EQ(line.problem, LineProblem::None);
    ASSERT_EQ(line.rows.size(), 1u);
    const TrackType& row = line.rows[0];
    EXPECT_STREQ(KindOf(row).word, "sectorplate");
    ASSERT_EQ(row.ends, 3);
    // The right-hand track heads 350 degrees, not -10, and the one straight ahead 0, where a
    // turntable's has 360.
    const TrackEnd want[] = {{200 * cosD(10), -200 * sinD(10), DegToRad(350)},
                             {200, 0, 0},
                             {200 * cosD(10), 200 * sinD(10), DegToRad(10)}};
    const std::vector<TrackEnd> ends = FarEnds(row);
    ASSERT_EQ(ends.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(ends[i].dx, want[i].dx, 1e-6) << i;
        EXPECT_NEAR(ends[i].dy, want[i].dy, 1e-6) << i;
        EXPECT_NEAR(ends[i].dangle, want[i].dangle, 1e-8) << i;
    }
    EXPECT_EQ(row.stationLength, 0.0);
}

TEST(SectorPlate, PositionsBeyondAQuarterTurnOrTwiceAreRefused) {
    // A quarter turn holds three steps of 30 degrees, so positions run from -3 to 3. Here -4 3
    // starts too low, 3 2 runs on to 4, 0 2 1 1 names position 1 twice, and the last line names
    // none.
    for (const char* text : {"sectorplate \"S\" 200 30 -4 3", "sectorplate \"S\" 200 30 3 2",
                             "sectorplate \"S\" 200 30 0 2 1 1", "sectorplate \"S\" 200 30"}) {
        SCOPED_TRACE(text);
        FakePlatform platform;
        LibraryContext state;
        state.platform = &platform;
        std::istringstream in(std::string(text) + "\n");
        EXPECT_EQ(LoadTrackLibrary(state, in, "t.trk"), LibraryBadValue);
        ASSERT_EQ(platform.warnings.size(), 1u);
        EXPECT_NE(
            platform.warnings[0].find("positions must be whole numbers from -3 to 3, each once"),
            std::string::npos)
            << platform.warnings[0];
    }
}

// The far ends stand in the order of the root's next nodes, as they are compared index by index.
struct LaidCase {
    const char* name;
    LibraryKeyword keyword;
    LineNumbers numbers;
    // The far ends laid from (10, 20) heading along x.
    std::vector<std::pair<double, double>> ends;
};

// Laid, undone, redone, saved and opened again: the tracks in use lie where the hand put them.
TEST(PositionedTracks, LaidUndoneRedoneAndSaved) {
    const LaidCase cases[] = {
        {"turntable",
         LibraryKeyword::TurntableP,
         kSome,
         {{110 + 100 * cosD(30), 20 + 100 * sinD(30)},
          {110 + 100 * cosD(60), 20 + 100 * sinD(60)},
          {10, 20},
          {210, 20}}},
        {"sector plate",
         LibraryKeyword::SectorPlate,
         {200, 10, -1, 3},
         {{10 + 200 * cosD(10), 20 - 200 * sinD(10)},
          {210, 20},
          {10 + 200 * cosD(10), 20 + 200 * sinD(10)}}},
    };
    for (const LaidCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform platform;
        AppState state{platform};
        TrackLibrary& table = state.library;
        // The library already holds a row at index 0, so the derived one lands at index 1, where
        // the rest of the test picks it up.
        table.TrackTypes[static_cast<size_t>(table.TrackTypeCount++)] =
            DeriveTrackTypes(c.keyword, "T", c.numbers).rows[0];
        NewLayout(state);
        TrackNode* root = state.layout.LayerRoot[0];
        root->x = 10;
        root->y = 20;
        std::string before;
        // Taken after the root has been moved but before the piece is laid, as this is the state
        // that undo must bring back.
        WriteLayout(state, before);
        LayPiece(state, &table.TrackTypes[1], 0);
        ASSERT_EQ(CheckLayout(state), "");
        ASSERT_EQ(root->ends(), static_cast<int>(c.ends.size()));
        for (size_t i = 0; i < c.ends.size(); ++i) {
            EXPECT_NEAR(root->next[i]->x, c.ends[i].first, 1e-6) << i;
            EXPECT_NEAR(root->next[i]->y, c.ends[i].second, 1e-6) << i;
        }
        std::string after;
        WriteLayout(state, after);
        const std::string placed = DumpLayout(state.layout);
        UndoStep(state);
        std::string undone;
        WriteLayout(state, undone);
        EXPECT_EQ(undone, before);
        RedoStep(state);
        std::string redone;
        WriteLayout(state, redone);
        EXPECT_EQ(redone, after);
        EXPECT_EQ(DumpLayout(state.layout), placed);

        // A separate state that shares nothing with the first but a copy of the row, put at the
        // same index, so whatever matches afterwards came through the text.
        FakePlatform otherPlatform;
        AppState other(otherPlatform);
        other.library.TrackTypes[static_cast<size_t>(other.library.TrackTypeCount++)] =
            table.TrackTypes[1];
        NewLayout(other);
        // What stands before the first "M " is cut off, both for the reader and in the comparison
        // below.
        ASSERT_TRUE(ReadLayoutText(other, after.substr(after.find("M ")), false));
        // The nodes must have been read before they can be placed, and placed before their dump is
        // compared with the one taken after laying.
        PlaceLayout(other);
        std::string again;
        WriteLayout(other, again);
        EXPECT_EQ(again.substr(again.find("M ")), after.substr(after.find("M ")));
        EXPECT_EQ(DumpLayout(other.layout), placed);
    }
}

} // namespace
