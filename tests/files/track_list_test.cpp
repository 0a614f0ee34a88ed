// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_reader.h"
#include "files/track_list.h"
#include "files_fixture.h"
#include "view/recompute.h"

#include <gtest/gtest.h>

namespace {

using TrackList = FilesTest;

// Checks the track list both as text built in memory by TrackListText and as a file written by
// WriteTrackList. The layouts come from the fixture's new layout, from text read with
// ReadLayoutText, or from a link broken on purpose. The helper cuts the list at its CRLF line
// ends, so that tests can pick rows by index. The command tests queue the answers of the file
// dialog first and then look at the file or the warnings.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        result.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return result;
}

TEST_F(TrackList, NewLayoutListsEightOpenEndsAndNoBill) {
    // The title drops the folder and everything from the first dot on: YARD.V2.lot is listed as
    // YARD.
    state.LayoutFileName = "/home/me/YARD.V2.lot";
    std::string expected =
        "Layout YARD\r\nTrack type lot_test\r\nMeasurement units Millimeters\r\n\r\n";
    for (int layer = 1; layer <= 8; ++layer) {
        expected += "Track coordinates, layer " + std::to_string(layer) + "\r\n";
        // The roots of a new layout stand 100 apart, from 0.0 on layer 1 to 700.0 on layer 8. The
        // number is padded to six characters: three spaces before 0.0, one before 700.0.
        const std::string x = std::to_string(100 * (layer - 1)) + ".0";
        expected +=
            "    END        " + std::string(6 - x.size(), ' ') + x + "    0.0    0.0\xB0 \r\n\r\n";
    }
    expected += "\r\n\r\nBill of materials:\r\n";
    std::string out;
    TrackListText(state, out);
    EXPECT_EQ(out, expected);
}

TEST_F(TrackList, TurnoutEndsAreBlocksAndVariantsCountTogether) {
    // Node 3, the turnout, leads to 6 at its first end and to 4 at its second, so the 250 mm piece
    // is listed before the 100 mm one.
    ASSERT_TRUE(ReadLayoutText(state,
                               "M inch\r\n+ 8\r\n@ 1 1 0 0 0\r\n"
                               "1 \"R1\" 0 2\r\n2 \"R1\" 1 3\r\n3 \"WL\" 0 6 4\r\n"
                               "4 \"FLEX\" 0 5 0 0 100.00\r\n5 \"END\" 0\r\n"
                               "6 \"FLEX\" 0 7 0 0 250.00\r\n7 \"END\" 0\r\n",
                               false));
    RenumberNodes(state);
    RecomputeLayout(state);
    std::string out;
    TrackListText(state, out);
    const std::vector<std::string> all = lines(out);
    // Four heading lines, 12 for layer 1, three for each of the other seven layers, three up to
    // the bill's title and three rows in the bill make 43.
    ASSERT_EQ(all.size(), 43u);
    EXPECT_EQ(all[2], "Measurement units Inches");
    std::vector<std::string> layer1;
    for (size_t i = 5; i < 15; ++i) {
        layer1.push_back(all[i].substr(0, 14));
    }
    // The "  3" above each branch is the number of the turnout it starts from.
    EXPECT_EQ(layer1,
              (std::vector<std::string>{"    R1        ", "    R1        ", "    WL        ", "  3",
                                        "    FLEX      ", "    END       ", "", "  3",
                                        "    FLEX      ", "    END       "}));
    // Lengths are read in mm and listed in inches: 250 / 25.4 = 9.84 here, and 100 / 25.4 = 3.94
    // for the other branch. The bill adds them up: 350 / 25.4 = 13.8.
    EXPECT_EQ(all[9].substr(all[9].size() - 6), "\xB0 9.84");
    EXPECT_EQ(all[13].substr(all[13].size() - 6), "\xB0 3.94");
    EXPECT_EQ(
        std::vector<std::string>(all.end() - 3, all.end()),
        (std::vector<std::string>{"R1           2 ", "WL           1 ", "FLEX         2 13.8"}));
}

TEST_F(TrackList, BrokenBackLinkIsReportedAndListingGoesOn) {
    TrackNode* root = state.layout.LayerRoot[3];
    TrackNode* other = nullptr;
    // A node's prev points to the slot that holds the node. This slot holds null, so the way back
    // does not lead to the root.
    root->prev = &other;
    std::string out;
    TrackListText(state, out);
    // The link is mended before `other` goes out of scope, or the layout would keep a pointer to a
    // dead local.
    root->prev = &state.layout.LayerRoot[3];
    EXPECT_EQ(platform.warnings, std::vector<std::string>{"this->prev->next!=this"});
    // 31 is the full length for a new layout: 4 + 8 * 3 + 3.
    EXPECT_EQ(lines(out).size(), 31u);
}

TEST_F(TrackList, CommandWritesTheChosenFile) {
    // One answer for each call: the first dialog is cancelled and must leave no file, the second
    // names one.
    platform.files = {std::nullopt, path("list.txt")};
    WriteTrackList(state);
    EXPECT_FALSE(std::filesystem::exists(path("list.txt")));
    WriteTrackList(state);
    std::string expected;
    TrackListText(state, expected);
    EXPECT_EQ(readFile(path("list.txt")), expected);
    EXPECT_EQ(platform.fileDialogs.back().title, "Save List");
}

TEST_F(TrackList, AListThatCannotBeWrittenSaysWhy) {
    std::filesystem::create_directory(path("list.txt"));
    platform.files = {path("list.txt"), path("missing/list.txt")};
    WriteTrackList(state);
    WriteTrackList(state);
    EXPECT_EQ(platform.warnings,
              (std::vector<std::string>{"Cannot save track list " + path("list.txt") +
                                            "\ncannot save: list.txt is a folder",
                                        "Cannot save track list " + path("missing/list.txt") +
                                            "\ncannot save: the folder does not exist"}));
}

} // namespace
