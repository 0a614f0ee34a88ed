// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "library/library_file.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>
#include <set>

// Loads the library file that comes with the program and checks that it is complete: it must read
// without a warning and offer ten kinds of piece, several curve radii and turnouts of both hands.
TEST(DefaultLibrary, HoldsEveryKindOfPieceUnderShortNames) {
    FakePlatform platform;
    AppState state(platform);
    EXPECT_EQ(LoadTrackLibrary(state, FERROVEL_RESOURCES "/roco-n.trk"), LibraryRead);
    EXPECT_TRUE(platform.warnings.empty());
    const TrackLibrary& library = state.library;
    EXPECT_EQ(library.TrackGauge, 9);
    EXPECT_FALSE(library.ScaleName.empty());

    std::set<int> kinds;
    std::set<double> curveRadii;
    bool leftTurnout = false;
    bool rightTurnout = false;
    // Row 0 is the end row and is no piece.
    for (int i = 1; i < library.TrackTypeCount; ++i) {
        const TrackType& row = library.TrackTypes[i];
        EXPECT_LE(row.name.size(), 10u) << row.name;
        EXPECT_FALSE(row.name.empty());
        kinds.insert(row.kind);
        if (row.kind == KindCurve) {
            curveRadii.insert(row.radius);
        }
        // Only variant 0 is entered at the points, where the sign of the branch's dy tells the
        // hand.
        if (row.kind == KindTurnout && row.variant == 0) {
            (row.end[1].dy > 0 ? leftTurnout : rightTurnout) = true;
        }
    }
    EXPECT_EQ(kinds.size(), 10u);
    EXPECT_GE(curveRadii.size(), 4u);
    EXPECT_TRUE(leftTurnout);
    EXPECT_TRUE(rightTurnout);
    EXPECT_EQ(library.TrackTypes[1].kind, KindText);
}
