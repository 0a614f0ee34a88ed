// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "print/print_scale.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Selects each print scale by its menu command and checks the stored command, the factor and the
// single check mark. A command outside the group must leave all of them as they were.
TEST(PrintScale, CommandsMoveTheCheckMarkAndTakeTheirFactor) {
    FakePlatform platform;
    AppState state{platform};
    // Puts the mark where the state's default has it, so the first selection has one to remove.
    platform.checkedItems = {2015};
    EXPECT_EQ(state.print.PrintScaleCmd, 2015);
    EXPECT_EQ(state.print.PrintScale, 10.0);
    // The command numbers do not follow the factors: 2015 is 1:10, but 2016 is 1:2.
    const struct {
        uint16_t cmd;
        double factor;
    } cases[] = {{2014, 1}, {2016, 2}, {2018, 5}, {2015, 10}, {2017, 20}, {2019, 50}};
    for (const auto& c : cases) {
        SelectPrintScale(state, c.cmd);
        EXPECT_EQ(state.print.PrintScaleCmd, c.cmd);
        EXPECT_EQ(state.print.PrintScale, c.factor);
        EXPECT_EQ(platform.checkedItems, std::set<int>{c.cmd});
    }
    SelectPrintScale(state, 2020);
    EXPECT_EQ(state.print.PrintScaleCmd, 2019);
    EXPECT_EQ(platform.checkedItems, std::set<int>{2019});
    // Changing the print scale does not redraw the screen.
    EXPECT_EQ(platform.invalidations, 0);
}

} // namespace
