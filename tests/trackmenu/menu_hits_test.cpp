// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/track_library.h"
#include "support/layout_generator.h"
#include "trackmenu/menu_hits.h"
#include "trackmenu/track_menu_state.h"

#include <gtest/gtest.h>

namespace {

// Checks the text shown for a track menu marker and the search for the marker under a click.
// Nothing is painted: the text tests wrap library rows in hits made on the spot, and the search
// test fills the hit table by hand. Position plays no part in the text cases, so their hits all
// lie at 0, 0.
TEST(MenuHitText, NamesThePieceAndTheEndItEntersBy) {
    TrackLibrary library;
    const GeneratorRows rows = FillGeneratorLibrary(library);
    // Adding to a row's pointer picks the variant, and so the end named. Straight and flexible
    // track have a single row and get the bare name.
    const std::pair<TrackType*, const char*> cases[] = {
        {rows.straight, "G1"},
        {rows.flex, "Flex"},
        {rows.curve, "R2, entered at end 1"},
        {rows.curve + 1, "R2, entered at end 2"},
        {rows.turnout, "WL, entered at the points"},
        {rows.turnout + 1, "WL, entered at the straight end"},
        {rows.turnoutRight + 2, "WR, entered at the diverging end"},
        {rows.turnout3 + 2, "W3, entered at the left end"},
        {rows.turnout3 + 3, "W3, entered at the right end"},
        {rows.cross + 1, "K15, entered at end 2"},
    };
    for (const auto& [row, text] : cases) {
        EXPECT_EQ(MenuHitText(library, {0, 0, row}), text) << text;
    }
}

// Modellers shop by maker, description and article number: the tooltip gives what the library
// says of the piece, each end of it alike, and only what it says.
TEST(MenuHitText, GivesWhatTheLibrarySaysOfThePiece) {
    TrackLibrary library;
    const GeneratorRows rows = FillGeneratorLibrary(library);
    const auto setNote = [&](const TrackType* row, const PieceNote& note) {
        library.SetNote(static_cast<int>(row - library.TrackTypes.data()), note);
    };
    const PieceNote turnout{"Testmaker", "Turnout left 15\xc2\xb0", "24611"};
    // Notes belong to single rows, so each variant that is to show one needs its own call.
    setNote(rows.turnout, turnout);
    setNote(rows.turnout + 1, turnout);
    setNote(rows.straight, {"", "Straight 100 mm", ""});
    setNote(rows.flex, {"Testmaker", "", "20-000"});
    // An empty field leaves neither a stray space nor a blank line, and a row without a note keeps
    // its plain text.
    const std::pair<TrackType*, const char*> cases[] = {
        {rows.turnout,
         "WL, entered at the points\nTestmaker Turnout left 15\xc2\xb0\narticle number 24611"},
        {rows.turnout + 1,
         "WL, entered at the straight end\nTestmaker Turnout left 15\xc2\xb0\narticle number "
         "24611"},
        {rows.straight, "G1\nStraight 100 mm"},
        {rows.flex, "Flex\nTestmaker\narticle number 20-000"},
        {rows.curve, "R2, entered at end 1"},
    };
    for (const auto& [row, text] : cases) {
        EXPECT_EQ(MenuHitText(library, {0, 0, row}), text) << text;
    }
}

TEST(FindMenuHit, NearestWithinTwentyPixelsAndTheFirstOnATie) {
    TrackMenuState menu;
    TrackType a, b;
    menu.MenuHits[0] = {10, 10, &a};
    menu.MenuHits[1] = {30, 10, &b};
    menu.MenuHitCount = 2;
    // At x = 20 both markers are 10 pixels away and the first wins; at 21 the distances are 11 and
    // 9. Exactly 20 pixels still counts, as 50 shows, but 21 does not.
    const struct {
        int px, py;
        const TrackType* row;
    } cases[] = {{12, 11, &a}, {20, 10, &a},      {21, 10, &b},
                 {50, 10, &b}, {51, 10, nullptr}, {10, 31, nullptr}};
    for (const auto& c : cases) {
        const MenuHit* hit = FindMenuHit(menu, c.px, c.py);
        EXPECT_EQ(hit ? hit->row : nullptr, c.row) << c.px << "," << c.py;
    }
    // The entries stay in the table, so this shows that the count alone decides which are
    // searched.
    menu.MenuHitCount = 0;
    EXPECT_EQ(FindMenuHit(menu, 10, 10), nullptr);
}

} // namespace
