// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "platform/reports.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

// Sends reports and status texts through a fake platform that records them. A warning must arrive
// uncut, a fatal report must end in an exception, and the main status text is also kept in the
// state.
TEST(Reports, LongReportIsShownWhole) {
    FakePlatform platform;
    // The expected warning has 516 characters, 16 of them from the prefix.
    const std::string word(500, 'x');
    ReportError(platform, "File not found: %s", word.c_str());
    ASSERT_EQ(platform.warnings.size(), 1u);
    EXPECT_EQ(platform.warnings[0], "File not found: " + word);
}

TEST(Reports, FatalReportReachesThePlatform) {
    FakePlatform platform;
    EXPECT_THROW(FatalError(platform, "zero next node on %d", 7), FatalReport);
}

TEST(Reports, StatusTextIsRemembered) {
    FakePlatform platform;
    AppState state(platform);
    SetStatusText(state, "Node: NONE");
    EXPECT_EQ(state.statusText, "Node: NONE");
    EXPECT_EQ(platform.status[0], "Node: NONE");
    // A single part goes to the platform only, so the remembered text stays as it was.
    SetStatusPart(state, 3, "Roco N");
    EXPECT_EQ(state.statusText, "Node: NONE");
    EXPECT_EQ(platform.status[3], "Roco N");
}
