// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files_fixture.h"
#include "model/check_layout.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

const char* const kHead = "$ lot_test.trk\r\nF lot_test.frm\r\nM mm\r\n";
// First line of the report on too many nodes; the reason follows it after a line break. The number
// in a count record is one above the nodes it stands for: "+ 2000002" means 2000001 nodes and is
// refused, one beyond the limit.
const char* const kTooManyNodes = "Too many nodes in file: a layout holds at most 2000000";

// One refused file: the text to append to kHead and what the reader must say about it. A new case
// needs its line numbers counted from the start of kHead, not from the start of its own records.
struct BadFile {
    // Shown in the failure trace only, so that a failing case can be told from the others in the
    // loop.
    const char* what;
    // A std::string rather than a plain pointer, because two cases hold a NUL byte. Their literals
    // carry the s suffix, which keeps the length; without it the text would end at the NUL and the
    // case would test a shorter file.
    std::string records;
    // The first lines of the reports; those that the reader makes itself are followed by the
    // reason line.
    std::vector<std::string> warnings;
    // Compared in full with LayoutReadReason, including the line number. A reason about the file
    // as a whole, such as a follower that no record fills, has no line number, since it shows only
    // once all records are read.
    std::string reason;
};

// Files that must not be read, each with the reports and the reason that say why.
const BadFile kBadFiles[] = {
    {"an unknown record",
     "+ 3\r\n# note\r\n",
     {},
     "line 5: the line is no record of a layout file: # note"},
    {"a track type not in the library",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G9\" 0 2\r\n",
     {},
     "line 6: the track library lot_test.trk has no piece \"G9\" of variant 0"},
    {"a variant not in the library",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 1 2\r\n",
     {},
     "line 6: the track library lot_test.trk has no piece \"G1\" of variant 1"},
    {"a node record without a quoted name",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 G1 0 2\r\n",
     {},
     "line 6: the node record has no track name in double quotes"},
    {"a name without its closing quote",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1 0 2\r\n",
     {},
     "line 6: the node record has no track name in double quotes"},
    {"a node number above the count",
     "+ 3\r\n@ 1 4 0 0 0\r\n  4 \"END\" 0\r\n",
     {"Invalid track number"},
     "line 6: the node number 4 is beyond the count 3"},
    {"a follower number above the count",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 0 9\r\n",
     {"Invalid track number"},
     "line 6: the piece of node 1 leads on to node 9, beyond the count 3"},
    {"a node whose number nothing reserved",
     "+ 3\r\n@ 1 1 0 0 0\r\n  2 \"END\" 0\r\n",
     {"Trackindex was 0"},
     "line 6: node 2 follows no earlier piece or layer record (a broken link)"},
    {"a slot filled twice",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 0 2\r\n  2 \"END\" 0\r\n  2 \"END\" 0\r\n",
     {},
     "line 8: node 2 is given a second time"},
    {"a follower that no record fills",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"WL\" 0 2 3\r\n  2 \"END\" 0\r\n",
     {},
     "an end of a piece leads on to a node that no record gives (a broken link)"},
    {"a layer root that no record fills",
     "+ 3\r\n@ 1 1 0 0 0\r\n@ 2 2 0 0 0\r\n  2 \"END\" 0\r\n",
     {},
     "line 6: no node record gives the root node 1 of layer 1"},
    {"a Z record for an empty entry",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ   2 1.00\r\n",
     {},
     "line 7: the Z record names node 2, which no node record gave before it"},
    {"an H record for a reserved but empty slot",
     "+ 3\r\n@ 1 1 0 0 0\r\nH   1\r\n  1 \"END\" 0\r\n",
     {},
     "line 6: the H record names node 1, which no node record gave before it"},
    {"a Z record above the count",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ   4 1.00\r\n",
     {"Invalid track number"},
     "line 7: the Z record names node 4, beyond the count 3"},
    {"a node record before any count",
     "@ 1 1 0 0 0\r\n  1 \"END\" 0\r\n",
     {},
     "line 4: the layer record (@) comes before the count record (+)"},
    {"a Z record before any count",
     "Z   1 1.00\r\n",
     {},
     "line 4: the Z record comes before the count record (+)"},
    {"a Z record for a number beyond an int",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ 2147483648 1.00\r\n",
     {"Invalid track number"},
     "line 7: a number is too large: 2147483648"},
    {"an H record for node inf",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nH inf\r\n",
     {"Invalid track number"},
     "line 7: a number is infinite: inf"},
    {"a count of -1", "+ -1\r\n", {}, "line 4: the count record (+) holds a negative count: -1"},
    {"a count of 10^9",
     "+ 1000000000\r\n",
     {kTooManyNodes},
     "line 4: the count record (+) names 999999999 nodes"},
    {"a count one above the most nodes and the end",
     "+ 2000002\r\n",
     {kTooManyNodes},
     "line 4: the count record (+) names 2000001 nodes"},
    {"a layer number beyond 8",
     "+ 3\r\n@ 9 1 0 0 0\r\n  1 \"END\" 0\r\n",
     {},
     "line 5: the layer number 9 is not one of 1 to 8"},
    {"a root position that is no number",
     "+ 3\r\n@ 1 1 1e999 0 0\r\n  1 \"END\" 0\r\n",
     {},
     "line 5: a number is beyond the range -10000000 to 10000000: 1e999"},
    {"a flexible length that is no number",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"FLEX\" 0 2 0 0 1e999\r\n  2 \"END\" 0\r\n",
     {},
     "line 6: a number is beyond the range -10000000 to 10000000: 1e999"},
    {"a second library after the first nodes",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\n$ lot_test.trk\r\n",
     {},
     "line 7: the track library is named after the first nodes; its record ($) must come before "
     "them"},
    {"a library that is not there",
     "$ nowhere.trk\r\n",
     {"File not found: nowhere.trk"},
     "line 4: the track library nowhere.trk that the layout names cannot be found"},
    {"a frame that is not there",
     "F nowhere.frm\r\n",
     {"File not found: nowhere.frm"},
     "line 4: the frame file nowhere.frm that the layout names cannot be found"},
    {"a line longer than 999 characters",
     ";" + std::string(1200, 'x') + "\r\n",
     {},
     "line 5: the line is no record of a layout file: "
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    {"a root x of nan",
     "+ 3\r\n@ 1 1 nan 0 0\r\n  1 \"END\" 0\r\n",
     {},
     "line 5: a number is not a number: nan"},
    {"a root y of -inf",
     "+ 3\r\n@ 1 1 0 -inf 0\r\n  1 \"END\" 0\r\n",
     {},
     "line 5: a number is infinite: -inf"},
    {"a heading of NaN",
     "+ 3\r\n@ 1 1 0 0 NaN\r\n  1 \"END\" 0\r\n",
     {},
     "line 5: a number is not a number: NaN"},
    {"a heading that overflows",
     "+ 3\r\n@ 1 1 0 0 1e309\r\n  1 \"END\" 0\r\n",
     {},
     "line 5: a number is too large: 1e309"},
    {"a root beyond 10 km",
     "+ 3\r\n@ 1 1 10000000.5 0 0\r\n  1 \"END\" 0\r\n",
     {},
     "line 5: a number is beyond the range -10000000 to 10000000: 10000000.5"},
    {"a root at 1e300",
     "+ 3\r\n@ 1 1 0 -1e300 0\r\n  1 \"END\" 0\r\n",
     {},
     "line 5: a number is beyond the range -10000000 to 10000000: -1e300"},
    {"a height of inf",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ   1 inf\r\n",
     {},
     "line 7: a number is infinite: inf"},
    {"a height beyond 10 km",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ   1 -2e7\r\n",
     {},
     "line 7: a number is beyond the range -10000000 to 10000000: -2e7"},
    {"a flexible length of nan",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"FLEX\" 0 2 0 0 nan\r\n  2 \"END\" 0\r\n",
     {},
     "line 6: a number is not a number: nan"},
    {"a negative flexible length",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"FLEX\" 0 2 0 0 -1e6\r\n  2 \"END\" 0\r\n",
     {},
     "line 6: the length of a flexible piece is negative: -1000000.00"},
    {"a flexible length of -0.01",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"FLEX\" 0 2 0 0 -0.01\r\n  2 \"END\" 0\r\n",
     {},
     "line 6: the length of a flexible piece is negative: -0.01"},
    {"a count of inf", "+ inf\r\n", {}, "line 4: a number is infinite: inf"},
    {"a count beyond an int", "+ 4294967299\r\n", {}, "line 4: a number is too large: 4294967299"},
    {"a layer number of nan",
     "+ 3\r\n@ nan 1 0 0 0\r\n  1 \"END\" 0\r\n",
     {},
     "line 5: a number is not a number: nan"},
    {"a follower of nan",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 0 nan\r\n",
     {"Invalid track number"},
     "line 6: a number is not a number: nan"},
    {"a variant of inf",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" inf\r\n",
     {},
     "line 6: a number is infinite: inf"},
    // 2^32 would be variant 0 in its low 8 bits.
    {"a variant beyond an int",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 4294967296\r\n",
     {},
     "line 6: a number is too large: 4294967296"},
    {"a node number beyond an int",
     "+ 3\r\n@ 1 1 0 0 0\r\n4294967297 \"END\" 0\r\n",
     {"Invalid track number"},
     "line 6: a number is too large: 4294967297"},
    {"a NUL byte in a node record",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 0 2\0 9\r\n  2 \"END\" 0\r\n"s,
     {},
     "line 6: the file holds a NUL byte, which no text file does"},
    {"a NUL byte in a comment",
     "; \0\r\n+ 3\r\n"s,
     {},
     "line 4: the file holds a NUL byte, which no text file does"},
    {"a library given as a path to another file",
     "$ /etc/passwd\r\n",
     {"File not found: /etc/passwd"},
     "line 4: the track library /etc/passwd that the layout names cannot be found"},
    {"a frame given as a path that leads nowhere",
     "F ../../nowhere.frm\r\n",
     {"File not found: ../../nowhere.frm"},
     "line 4: the frame file ../../nowhere.frm that the layout names cannot be found"},
    {"a library name in a file with CR line ends",
     "$ none.trk\rF lot_test.frm\rM mm\r+ 3\r@ 1 1 0 0 0\r  1 \"END\" 0\r" + std::string(200, ' ') +
         "\r\n",
     {},
     "line 4: the lines end in CR only; the file must end its lines with LF or CR LF"},
};

} // namespace

using LayoutReader = FilesTest;

// Every case runs on the same state, so each read also starts from what the refused one before it
// left behind. A case that damaged the layout would show in its own checks and could upset the
// cases after it.
TEST_F(LayoutReader, MalformedFilesFailAndLeaveANewLayout) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        // The list is compared as a whole further down, so reports of the previous case must not
        // remain in it.
        platform.warnings.clear();
        // The last argument is false for opening a whole layout; the paste test below passes true
        // and expects the old layout to be kept instead.
        EXPECT_FALSE(ReadLayoutText(state, kHead + bad.records, false));
        EXPECT_EQ(state.LayoutReadReason, bad.reason);
        std::vector<std::string> warnings = bad.warnings;
        // Completes the expected reports on a copy, as the table itself is const. "Invalid track
        // number" for node 4 becomes "Invalid track number\nline 6: the node number 4 is beyond
        // the count 3", while a "File not found: " line stays as it is.
        for (std::string& warning : warnings) {
            // The lookups of the library and the frame say what they miss.
            if (warning.rfind("File not found: ", 0) != 0) {
                warning += "\n" + bad.reason;
            }
        }
        // An exact match, so a case with an empty list also proves that the reader raised no
        // report of its own and left the reason in LayoutReadReason alone.
        EXPECT_EQ(platform.warnings, warnings);
        EXPECT_EQ(CheckLayout(state), "");
        // A new layout has one node for each of the 8 layers, its root. A higher number would mean
        // that nodes of the refused file are still there.
        EXPECT_EQ(nodeCount(), 8);
        for (TrackNode* root : state.layout.LayerRoot) {
            EXPECT_TRUE(root->isOpenEnd());
        }
        // The current node must be one of the new layout; a pointer kept from before the read
        // could lead to a node that no longer exists.
        EXPECT_EQ(state.layout.CurNode, state.layout.LayerRoot[0]);
        // The wait cursor must be given back on each way out of the reader, also when it stops in
        // the middle of a file.
        EXPECT_EQ(platform.waitCursorDepth, 0);
    }
}

// A line of straights that hands on the same number from node to node.
std::string longLine(int pieces) {
    // The count names a single number, yet the text gives pieces + 1 nodes: each G1 record fills
    // node 1 and reserves 1 again for its follower. longLine(2) is two straights and the end,
    // three nodes in all.
    std::string text = "+ 1\r\n@ 1 1 0 0 0\r\n";
    for (int i = 0; i < pieces; ++i) {
        text += "1 \"G1\" 0 1\r\n";
    }
    // The last straight still leads on to node 1, so the end record has to fill it; otherwise the
    // file would be refused for a broken link and not for its size.
    return text + "1 \"END\" 0\r\n";
}

// Numbers that a file hands on from node to node make more nodes than its count names; past
// the most a layout holds, the file is refused like one whose count says so.
TEST_F(LayoutReader, LayoutsBeyondWhatTheProgramCanHoldAreRefused) {
    // The expected messages spell the limit out as digits, so a change of the constant must stop
    // the test here and not show up as a puzzling mismatch of text.
    ASSERT_EQ(kMaxNodes, 2000000);
    // The largest layout that fits: 1999992 straights and one end make 1999993 nodes, and the 7
    // layers without a record add a root each, which gives exactly 2000000.
    EXPECT_TRUE(ReadLayoutText(state, kHead + longLine(kMaxNodes - 8), false));
    EXPECT_EQ(nodeCount(), kMaxNodes);
    platform.warnings.clear();
    // One straight more gives 1999994 nodes from the file and 2000001 with the 7 roots. The count
    // record says nothing of this, so the limit has to be checked against the nodes really made.
    EXPECT_FALSE(ReadLayoutText(state, kHead + longLine(kMaxNodes - 7), false));
    EXPECT_EQ(platform.warnings, std::vector<std::string>{
                                     kTooManyNodes + "\nthe file holds 1999994 nodes, and 7 layers "
                                                     "need a root of their own beside them"s});
    EXPECT_EQ(nodeCount(), 8);
    EXPECT_EQ(CheckLayout(state), "");
}

// The counterpart of the refused numbers above: the range of a coordinate includes both its ends,
// and a name with a directory in front is still found by its last part.
TEST_F(LayoutReader, ValuesAtTheLimitsAndNamesWithADirectoryAreTaken) {
    // The heading may be 1e300, as it has to be finite but is not held to the range of a
    // coordinate. A length of -0.00 equals zero and is taken, while -0.01 is refused as negative.
    const std::string records =
        "+ 3\r\n@ 1 1 -10000000 10000000.000000 1e300\r\n"
        "  1 \"FLEX\" 0 2   0   0 -0.00\r\n  2 \"FLEX\" 0 3 0 0 0\r\n  3 \"END\" 0\r\n"
        "Z   3 -10000000\r\n";
    // Neither directory has to exist. The first pair has backslashes, drive letters and a library
    // name in capitals, the second has slashes. Both leave out the M record, which a file can do
    // without.
    for (const char* head : {"$ C:\\LAYOUTS\\LOT_TEST.TRK\r\nF D:\\FRAMES\\lot_test.frm\r\n",
                             "$ ../../elsewhere/lot_test.trk\r\nF /nowhere/lot_test.frm\r\n"}) {
        SCOPED_TRACE(head);
        // Without this the second turn would begin with the paths the first one set, and the names
        // written out below might not come from this read.
        state.library.LibraryPath.clear();
        state.frame.FramePath.clear();
        // Must stop the test on failure, because the lines below follow pointers from node 1 to
        // node 3 that a new layout does not have.
        ASSERT_TRUE(ReadLayoutText(state, head + records, false));
        EXPECT_TRUE(platform.warnings.empty());
        EXPECT_EQ(CheckLayout(state), "");
        EXPECT_EQ(state.layout.LayerRoot[0]->x, -1e7);
        EXPECT_EQ(state.layout.LayerRoot[0]->y, 1e7);
        // Two steps along the first end lead from node 1 over node 2 to node 3, the one that the Z
        // record names.
        EXPECT_EQ(state.layout.LayerRoot[0]->next[0]->next[0]->z, -1e7);
        // The found files are recorded under their own names, which open again.
        std::string saved;
        WriteLayout(state, saved);
        // Each of the two lines is 16 characters with its CR LF, so 32 characters cover both and
        // no directory can hide in them.
        EXPECT_EQ(saved.substr(0, 32), "$ lot_test.trk\r\nF lot_test.frm\r\n");
        EXPECT_TRUE(ReadLayoutText(state, saved, false));
    }
}

// A file that cannot be opened must end like one that is refused: no old layout is left half in
// use, only the 8 roots.
TEST_F(LayoutReader, MissingFileFailsWithANewLayout) {
    EXPECT_FALSE(ReadLayout(state, path("none.lot"), false));
    EXPECT_EQ(CheckLayout(state), "");
    EXPECT_EQ(nodeCount(), 8);
}

TEST_F(LayoutReader, MalformedPasteChangesNothing) {
    ASSERT_TRUE(ReadLayoutText(state, FilesTest::fixture("lot_branches.lot"), false));
    // Gives the nodes their numbers before one is looked up by number; the branch end found this
    // way is where the paste will be tried.
    RenumberNodes(state);
    TrackNode* end = FindNodeByNumber(state.layout, 4);
    state.layout.CurNode = end;
    const int before = nodeCount();
    // Pasted text has no library or frame lines. In turn: a follower never given, a P number above
    // the count, P before any count, node 1 given again, a node without P before it, and a piece
    // unknown to the library after a first piece was already taken.
    const std::string bad[] = {
        "+ 3\r\nP 1\r\n  1 \"G1\" 0 2\r\n",
        "+ 3\r\nP 9\r\n  1 \"END\" 0\r\n",
        "P 1\r\n  1 \"END\" 0\r\n",
        "+ 3\r\nP 1\r\n  1 \"G1\" 0 2\r\n  2 \"END\" 0\r\n  1 \"END\" 0\r\n",
        "+ 3\r\n  1 \"END\" 0\r\n",
        "+ 3\r\nP 1\r\n  1 \"G1\" 0 2\r\n  2 \"XX\" 0\r\n",
    };
    for (const std::string& records : bad) {
        SCOPED_TRACE(records);
        EXPECT_FALSE(ReadLayoutText(state, records, true));
        EXPECT_EQ(CheckLayout(state), "");
        // Some cases fail only after nodes were made, such as the one with "XX" in its second
        // record; those nodes must be gone again.
        EXPECT_EQ(nodeCount(), before);
        // prev points at the link that leads to this node, so the check shows that the neighbour
        // still holds the old end and not the first node of the failed paste.
        EXPECT_EQ(*end->prev, end);
        EXPECT_EQ(state.layout.CurNode, end);
    }
}
