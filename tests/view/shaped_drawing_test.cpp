// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "editing/editing.h"
#include "kinds/shaped.h"
#include "library/track_derivation.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"
#include "units/numbers.h"
#include "view/recompute.h"
#include "view/track_drawing.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Checks the lines and arcs recorded when a track piece with several routes or ends is drawn. A
// PictureCase pairs a keyword and its numbers with the expected strings; the fixture turns them
// into library rows in SetUp, and draw() lays one row at the root of a new layout and returns what
// the canvas recorded. One parameterised test compares that with the table, the other enters the
// piece from its other ends. The sector plate has a test of its own outside the table.
struct PictureCase {
    // Serves as the derived type's name and also as the test's name suffix, so it must be unique
    // in the table and hold only letters, digits or underscores, as GoogleTest requires.
    const char* word;
    LibraryKeyword keyword;
    LineNumbers numbers;
    // Laid at the origin heading along x, one pixel per mm, the origin 450 pixels down.
    Strings drawn;
};

// Numbers that put every point of the drawing on a whole pixel.
const PictureCase kPictures[] = {
    {"buffer", LibraryKeyword::Buffer, {100, 40}, {"line 0 450 100 450", "line 100 430 100 470"}},
    {"turnoutr",
     LibraryKeyword::TurnoutR,
     {100, 0, 0, 0, 0, 100, 90, 0},
     {"line 0 450 100 450", "arc -100 250 100 450 from 0 450 to 100 350"}},
    {"wye",
     LibraryKeyword::Wye,
     {0, 100, 90, 0, 0, 100, -90, 0},
     {"arc -100 250 100 450 from 0 450 to 100 350", "arc -100 450 100 650 from 100 550 to 0 450"}},
    {"turnout3r",
     LibraryKeyword::Turnout3R,
     {100, 0, 0, 0, 0, 100, 90, 0, 0, 100, -90, 0},
     {"line 0 450 100 450", "arc -100 250 100 450 from 0 450 to 100 350",
      "arc -100 450 100 650 from 100 550 to 0 450"}},
    {"crossing",
     LibraryKeyword::Crossing,
     {200, 100, 200, 100, 90},
     {"line 0 450 200 450", "line 100 350 100 550"}},
    {"slip",
     LibraryKeyword::Slip,
     {200, 90},
     {"line 0 450 200 450", "line 100 350 100 550", "arc -100 450 100 650 from 100 550 to 0 450"}},
    {"doubleslip",
     LibraryKeyword::DoubleSlip,
     {200, 90},
     {"line 0 450 200 450", "line 100 350 100 550", "arc -100 450 100 650 from 100 550 to 0 450",
      "arc 100 250 300 450 from 100 350 to 200 450"}},
    // The diagonal: 100 on the first track, two arcs of 50 through 90 degrees, 100 on the
    // second.
    {"crossover",
     LibraryKeyword::Crossover,
     {300, 100, 50, 90},
     {"line 0 450 300 450", "line 0 350 300 350", "line 0 450 100 450",
      "arc 50 350 150 450 from 100 450 to 150 400", "arc 150 350 250 450 from 200 350 to 150 400",
      "line 200 350 300 350"}},
    {"scissors",
     LibraryKeyword::Scissors,
     {300, 100, 50, 90},
     {"line 0 450 300 450", "line 0 350 300 350", "line 0 450 100 450",
      "arc 50 350 150 450 from 100 450 to 150 400", "arc 150 350 250 450 from 200 350 to 150 400",
      "line 200 350 300 350", "line 0 350 100 350", "arc 50 350 150 450 from 150 400 to 100 350",
      "arc 150 350 250 450 from 150 400 to 200 450", "line 200 450 300 450"}},
    {"double", LibraryKeyword::Double, {200, 50}, {"line 0 450 200 450", "line 0 400 200 400"}},
    {"doublecurve",
     LibraryKeyword::DoubleCurve,
     {100, 90, 50},
     {"arc -100 250 100 450 from 0 450 to 100 350", "arc -50 300 50 400 from 0 400 to 50 350"}},
    {"scurve",
     LibraryKeyword::SCurve,
     {100, 90, 100, -90},
     {"arc -100 250 100 450 from 0 450 to 100 350", "arc 100 250 300 450 from 200 250 to 100 350"}},
};

class ShapedDrawing : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override {
        const PictureCase& c = GetParam();
        TrackLibrary& table = state.library;
        // The rows go in behind the entry already at index 0, in the order they were derived, so
        // row k ends up at index 1 + k, which draw() counts on.
        for (const TrackType& row : DeriveTrackTypes(c.keyword, c.word, c.numbers).rows) {
            table.TrackTypes[static_cast<size_t>(table.TrackTypeCount++)] = row;
        }
        // A fatal failure in SetUp keeps the test body from running, so draw() is not reached
        // without a derived row.
        ASSERT_GT(table.TrackTypeCount, 1);
    }

    // The piece entered at end k laid at the root of layer 0, placed at (x, y) heading along
    // `angle`, and what drawing it draws.
    Strings draw(int k, double x, double y, double angle) {
        // A new layout for every call lets one test draw several times, but nodes of the previous
        // layout must not be used afterwards.
        NewLayout(state);
        state.view.XScale = state.view.YScale = 1.0;
        state.view.XOrigin = state.view.YOrigin = 0.0;
        state.view.ViewHeight = 450;
        TrackNode* root = state.layout.LayerRoot[0];
        root->x = x;
        root->y = y;
        root->angle = angle;
        LayPiece(state, &state.library.TrackTypes[static_cast<size_t>(1 + k)], 0);
        canvas.clear();
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawPiece(dc, *root);
        ReleaseViewDC(dc);
        return canvas.drawn();
    }

    // Declared before the state, which is constructed from it and destroyed before it.
    FakePlatform platform;
    AppState state{platform};
    RecordingCanvas canvas;
};

// Compares in drawing order, unsorted. Arcs run counter-clockwise on screen from the first point
// to the second: the wye's left route, radius 100 about pixel (0, 350), goes from 0 450 to 100
// 350, while its right route about (0, 550) is recorded from its far end back to 0 450.
TEST_P(ShapedDrawing, EveryRouteIsDrawnFromItsShape) {
    EXPECT_EQ(draw(0, 0, 0, 0), GetParam().drawn);
}

// Entered at any other end, the piece lies where it lay and draws the same picture.
TEST_P(ShapedDrawing, EnteredAtAnyEndItDrawsTheSamePicture) {
    // Sorted because the order of the routes may change with the end the piece is entered at.
    Strings first = draw(0, 0, 0, 0);
    std::sort(first.begin(), first.end());
    const TrackNode* root = state.layout.LayerRoot[0];
    std::vector<TrackNode> ends;
    const int count = root->type->ends + 1;
    // The end nodes are copied while the first layout still stands, since the draw() calls below
    // replace it.
    for (int k = 1; k < count; ++k) {
        ends.push_back(*ShapeEndNode(*root, k));
    }
    for (int k = 1; k < count; ++k) {
        const TrackNode& end = ends[static_cast<size_t>(k - 1)];
        // An end's heading points out of the piece, so entering there means turning by half a
        // circle: heading 0 at the far end becomes pi, back into the piece.
        Strings drawn = draw(k, end.x, end.y, end.angle + std::numbers::pi);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, first) << "entered at end " << k;
    }
}

std::string pictureName(const ::testing::TestParamInfo<PictureCase>& info) {
    return info.param.word;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PictureCase; otherwise failures would show the struct's raw bytes.
void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.word;
}

// A sector plate draws its deck's tracks from the pivot to each far end.
TEST(SectorPlateDrawing, ALineToEveryTrack) {
    FakePlatform platform;
    AppState state{platform};
    TrackLibrary& table = state.library;
    table.TrackTypes[static_cast<size_t>(table.TrackTypeCount++)] =
        DeriveTrackTypes(LibraryKeyword::SectorPlate, "S", {100, 90, -1, 3}).rows[0];
    NewLayout(state);
    state.view.XScale = state.view.YScale = 1.0;
    state.view.XOrigin = state.view.YOrigin = 0.0;
    state.view.ViewHeight = 450;
    LayPiece(state, &table.TrackTypes[1], 0);
    RecordingCanvas canvas;
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawPiece(dc, *state.layout.LayerRoot[0]);
    ReleaseViewDC(dc);
    // The three tracks leave the pivot at -90, 0 and 90 degrees, each 100 long. The first ends at
    // world (0, -100), which is pixel y 450 + 100 = 550.
    EXPECT_EQ(canvas.drawn(),
              (Strings{"line 0 450 0 550", "line 0 450 100 450", "line 0 450 0 350"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShapedDrawing, ::testing::ValuesIn(kPictures), pictureName);

} // namespace
