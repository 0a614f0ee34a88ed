// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_dialogs.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

// Checks the title, filter and extension that each kind of open or save dialog passes to the
// platform, and that the chosen name comes back unchanged.
TEST(FileDialogs, EachKindHasItsTitleFilterAndExtension) {
    FakePlatform platform;
    // The fake platform hands these out in order, one per dialog; nullopt stands for a cancelled
    // one.
    platform.files = {"/a.lot", std::nullopt, "/c.frm", "/d.lot", "/e.txt"};
    EXPECT_EQ(ChooseOpenFile(platform, OpenKind::Layout), "/a.lot");
    EXPECT_EQ(ChooseOpenFile(platform, OpenKind::Library), std::nullopt);
    EXPECT_EQ(ChooseOpenFile(platform, OpenKind::Frame), "/c.frm");
    EXPECT_EQ(ChooseSaveFile(platform, SaveKind::Layout), "/d.lot");
    EXPECT_EQ(ChooseSaveFile(platform, SaveKind::List), "/e.txt");

    const std::vector<std::vector<std::string>> expected = {
        {"Open Layout", "Layout files", "*.lot", "lot"},
        {"Load track", "Track files", "*.trk", "trk"},
        {"Load Frame", "Frame files", "*.frm", "frm"},
        {"Save Layout", "Layout files", "*.lot", "lot"},
        {"Save List", "List files", "*.txt", "txt"},
    };
    // Fatal on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(platform.fileDialogs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& d = platform.fileDialogs[i];
        // The outer parentheses keep the commas within the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(
            (std::vector<std::string>{d.title, d.filterName, d.filterPattern, d.defaultExtension}),
            expected[i]);
    }
}
