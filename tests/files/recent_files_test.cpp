// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/recent_files.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

// Checks the list of recent files: at most eight paths, newest first, with no empty or repeated
// ones. The same rules hold for a list taken over at the start and for later additions.
TEST(RecentFiles, RememberedListIsCutToTheRules) {
    const struct {
        Paths remembered;
        Paths kept;
    } cases[] = {
        {{}, {}},
        {{"/a.lot", "", "/b.lot", "/a.lot"}, {"/a.lot", "/b.lot"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        // Duplicates do not use up places.
        {{"1", "1", "2", "3", "4", "5", "6", "7", "8"}, {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecentFiles(c.remembered).paths(), c.kept);
    }
}

TEST(RecentFiles, AddPutsFirstAndDropsTheOldest) {
    RecentFiles recent({"1", "2", "3", "4", "5", "6", "7", "8"});
    // A known path moves to the front, so nothing is dropped; the new one after it pushes out "8".
    recent.add("5");
    EXPECT_EQ(recent.paths(), Paths({"5", "1", "2", "3", "4", "6", "7", "8"}));
    recent.add("new");
    EXPECT_EQ(recent.paths(), Paths({"new", "5", "1", "2", "3", "4", "6", "7"}));
    // An empty path is ignored, as is the removal of an absent one below.
    recent.add("");
    EXPECT_EQ(recent.paths().size(), 8u);
    recent.remove("1");
    recent.remove("absent");
    EXPECT_EQ(recent.paths(), Paths({"new", "5", "2", "3", "4", "6", "7"}));
}

} // namespace
