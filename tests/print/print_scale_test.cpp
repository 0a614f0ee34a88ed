// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "platform/command.h"
#include "print/print_scale.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Selects each print scale in turn and checks that its factor is stored and that the check mark
// moves to it alone. The loop ends on 1:50, which is therefore what a command of another kind must
// leave in place. No selection may ask for a repaint, since the window does not show the print
// scale.
TEST(PrintScale, CommandsMoveTheCheckMarkAndTakeTheirFactor) {
    FakePlatform platform;
    AppState state{platform};
    // Set by hand, so that the first selection has an old mark to take away.
    platform.checkedItems = {CommandId(Command::PrintScale1to10)};
    EXPECT_EQ(state.print.PrintScaleCmd, CommandId(Command::PrintScale1to10));
    EXPECT_EQ(state.print.PrintScale, 10.0);
    const struct {
        uint16_t cmd;
        double factor;
    } cases[] = {
        {CommandId(Command::PrintScale1to1), 1},   {CommandId(Command::PrintScale1to2), 2},
        {CommandId(Command::PrintScale1to5), 5},   {CommandId(Command::PrintScale1to10), 10},
        {CommandId(Command::PrintScale1to20), 20}, {CommandId(Command::PrintScale1to50), 50}};
    for (const auto& c : cases) {
        SelectPrintScale(state, c.cmd);
        EXPECT_EQ(state.print.PrintScaleCmd, c.cmd);
        EXPECT_EQ(state.print.PrintScale, c.factor);
        EXPECT_EQ(platform.checkedItems, std::set<int>{c.cmd});
    }
    // A command that is no print scale changes nothing.
    SelectPrintScale(state, CommandId(Command::SaveAs));
    EXPECT_EQ(state.print.PrintScaleCmd, CommandId(Command::PrintScale1to50));
    EXPECT_EQ(platform.checkedItems, std::set<int>{CommandId(Command::PrintScale1to50)});
    EXPECT_EQ(platform.invalidations, 0);
}

} // namespace
