// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "library/library_file.h"
#include "library/track_derivation.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"
#include "trackmenu/track_menu.h"
#include "units/numbers.h"
#include "view/recompute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// At 254 pixels per inch one logical unit of 0.1 mm is one pixel, so with the pane scrolled
// to the top a logical point (x, y) is drawn at the pixel (x, -y).
class TrackMenuTest : public ::testing::Test {
protected:
    // Checks how the track menu is laid out and painted, how clicks choose a marker and how the
    // list scrolls. Tests append rows to the library, paint onto a recording canvas and compare
    // the drawing calls as text, together with the marker table and list height that the paint
    // leaves in state.trackMenu. Clicks and scrolling work from those stored results, so a test
    // has to paint first or fill the fields by hand.
    TrackMenuTest() { canvas.dpi = 254; }

    // Appends one row per variant, next to each other and numbered from 0, and returns the first,
    // so that first + k is variant k. Only the fields set here are written: when a test winds
    // TrackTypeCount back, the reused rows keep their old geometry until the test overwrites it.
    TrackType* entry(int16_t kind, const std::string& name, int variants, uint8_t ends) {
        TrackType* first = nullptr;
        for (int v = 0; v < variants; ++v) {
            TrackType& row = state.library.TrackTypes[state.library.TrackTypeCount++];
            row.kind = kind;
            row.name = name;
            row.variant = static_cast<uint8_t>(v);
            row.ends = ends;
            if (!first) {
                first = &row;
            }
        }
        return first;
    }

    TrackType* straight(const std::string& name, double length) {
        TrackType* row = entry(KindStraight, name, 1, 1);
        row->end[0].dx = length;
        return row;
    }

    // The resolution passed here has to agree with canvas.dpi, or the one-to-one scale the
    // expected coordinates rely on is lost.
    void paint(int height = 2000) { PaintTrackMenu(canvas, state, 254, 254, 300, height); }

    // Stops at MenuHitCount, since entries past it may be left over from an earlier paint.
    std::vector<std::pair<int, int>> hitPositions() const {
        std::vector<std::pair<int, int>> result;
        for (int i = 0; i < state.trackMenu.MenuHitCount; ++i) {
            result.emplace_back(state.trackMenu.MenuHits[i].x, state.trackMenu.MenuHits[i].y);
        }
        return result;
    }

    FakePlatform platform;
    AppState state{platform};
    RecordingCanvas canvas;
};

TEST_F(TrackMenuTest, RowsListEveryEntryOnceWithItsNameIconAndMarkers) {
    TrackType* g1 = straight("G1", 100.0);
    TrackType* r1 = entry(KindCurve, "R1", 2, 1);
    r1->radius = 200.0;
    r1->end[0] = {100.4, 26.6, 0.5};
    entry(KindText, "Heading", 1, 0);
    paint();

    // A margin of 15, then 21 for G1, 47 for R1 and 21 for the heading. R1 takes 10 above its
    // icon, 27 for the icon (26.6 rounded) and 10 below.
    EXPECT_EQ(state.trackMenu.MenuHeight, 104);
    // Each marker is a square of side 20 drawn as four lines around its centre. The curve ends on
    // the row's line at 46 and so starts 27 lower, at 73. The heading is written at the left edge,
    // and it gets no marker.
    EXPECT_EQ(
        canvas.drawn(),
        (Strings{"text 205 15 G1", "line 15 25 115 25", "line 5 35 5 15", "line 5 15 25 15",
                 "line 25 15 25 35", "line 25 35 5 35", "text 205 36 R1",
                 "arc -185 -327 215 73 from 15 73 to 115 46", "line 5 83 5 63", "line 5 63 25 63",
                 "line 25 63 25 83", "line 25 83 5 83", "line 105 56 105 36", "line 105 36 125 36",
                 "line 125 36 125 56", "line 125 56 105 56", "text 15 83 Heading"}));
    EXPECT_EQ(hitPositions(), (std::vector<std::pair<int, int>>{{15, 25}, {15, 73}, {115, 46}}));
    EXPECT_EQ(state.trackMenu.MenuHits[0].row, g1);
    EXPECT_EQ(state.trackMenu.MenuHits[1].row, r1);
    EXPECT_EQ(state.trackMenu.MenuHits[2].row, r1 + 1);
    // The paint has to hand the canvas back with its default font.
    EXPECT_EQ(canvas.font(), Font{});
}

TEST_F(TrackMenuTest, TurnoutMarkersLayItAtThePointsTheStraightEndAndTheBranch) {
    struct Case {
        double angle;
        double dy;
        Strings drawn;
        std::vector<std::pair<int, int>> hits;
    };
    // Left-hand: the branch rises to the row's line; right-hand: the straight is on the line
    // and the branch curves down from it.
    const std::vector<Case> cases = {
        {0.4,
         40.0,
         {"arc -185 -335 215 65 from 15 65 to 215 25", "line 15 65 235 65"},
         {{15, 65}, {235, 65}, {215, 25}}},
        {-0.4,
         -40.0,
         {"arc -185 25 215 425 from 215 65 to 15 25", "line 15 25 235 25"},
         {{15, 25}, {235, 25}, {215, 65}}},
    };
    for (const Case& c : cases) {
        // Row 0 stays and the row of the previous case is dropped, so each paint lists a single
        // turnout.
        state.library.TrackTypeCount = 1;
        canvas.clear();
        TrackType* w = entry(KindTurnout, "W", 3, 2);
        w->radius = 200.0;
        w->end[0].dx = 220.0;
        w->end[1] = {200.0, c.dy, c.angle};
        paint();
        Strings drawn = canvas.drawn();
        // Leaves the arcs and the straight track. A plain line has four spaces in its text, so the
        // squares' sides go by that count, while the two possible straights are spared by their
        // exact text.
        drawn.erase(std::remove_if(drawn.begin(), drawn.end(),
                                   [](const std::string& s) {
                                       return s.starts_with("text") ||
                                              (s.starts_with("line") &&
                                               std::count(s.begin(), s.end(), ' ') == 4 &&
                                               s != "line 15 65 235 65" &&
                                               s != "line 15 25 235 25");
                                   }),
                    drawn.end());
        EXPECT_EQ(drawn, c.drawn) << c.angle;
        EXPECT_EQ(hitPositions(), c.hits) << c.angle;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(state.trackMenu.MenuHits[k].row, w + k);
        }
        // Margin, 10 above the icon, then the branch's 40 plus 10 below: 75 for either hand, as
        // the height does not depend on the side the branch is on.
        EXPECT_EQ(state.trackMenu.MenuHeight, 15 + 10 + 50);
    }
}

TEST_F(TrackMenuTest, IconHeightsAndMarkerCountsByKind) {
    struct Case {
        int16_t kind;
        int variants;
        int markers;
        int height;
    };
    // Heights are written as sums of the geometry set below: twice the radius of 150 for the
    // turntable, both offsets 30 + 10 for KindTurnoutB, twice the larger offset for the crossings.
    // A crossing has two variants but four markers, so each of its variants can be laid from two
    // places.
    const std::vector<Case> cases = {
        {KindTurntable, 1, 1, 2 * 150}, {KindTurnoutB, 3, 3, 30 + 10}, {KindTurnout3, 4, 4, 2 * 30},
        {KindCross, 2, 4, 2 * 30},      {KindCrossOut, 2, 4, 2 * 30},  {KindFlex, 1, 1, 1},
    };
    for (const Case& c : cases) {
        state.library.TrackTypeCount = 1;
        TrackType* row = entry(c.kind, "X", c.variants, 2);
        row->radius = 150.0;
        row->aux = 300.0;
        row->end[0] = {100.0, 10.0, 0.2};
        row->end[1] = {90.0, 30.0, 0.3};
        paint();
        EXPECT_EQ(state.trackMenu.MenuHitCount, c.markers) << c.kind;
        // The flexible track, with height 1, gives 15 + 10 + 11 = 36; the turntable gives 15 + 10
        // + 310 = 335.
        EXPECT_EQ(state.trackMenu.MenuHeight, 15 + 10 + std::max(c.height + 10, 10)) << c.kind;
    }
}

TEST_F(TrackMenuTest, RowsAboveThePaneAreNotDrawnButCountInTheHeight) {
    for (int i = 0; i < 10; ++i) {
        straight(std::string("S").append(std::to_string(i)), 50.0);
    }
    TrackType* flex = entry(KindFlex, "FLEX", 1, 1);
    paint(2000);
    EXPECT_EQ(state.trackMenu.MenuHeight, 15 + 11 * 21);
    state.trackMenu.MenuScrollPos = 100;
    // Cleared so that the second paint has to find the flexible track again. Its row lies at 235,
    // below the visible 100 to 150, so the search cannot depend on the row being drawn.
    state.trackMenu.FlexType = nullptr;
    canvas.clear();
    paint(50);
    // The height covers the whole list whatever part is visible; otherwise the scroll range would
    // change while scrolling.
    EXPECT_EQ(state.trackMenu.MenuHeight, 15 + 11 * 21);
    // Only rows whose line lies 100 to 150 units below the top: S4 at 109 and S5 at 130.
    EXPECT_EQ(canvas.texts(),
              (Strings{"text 205 -1 S4 @0,0,0 arial", "text 205 20 S5 @0,0,0 arial"}));
    EXPECT_EQ(state.trackMenu.MenuHitCount, 2);
    EXPECT_EQ(state.trackMenu.FlexType, flex);
}

TEST_F(TrackMenuTest, ScrollPositionFollowsAShorterList) {
    straight("S", 50.0);
    // Far past the end of a one-row list, as after changing from a long library to a short one.
    // The paint pulls the position back to the new height, 15 + 21 = 36.
    state.trackMenu.MenuScrollPos = 900;
    paint();
    EXPECT_EQ(state.trackMenu.MenuHeight, 36);
    EXPECT_EQ(state.trackMenu.MenuScrollPos, 36);
}

// A full library of the pieces with the most markers, crossings of four on two rows, registers
// every marker; one past the table is drawn but cannot be clicked.
TEST_F(TrackMenuTest, AFullLibraryRegistersEveryMarker) {
    while (state.library.TrackTypeCount + 2 <= kMaxTrackTypes) {
        TrackType* x = entry(KindCross, "X", 2, 3);
        x->end[0].dx = 40.0;
        x->end[1] = {5.0, 5.0, 0.3};
    }
    paint(4'000'000);
    EXPECT_EQ(state.trackMenu.MenuHitCount, kMaxMenuHits);
    EXPECT_EQ(state.statusText, "");
    EXPECT_EQ(std::count_if(canvas.ops.begin(), canvas.ops.end(),
                            [](const auto& op) { return op.what.starts_with("text"); }),
              kLibraryRows / 2);

    MenuDC dc{&canvas, &state, 254, 254, 0};
    const size_t drawnBefore = canvas.ops.size();
    AddMenuHit(dc, 15, -15, &state.library.TrackTypes[1]);
    EXPECT_EQ(state.trackMenu.MenuHitCount, kMaxMenuHits);
    EXPECT_EQ(state.statusText, "Too many nodes");
    EXPECT_EQ(canvas.ops.size(), drawnBefore + 4);
}

TEST_F(TrackMenuTest, ClickPicksTheNearestMarkerWithinTwentyPixels) {
    TrackType* a = straight("A", 10.0);
    TrackType* b = straight("B", 10.0);
    TrackMenuState& menu = state.trackMenu;
    menu.MenuHits[0] = {100, 100, a};
    menu.MenuHits[1] = {100, 140, b};
    menu.MenuHitCount = 2;
    NewLayout(state);
    struct Case {
        int px;
        int py;
        TrackType* laid;
    };
    const std::vector<Case> cases = {
        {100, 120, a},                      // halfway: the marker registered first
        {100, 121, b},       {120, 100, a}, // exactly 20 pixels away
        {121, 100, nullptr}, {112, 116, a}, {100, 161, nullptr},
    };
    for (const Case& c : cases) {
        const int beeps = platform.beeps;
        EXPECT_EQ(PieceAtClick(state, c.px, c.py), c.laid) << c.px << "," << c.py;
        EXPECT_EQ(platform.beeps, beeps + (c.laid ? 0 : 1)) << c.px << "," << c.py;
    }
}

TEST_F(TrackMenuTest, OnlyHeadingsMeansEveryClickBeeps) {
    entry(KindText, "Roco", 1, 0);
    entry(KindText, "Line", 1, 0);
    paint();
    EXPECT_EQ(state.trackMenu.MenuHitCount, 0);
    EXPECT_EQ(PieceAtClick(state, 15, 25), nullptr);
    EXPECT_EQ(platform.beeps, 1);
}

// A line step is a tenth of the height and a page step a quarter, rounded down: 105 and 262 for
// 1050. The result is held between 0 and the height, so a page up from 100 stops at 0. The return
// value tells whether the position moved, and pos counts for ThumbPosition alone.
TEST(TrackMenuScroll, StepsAreShareOfTheHeightWithinItsRange) {
    struct Case {
        int start;
        ScrollCode code;
        int pos;
        int expected;
        bool changed;
    };
    const std::vector<Case> cases = {
        {0, ScrollCode::LineDown, 0, 105, true},
        {500, ScrollCode::LineUp, 0, 395, true},
        {0, ScrollCode::PageDown, 0, 262, true},
        {300, ScrollCode::PageUp, 0, 38, true},
        {100, ScrollCode::PageUp, 0, 0, true},
        {1050, ScrollCode::LineDown, 0, 1050, false},
        {0, ScrollCode::LineUp, 0, 0, false},
        {0, ScrollCode::ThumbPosition, 700, 700, true},
        {0, ScrollCode::ThumbPosition, 5000, 1050, true},
        {40, ScrollCode::Other, 0, 40, false},
    };
    for (const Case& c : cases) {
        TrackMenuState menu;
        menu.MenuHeight = 1050;
        menu.MenuScrollPos = static_cast<int16_t>(c.start);
        EXPECT_EQ(ScrollTrackMenu(menu, c.code, c.pos), c.changed) << c.start;
        EXPECT_EQ(menu.MenuScrollPos, c.expected) << c.start;
    }
}

// A library of the piece alone and a straight after it, made as the reader would make it from
// a line that it refuses: rows like these may come no other way, yet the menu holds out.
void putRows(TrackLibrary& library, LibraryKeyword keyword, const std::array<double, 4>& numbers) {
    const DerivedLine piece = DeriveTrackTypes(keyword, "X", numbers);
    const DerivedLine after = DeriveTrackTypes(LibraryKeyword::Straight, "After", {100});
    ASSERT_EQ(piece.problem, LineProblem::None);
    library.TrackTypeCount = 1;
    for (const DerivedLine* line : {&piece, &after}) {
        for (const TrackType& row : line->rows) {
            library.TrackTypes[static_cast<size_t>(library.TrackTypeCount++)] = row;
        }
    }
    library.LibraryMaxRadius = piece.maxRadius;
    library.LibraryMaxAngle = piece.maxAngle;
    library.LibraryMaxDx = std::max(piece.maxDx, after.maxDx);
    library.LibraryArcHeight =
        (1 - std::cos(0.5 * DegToRad(library.LibraryMaxAngle))) * library.LibraryMaxRadius;
}

// Each number reaches another sum or product of the icon arithmetic; whatever the rows say, an
// icon runs out to the edge of the window range and the list stays in order.
TEST_F(TrackMenuTest, HugeLibraryNumbersSaturateAtTheWindowRange) {
    struct Case {
        LibraryKeyword keyword;
        std::array<double, 4> numbers;
        int height;
        const char* icon;
    };
    using K = LibraryKeyword;
    const Case cases[] = {
        {K::Straight, {3e9}, 57, "line 15 25 32000 25"},
        {K::Straight, {-3e9}, 57, "line 15 25 -32000 25"},
        {K::Curve, {3e9, 30}, 1000056, "arc -32000 -32000 32000 32000 from 15 32000 to 32000 25"},
        {K::Turnout, {3e9, 430, 15, 0}, 71, "arc -415 -820 445 40 from 15 40 to 126 25"},
        {K::Turnout,
         {111, -3e9, 15, 0},
         1000056,
         "arc 32000 32000 -32000 -32000 from 15 -32000 to 32000 25"},
        {K::TurnoutB,
         {2147483647, 226, 30},
         1000066,
         "arc -211 32000 241 32000 from 15 32000 to 128 32000"},
        {K::Turnout3,
         {111, 1e18, 15, 0},
         2000056,
         "arc -32000 -32000 32000 32000 from 15 32000 to 32000 25"},
        {K::Cross, {2147483647, 15}, 2000056, "line 15 32000 32000 32000"},
        {K::CrossOut, {-1e300, 15}, 56, "line 15 -32000 -32000 -32000"},
        {K::Turntable, {3e9, 15}, 2000056, "ellipse 15 25 32000 32000"},
    };
    // The reader itself refuses such a line.
    std::istringstream in("straight \"X\" 3e9\nstraight \"After\" 100\n");
    EXPECT_EQ(LoadTrackLibrary(state, in, "huge.trk"), LibraryBadValue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        putRows(state.library, c.keyword, c.numbers);
        state.trackMenu.MenuScrollPos = 0;
        canvas.clear();
        paint();
        EXPECT_EQ(state.trackMenu.MenuHeight, c.height);
        const Strings drawn = canvas.drawn();
        ASSERT_GE(drawn.size(), 2u);
        EXPECT_EQ(drawn[1], c.icon);
        // The last page of the list shows the row after the huge one, or nothing at all.
        state.trackMenu.MenuScrollPos = state.trackMenu.MenuHeight;
        paint();
        EXPECT_LE(state.trackMenu.MenuHitCount, 5);
    }
}

} // namespace

namespace {

// A library of 1,024 rows of curves, each with the name of its place.
class FullLibraryMenu : public TrackMenuTest {
protected:
    FullLibraryMenu() {
        for (int i = 0; state.library.TrackTypeCount < kMaxTrackTypes; ++i) {
            for (const TrackType& row :
                 DeriveTrackTypes(LibraryKeyword::Curve, "C" + std::to_string(i), {500, 30}).rows) {
                state.library.TrackTypes[static_cast<size_t>(state.library.TrackTypeCount++)] = row;
            }
        }
    }

    // The names that a paint of a pane so many pixels high shows.
    std::vector<std::string> namesShown(int pane) {
        canvas.clear();
        paint(pane);
        std::vector<std::string> names;
        for (const std::string& op : canvas.drawn()) {
            if (op.starts_with("text ")) {
                names.push_back(op.substr(op.rfind(' ') + 1));
            }
        }
        return names;
    }
};

} // namespace

// The list of a full library is taller than a fixed part of its height may step through, so
// it steps by the pane: every row is seen on the way down, and the last is reached.
TEST_F(FullLibraryMenu, PagesThroughEveryRowOfAFullLibrary) {
    constexpr int kPane = 700;
    std::set<std::string> seen;
    std::set<const TrackType*> clickable;
    do {
        for (const std::string& name : namesShown(kPane)) {
            seen.insert(name);
        }
        for (int i = 0; i < state.trackMenu.MenuHitCount; ++i) {
            clickable.insert(state.trackMenu.MenuHits[static_cast<size_t>(i)].row);
        }
    } while (ScrollTrackMenu(state.trackMenu, ScrollCode::PageDown, 0));
    EXPECT_GT(state.trackMenu.MenuHeight, 32000);
    EXPECT_EQ(state.trackMenu.MenuScrollPos, state.trackMenu.MenuHeight);
    EXPECT_EQ(seen.size(), static_cast<size_t>(kLibraryRows / 2));
    EXPECT_EQ(clickable.size(), static_cast<size_t>(kLibraryRows));
    EXPECT_EQ(MenuPageStep(state.trackMenu), kPane);
    EXPECT_EQ(MenuLineStep(state.trackMenu), kPane / 10);
}

// A list no taller than 32,000 units steps by a tenth and a quarter of its height, as before.
TEST_F(TrackMenuTest, AShortListStepsByPartsOfItsHeight) {
    for (int i = 0; i < 40; ++i) {
        straight("S" + std::to_string(i), 100);
    }
    paint(300);
    ASSERT_LE(state.trackMenu.MenuHeight, 32000);
    EXPECT_EQ(MenuLineStep(state.trackMenu), state.trackMenu.MenuHeight / 10);
    EXPECT_EQ(MenuPageStep(state.trackMenu), state.trackMenu.MenuHeight / 4);
}
