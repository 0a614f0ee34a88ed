// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "library/library_file.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"
#include "trackmenu/menu_hits.h"
#include "trackmenu/track_menu.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace {

// Pieces of the later kinds at the sizes of N gauge, where the tracks of double track lie 25 mm
// apart and so would put markers within a click of each other at one tenth.
constexpr const char* kLibrary = R"(scale "N" 9
buffer "Stop" 30
turnoutr "Curved" 0 400 15 0 0 250 22.5 0
wye "Wye" 0 400 12 0 0 400 -12 0
turnout3r "Staggered" 120 0 0 0 10 380 15 0 40 380 -15 0
crossing "Crossing" 124 62 100 50 15
slip "Slip" 124 15
doubleslip "Double slip" 124 15
crossover "Crossover" 250 25 300 10
scissors "Scissors" 250 25 300 10
double "Double" 124 25
doublecurve "Double curve" 315 15 25
scurve "S-curve" 200 10 30 0 200 -10
sectorplate "Sector plate" 150 4 -2 5
turntablep "Turntable" 80 15 0 3 12 1
)";

class ShapedIcons : public ::testing::Test {
protected:
    void SetUp() override {
        std::istringstream in(kLibrary);
        ASSERT_EQ(LoadTrackLibrary(state, in, "n.trk"), LibraryRead);
        ASSERT_TRUE(platform.warnings.empty());
    }

    FakePlatform platform;
    AppState state{platform};
    RecordingCanvas canvas;
};

// At the default 96 pixels per inch every variant of every piece has one marker, and no two
// markers of one piece lie within the 20 pixels that a click reaches.
TEST_F(ShapedIcons, EveryEntryHasAMarkerAndTheMarkersOfAPieceLieApart) {
    PaintTrackMenu(canvas, state, 96, 96, 300, 20000);
    const TrackLibrary& library = state.library;
    const TrackMenuState& menu = state.trackMenu;
    int pieces = 0;
    for (int first = 1; first < library.TrackTypeCount; ++first) {
        const TrackType& row = library.TrackTypes[static_cast<size_t>(first)];
        if (row.variant != 0) {
            continue;
        }
        ++pieces;
        SCOPED_TRACE(row.name);
        std::vector<const MenuHit*> hits;
        std::set<int> variants;
        std::set<std::string> texts;
        for (int i = 0; i < menu.MenuHitCount; ++i) {
            const MenuHit& hit = menu.MenuHits[i];
            if (hit.row->name == row.name) {
                hits.push_back(&hit);
                variants.insert(hit.row->variant);
                texts.insert(MenuHitText(library, hit));
            }
        }
        // One marker for each way in: every end of a shape, the entry alone of the others.
        EXPECT_EQ(hits.size(), row.shape ? row.shape->ends.size() : 1u);
        EXPECT_EQ(variants.size(), hits.size());
        EXPECT_EQ(texts.size(), hits.size());
        for (size_t a = 0; a < hits.size(); ++a) {
            for (size_t b = a + 1; b < hits.size(); ++b) {
                const int dx = hits[a]->x - hits[b]->x;
                const int dy = hits[a]->y - hits[b]->y;
                EXPECT_GT(dx * dx + dy * dy, 400) << a << " and " << b;
            }
            // A click on the marker lays the row it was drawn for.
            EXPECT_EQ(FindMenuHit(menu, hits[a]->x, hits[a]->y), hits[a]);
        }
    }
    EXPECT_EQ(pieces, 14);
}

TEST_F(ShapedIcons, TheHintNamesTheEndThatAVariantEntersBy) {
    PaintTrackMenu(canvas, state, 96, 96, 300, 20000);
    std::set<std::string> texts;
    for (int i = 0; i < state.trackMenu.MenuHitCount; ++i) {
        texts.insert(MenuHitText(state.library, state.trackMenu.MenuHits[i]));
    }
    for (const char* text :
         {"Stop", "Curved, entered at the points", "Wye, entered at the end of the second branch",
          "Staggered, entered at the end of the third route",
          "Scissors, entered at the second track's start", "S-curve, entered at its end",
          "Sector plate", "Turntable"}) {
        EXPECT_EQ(texts.count(text), 1u) << text;
    }
}

} // namespace
