// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files_fixture.h"
#include "model/check_layout.h"
#include "platform/reports.h"
#include "units/numbers.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Replaces each occurrence from left to right and goes on searching after the inserted text. That
// matters when the new text contains the old one, as when "\r\n" becomes "\r\n; note\r\n\r\n":
// searching from the same place would not end. The text to look for must not be empty.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Cuts out a run of whole lines, starting where the given text is first found. That text must
// occur at the start of a line, and at least count line ends must follow it, each written as
// "\r\n".
std::string withoutLines(const std::string& text, const std::string& first, int count) {
    const size_t at = text.find(first);
    size_t end = at;
    for (int i = 0; i < count; ++i) {
        end = text.find("\r\n", end) + 2;
    }
    return text.substr(0, at) + text.substr(end);
}

} // namespace

using LayoutFile = FilesTest;

TEST_F(LayoutFile, NewLayoutSavedAtOnceIsTheExample) {
    state.library.LibraryPath = "/usr/share/ferrovel/roco-n.trk";
    state.frame.FramePath = "/home/me/Default.frm";
    std::string expected = "$ roco-n.trk\r\nF Default.frm\r\nM mm\r\n+ 9\r\n";
    for (int layer = 1; layer <= 8; ++layer) {
        expected +=
            FormatText("@ %d %d %d.000000 0.000000 0.000000\r\n", layer, layer, 100 * (layer - 1));
        // The blanks after the height belong to the format, and the comparison below is exact, so
        // they have to stay.
        expected += FormatText("%3d \"END\"         0\r\nZ %3d 0.00    \r\n", layer, layer);
    }
    std::string out;
    WriteLayout(state, out);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(state.layout.NextNodeNumber, 9);
}

TEST_F(LayoutFile, ReadingAndWritingAgainGivesTheSameBytes) {
    const std::string text = fixture("lot_branches.lot");
    ASSERT_TRUE(ReadLayoutText(state, text, false));
    EXPECT_EQ(CheckLayout(state), "");
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_TRUE(state.units.InchUnits);

    // The lookups below go by number, so the nodes are numbered first.
    RenumberNodes(state);
    const TrackNode* root = state.layout.LayerRoot[0];
    EXPECT_DOUBLE_EQ(root->x, 10.0);
    EXPECT_DOUBLE_EQ(root->y, 20.0);
    // The heading is in degrees in the file and in radians in memory. Converting there and back
    // can leave a rounding error, so this value gets a tolerance while x, y and z are compared as
    // they were read.
    EXPECT_NEAR(RadToDeg(root->angle), 45.0, 1e-6);
    EXPECT_DOUBLE_EQ(root->z, 5.0);
    const TrackNode* flex = FindNodeByNumber(state.layout, 3);
    EXPECT_EQ(flex->type->name, "FLEX");
    EXPECT_DOUBLE_EQ(flex->flexLength, 123.45);
    EXPECT_TRUE(flex->hidden());
    const TrackNode* end = FindNodeByNumber(state.layout, 18);
    EXPECT_TRUE(end->fixedZ());
    EXPECT_DOUBLE_EQ(end->z, -3.25);
    EXPECT_EQ(FindNodeByNumber(state.layout, 19)->shape, 2);
    // Layers count from 0 in memory and from 1 in the file, so the root of the file's layer 2 has
    // layer 1 here.
    EXPECT_EQ(FindNodeByNumber(state.layout, 19)->layer, 1);
    EXPECT_TRUE(FindNodeByNumber(state.layout, 19)->hidden());

    std::string out;
    WriteLayout(state, out);
    EXPECT_EQ(out, text);
}

// Each row changes the file in a way the reader must take and still give the same layout.
TEST_F(LayoutFile, ReaderTakesEveryAllowedSpelling) {
    const std::string text = fixture("lot_branches.lot");
    // Both lines come to 999 characters before the line end: a semicolon and 998 letters, and a
    // record of 19 characters with 980 blanks after it.
    const std::string longComment = ";" + std::string(998, 'x') + "\r\n";
    const std::string farRecord = " 20 \"END\"         0" + std::string(980, ' ') + "\r\n";
    // The row for default roots removes 18 lines, three for each of layers 3 to 8. The reader has
    // to fill those layers in with the same roots that a new layout has, or the written text would
    // differ.
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"LF line ends", replaceAll(text, "\r\n", "\n")},
        {"comments and empty lines anywhere", replaceAll(text, "\r\n", "\r\n; note\r\n\r\n")},
        {"names in any letter case",
         replaceAll(replaceAll(text, "\"G1\"", "\"g1\""), "\"WR\"", "\"wR\"")},
        {"the unit in capitals", replaceAll(text, "M inch", "M INCH")},
        {"leading blanks", replaceAll(text, "\r\nZ", "\r\n   \tZ")},
        {"default roots for layers without a record", withoutLines(text, "@ 3 22", 18)},
        {"a line of 999 characters",
         replaceAll(text, " 20 \"END\"         0\r\n", longComment + farRecord)},
        {"no line end after the last line", text.substr(0, text.size() - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards against a replacement that found nothing, for then the row would test the
        // unchanged file.
        ASSERT_NE(c.file, text);
        ASSERT_TRUE(ReadLayoutText(state, c.file, false));
        EXPECT_EQ(CheckLayout(state), "");
        std::string out;
        WriteLayout(state, out);
        EXPECT_EQ(out, text);
    }
}

TEST_F(LayoutFile, UnitIsMillimetresUnlessTheFileSaysInch) {
    const std::string text = fixture("lot_branches.lot");
    // A word that is close to inch and a file without a unit record both mean millimetres. The
    // flag is set to inches before each read, so a reader that left it alone would fail.
    for (const char* unit : {"M mm\r\n", "M inches\r\n", ""}) {
        state.units.InchUnits = true;
        ASSERT_TRUE(ReadLayoutText(state, replaceAll(text, "M inch\r\n", unit), false));
        EXPECT_FALSE(state.units.InchUnits) << unit;
    }
}

TEST_F(LayoutFile, LibraryNameWithASecondDotIsFoundAgain) {
    std::filesystem::copy_file("lot_test.trk", "MY.N.TRK");
    LoadTrackLibrary(state, "MY.N.TRK");
    std::string out;
    WriteLayout(state, out);
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "$ MY.N.trk");
    // Another library is loaded in between, so finding MY.N.TRK again must come from the record
    // and not from what was already loaded. The record ends in .trk and the file in .TRK, so the
    // search has to accept a different letter case.
    LoadTrackLibrary(state, "lot_test.trk");
    ASSERT_TRUE(ReadLayoutText(state, out, false));
    // If the path has no slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is
    // compared.
    EXPECT_EQ(state.library.LibraryPath.substr(state.library.LibraryPath.rfind('/') + 1),
              "MY.N.TRK");
}

// The folder is cut off at either kind of slash. An ending that matches the usual one in any
// letter case is written in lower case; a different ending, or none, is kept, so the file can
// still be found by that name.
TEST_F(LayoutFile, RecordedNames) {
    EXPECT_EQ(RecordedFileName("/data/Roco-N.TRK", ".trk"), "Roco-N.trk");
    EXPECT_EQ(RecordedFileName("C:\\LAYOUTS\\MY.N.TRK", ".trk"), "MY.N.trk");
    EXPECT_EQ(RecordedFileName("/data/roco-n.trk", ".trk"), "roco-n.trk");
    EXPECT_EQ(RecordedFileName("board", ".frm"), "board");
    EXPECT_EQ(RecordedFileName("/x.y/board.txt", ".frm"), "board.txt");
}

TEST_F(LayoutFile, NoLibraryOrFrameRecordWithoutAFile) {
    state.library.LibraryPath.clear();
    state.frame.FramePath.clear();
    std::string out;
    WriteLayout(state, out);
    // Ten characters reach just past the "+ 9" record, which shows that the text starts with the
    // unit and has no $ or F record before it.
    EXPECT_EQ(out.substr(0, 10), "M mm\r\n+ 9\r");
    ASSERT_TRUE(ReadLayoutText(state, out, false));
    std::string again;
    WriteLayout(state, again);
    EXPECT_EQ(again, out);
}

TEST_F(LayoutFile, FilesWithOtherExtensionsAreFoundAgain) {
    std::filesystem::copy_file("lot_test.trk", "tracks.txt");
    std::filesystem::copy_file("lot_test.frm", "board");
    const std::string text = fixture("lot_branches.lot");
    // The first records of the fixture are replaced, and the rest is kept from the unit record on.
    // Writing must return both names unchanged, with no usual ending added to them.
    const std::string renamed = "$ tracks.txt\r\nF board\r\n" + text.substr(text.find("M inch"));
    ASSERT_TRUE(ReadLayoutText(state, renamed, false));
    std::string out;
    WriteLayout(state, out);
    EXPECT_EQ(out, renamed);
    EXPECT_TRUE(ReadLayoutText(state, out, false));
}

TEST_F(LayoutFile, ValuesThatRoundToMinusZeroComeBackTheSame) {
    TrackNode* root = state.layout.LayerRoot[2];
    // With six decimals this prints as -0.000000, and -0.004 with two decimals prints as -0.00.
    // Reading them gives a negative zero, whose sign must survive for the second text to equal the
    // first.
    root->x = -0.0000001;
    root->y = -0.0;
    root->z = -0.004;
    std::string out;
    WriteLayout(state, out);
    EXPECT_NE(
        out.find("@ 3 3 -0.000000 -0.000000 0.000000\r\n  3 \"END\"         0\r\nZ   3 -0.00"),
        std::string::npos);
    ASSERT_TRUE(ReadLayoutText(state, out, false));
    std::string again;
    WriteLayout(state, again);
    EXPECT_EQ(again, out);
}

TEST_F(LayoutFile, HeadingsOfManyTurnsSettleWithinOneTurn) {
    const std::string text = fixture("lot_branches.lot");
    // The first two headings lie outside one turn but are written back as they stand. The third is
    // so large that neighbouring doubles are thousands of degrees apart, so it is brought into the
    // range from 0 up to, but not including, 360. In each case a second round must change nothing.
    for (const char* heading : {"400.000000", "-3599.000000", "77777777777777777777.000000"}) {
        SCOPED_TRACE(heading);
        ASSERT_TRUE(ReadLayoutText(state, replaceAll(text, "45.000000", heading), false));
        std::string first;
        WriteLayout(state, first);
        ASSERT_TRUE(ReadLayoutText(state, first, false));
        std::string second;
        WriteLayout(state, second);
        EXPECT_EQ(second, first);
        const double degrees = RadToDeg(state.layout.LayerRoot[0]->angle);
        // The length of the text tells the cases apart: 10 and 12 characters for the ordinary
        // headings, 27 for the huge one.
        if (std::string(heading).size() < 15) {
            EXPECT_NE(first.find(std::string(" ") + heading + "\r\n"), std::string::npos);
        } else {
            EXPECT_GE(degrees, 0.0);
            EXPECT_LT(degrees, 360.0);
        }
    }
}

TEST_F(LayoutFile, EmptyMainLineIsReportedAndTheFileStillWritten) {
    ASSERT_TRUE(ReadLayoutText(state, fixture("lot_branches.lot"), false));
    RenumberNodes(state);
    TrackNode* straight = FindNodeByNumber(state.layout, 17);
    // The end node is held here while it is unlinked, and it is linked again right after writing,
    // before the checks, so the layout is whole when the test ends.
    TrackNode* end = straight->next[0];
    straight->next[0] = nullptr;
    std::string out;
    WriteLayout(state, out);
    straight->next[0] = end;
    // Writing once comes upon the empty link three times and warns each time. It still goes on:
    // node 17 gets 0 as its next number, and the record of layer 8 shows that the output was not
    // cut short.
    EXPECT_EQ(platform.warnings, std::vector<std::string>(3, "unexpected ZERO next track"));
    EXPECT_NE(out.find(" 17 \"LONGSTRAIGHT12\"      0   0\r\n"), std::string::npos);
    EXPECT_NE(out.find("@ 8 "), std::string::npos);
}
