// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "model/check_layout.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"

#include <gtest/gtest.h>

namespace {

// Layouts as the editor makes them: long lines with turnouts, spurs on their branches,
// three-way turnouts, crossings, flexible track, fixed heights and hidden pieces.
TEST(LayoutRoundTrip, SaveOpenSaveGivesTheSameBytes) {
    const struct {
        int nodes;
        uint32_t seed;
        bool inch;
    } cases[] = {{8, 1, false}, {200, 2, false}, {1000, 3, true}, {5000, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nodes);
        FakePlatform platform;
        AppState state(platform);
        GenerateLayout(state, c.nodes, c.seed);
        state.units.InchUnits = c.inch;
        state.frame.FramePath = "/boards/Attic.frm";
        std::string saved;
        WriteLayout(state, saved);

        FakePlatform otherPlatform;
        AppState other(otherPlatform);
        GenerateLayout(other, 8, 1);
        other.frame.FramePath = state.frame.FramePath;
        // The frame named in the file is not there; reading stops at once without it.
        const std::string withoutFrame = saved.substr(saved.find("M "));
        ASSERT_TRUE(ReadLayoutText(other, withoutFrame, false));
        EXPECT_EQ(CheckLayout(other), "");
        EXPECT_EQ(other.units.InchUnits, c.inch);
        EXPECT_EQ(CountNodes(other.layout), c.nodes);
        std::string again;
        WriteLayout(other, again);
        EXPECT_EQ(again, saved);
        EXPECT_TRUE(otherPlatform.warnings.empty());
    }
}

} // namespace
