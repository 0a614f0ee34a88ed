// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "check/piece_outline.h"
#include "editing/editing.h"
#include "library/track_derivation.h"
#include "support/fake_platform.h"
#include "view/recompute.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The outline of a double slip 200 long crossing at 90 degrees: its two tracks and the two
// quarter circles of radius 100 that join them, counter-clockwise, with the heights of their
// ends along each route.
TEST(ShapedOutline, RoutesAreTheOutlineWithTheirHeights) {
    FakePlatform platform;
    AppState state{platform};
    TrackLibrary& table = state.library;
    for (const TrackType& row : DeriveTrackTypes(LibraryKeyword::DoubleSlip, "D", {200, 90}).rows) {
        table.TrackTypes[static_cast<size_t>(table.TrackTypeCount++)] = row;
    }
    NewLayout(state);
    TrackNode* p = state.layout.LayerRoot[0];
    p->z = 10;
    LayPiece(state, &table.TrackTypes[1], 0);
    // End 3, the front right, lies 4 higher.
    p->next[2]->z = 14;
    std::vector<OutlinePart> parts;
    PieceOutline(*p, parts);
    ASSERT_EQ(parts.size(), 4u);
    const struct {
        bool arc;
        double ax, ay, bx, by, cx, cy, za, zb;
    } want[] = {
        {false, 0, 0, 200, 0, 0, 0, 10, 10},
        {false, 100, 100, 100, -100, 0, 0, 10, 14},
        // From end 3 back to the entry, as it turns right.
        {true, 100, -100, 0, 0, 0, -100, 14, 10},
        {true, 100, 100, 200, 0, 200, 100, 10, 10},
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        const OutlinePart& part = parts[i];
        EXPECT_EQ(part.arc, want[i].arc);
        EXPECT_NEAR(part.ax, want[i].ax, 1e-6);
        EXPECT_NEAR(part.ay, want[i].ay, 1e-6);
        EXPECT_NEAR(part.bx, want[i].bx, 1e-6);
        EXPECT_NEAR(part.by, want[i].by, 1e-6);
        EXPECT_NEAR(part.za, want[i].za, 1e-9);
        EXPECT_NEAR(part.zb, want[i].zb, 1e-9);
        if (part.arc) {
            EXPECT_NEAR(part.cx, want[i].cx, 1e-6);
            EXPECT_NEAR(part.cy, want[i].cy, 1e-6);
            EXPECT_NEAR(part.r, 100, 1e-6);
            EXPECT_NEAR(part.sweep, std::numbers::pi / 2, 1e-8);
        }
    }
}

} // namespace
