// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/headless_layout.h"

#include <gtest/gtest.h>
#include <sstream>

// Without a window nobody can answer, so whatever would ask is refused out loud, never silently.
TEST(StreamPlatform, CancelsEveryQuestionAndDialogAndSaysSo) {
    std::ostringstream err;
    StreamPlatform platform(err);
    // The question spans two lines, but its line break comes out as a colon and a blank, which
    // keeps each report on one line.
    EXPECT_FALSE(platform.askYesNo("988 pages will be printed.\nContinue?"));
    EXPECT_EQ(platform.runDialog("FLEXBOX"), 0);
    EXPECT_FALSE(platform.chooseOpenFile({"Open Layout", "Layout files", "*.lot", "lot"}));
    EXPECT_FALSE(platform.chooseSaveFile({"Save List", "List files", "*.txt", "txt"}));
    // Nothing is returned to check here. The report shows the file name without its folders.
    platform.importCatalogue("/data/catalogues/roco.xtp");
    EXPECT_EQ(err.str(), "ferrovel: cancelled: 988 pages will be printed.: Continue?\n"
                         "ferrovel: cancelled: FLEXBOX\n"
                         "ferrovel: cancelled: Open Layout\n"
                         "ferrovel: cancelled: Save List\n"
                         "ferrovel: cancelled: Import track from roco.xtp\n");
    // Cancelled questions go to the stream alone and are not collected as warnings.
    EXPECT_TRUE(platform.warnings.empty());
}
