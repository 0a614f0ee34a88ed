// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files_fixture.h"
#include "model/check_layout.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// Feeds the reader files that it must refuse and files just inside its limits. A refused file must
// leave a new layout of eight open roots, while a refused paste must leave the present layout as
// it was. The table holds only the records that differ; the loop puts this head before them, so
// that a library and a frame are loaded by the time the faulty record is met. The limits tests
// then take values on both sides of a bound, such as the largest number of nodes and one more.
const char* const kHead = "$ lot_test.trk\r\nF lot_test.frm\r\nM mm\r\n";
// The limit is spelled out in this text; the assertion on kMaxNodes in the limits test notices
// when the two part.
const char* const kTooManyNodes = "Too many nodes in file: a layout holds at most 2000000";

// One row of the table. `what` names the row in the trace of a failed check.
struct BadFile {
    const char* what;
    // A std::string, because some rows hold a NUL byte, at which a plain C string would end.
    std::string records;
    // Compared in full and in order: an empty list means that the file is refused without a
    // report.
    std::vector<std::string> warnings;
};

// Files that must not be read, each with the reports that say why.
const BadFile kBadFiles[] = {
    {"an unknown record", "+ 3\r\n# note\r\n", {}},
    {"a track type not in the library", "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G9\" 0 2\r\n", {}},
    {"a variant not in the library", "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 1 2\r\n", {}},
    {"a node record without a quoted name", "+ 3\r\n@ 1 1 0 0 0\r\n  1 G1 0 2\r\n", {}},
    {"a name without its closing quote", "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1 0 2\r\n", {}},
    {"a node number above the count",
     "+ 3\r\n@ 1 4 0 0 0\r\n  4 \"END\" 0\r\n",
     {"Invalid track number"}},
    {"a follower number above the count",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 0 9\r\n",
     {"Invalid track number"}},
    {"a node whose number nothing reserved",
     "+ 3\r\n@ 1 1 0 0 0\r\n  2 \"END\" 0\r\n",
     {"Trackindex was 0"}},
    {"a slot filled twice",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 0 2\r\n  2 \"END\" 0\r\n  2 \"END\" 0\r\n",
     {}},
    {"a follower that no record fills",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"WL\" 0 2 3\r\n  2 \"END\" 0\r\n",
     {}},
    {"a layer root that no record fills",
     "+ 3\r\n@ 1 1 0 0 0\r\n@ 2 2 0 0 0\r\n  2 \"END\" 0\r\n",
     {}},
    {"a Z record for an empty entry", "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ   2 1.00\r\n", {}},
    {"an H record for a reserved but empty slot",
     "+ 3\r\n@ 1 1 0 0 0\r\nH   1\r\n  1 \"END\" 0\r\n",
     {}},
    {"a Z record above the count",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ   4 1.00\r\n",
     {"Invalid track number"}},
    {"a node record before any count", "@ 1 1 0 0 0\r\n  1 \"END\" 0\r\n", {}},
    {"a Z record before any count", "Z   1 1.00\r\n", {}},
    {"a Z record for a number beyond an int",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ 2147483648 1.00\r\n",
     {"Invalid track number"}},
    {"an H record for node inf",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nH inf\r\n",
     {"Invalid track number"}},
    {"a count of -1", "+ -1\r\n", {}},
    {"a count of 10^9", "+ 1000000000\r\n", {kTooManyNodes}},
    {"a count one above the most nodes and the end", "+ 2000002\r\n", {kTooManyNodes}},
    {"a layer number beyond 8", "+ 3\r\n@ 9 1 0 0 0\r\n  1 \"END\" 0\r\n", {}},
    {"a root position that is no number", "+ 3\r\n@ 1 1 1e999 0 0\r\n  1 \"END\" 0\r\n", {}},
    {"a flexible length that is no number",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"FLEX\" 0 2 0 0 1e999\r\n  2 \"END\" 0\r\n",
     {}},
    {"a second library after the first nodes",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\n$ lot_test.trk\r\n",
     {}},
    {"a library that is not there", "$ nowhere.trk\r\n", {"File not found: nowhere.trk"}},
    {"a frame that is not there", "F nowhere.frm\r\n", {"File not found: nowhere.frm"}},
    {"a line longer than 999 characters", ";" + std::string(1200, 'x') + "\r\n", {}},
    {"a root x of nan", "+ 3\r\n@ 1 1 nan 0 0\r\n  1 \"END\" 0\r\n", {}},
    {"a root y of -inf", "+ 3\r\n@ 1 1 0 -inf 0\r\n  1 \"END\" 0\r\n", {}},
    {"a heading of NaN", "+ 3\r\n@ 1 1 0 0 NaN\r\n  1 \"END\" 0\r\n", {}},
    {"a heading that overflows", "+ 3\r\n@ 1 1 0 0 1e309\r\n  1 \"END\" 0\r\n", {}},
    {"a root beyond 10 km", "+ 3\r\n@ 1 1 10000000.5 0 0\r\n  1 \"END\" 0\r\n", {}},
    {"a root at 1e300", "+ 3\r\n@ 1 1 0 -1e300 0\r\n  1 \"END\" 0\r\n", {}},
    {"a height of inf", "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ   1 inf\r\n", {}},
    {"a height beyond 10 km", "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ   1 -2e7\r\n", {}},
    {"a flexible length of nan",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"FLEX\" 0 2 0 0 nan\r\n  2 \"END\" 0\r\n",
     {}},
    {"a negative flexible length",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"FLEX\" 0 2 0 0 -1e6\r\n  2 \"END\" 0\r\n",
     {}},
    {"a flexible length of -0.01",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"FLEX\" 0 2 0 0 -0.01\r\n  2 \"END\" 0\r\n",
     {}},
    {"a count of inf", "+ inf\r\n", {}},
    {"a count beyond an int", "+ 4294967299\r\n", {}},
    {"a layer number of nan", "+ 3\r\n@ nan 1 0 0 0\r\n  1 \"END\" 0\r\n", {}},
    {"a follower of nan", "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 0 nan\r\n", {"Invalid track number"}},
    {"a variant of inf", "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" inf\r\n", {}},
    // 2^32 would be variant 0 in its low 8 bits.
    {"a variant beyond an int", "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"END\" 4294967296\r\n", {}},
    {"a node number beyond an int",
     "+ 3\r\n@ 1 1 0 0 0\r\n4294967297 \"END\" 0\r\n",
     {"Invalid track number"}},
    {"a NUL byte in a node record",
     "+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 0 2\0 9\r\n  2 \"END\" 0\r\n"s,
     {}},
    {"a NUL byte in a comment", "; \0\r\n+ 3\r\n"s, {}},
    {"a library given as a path to another file",
     "$ /etc/passwd\r\n",
     {"File not found: /etc/passwd"}},
    {"a frame given as a path that leads nowhere",
     "F ../../nowhere.frm\r\n",
     {"File not found: ../../nowhere.frm"}},
    {"a library name in a file with CR line ends",
     "$ none.trk\rF lot_test.frm\rM mm\r+ 3\r@ 1 1 0 0 0\r  1 \"END\" 0\r" + std::string(200, ' ') +
         "\r\n",
     {"File not found: none.trk?F lot_test.frm?M mm?+ 3?@ 1 1 0 0 0?  1 \"END\" 0"}},
};

} // namespace

using LayoutReader = FilesTest;

TEST_F(LayoutReader, MalformedFilesFailAndLeaveANewLayout) {
    // The rows run on one state, so a row also shows that the failure before it left something a
    // new read can start from.
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        // Reports pile up in the platform; without this, a row would also see those of the rows
        // before.
        platform.warnings.clear();
        EXPECT_FALSE(ReadLayoutText(state, kHead + bad.records, false));
        EXPECT_EQ(platform.warnings, bad.warnings);
        EXPECT_EQ(CheckLayout(state), "");
        // One root for each of the eight layers, and nothing left of the nodes made before the
        // faulty record.
        EXPECT_EQ(nodeCount(), 8);
        for (TrackNode* root : state.layout.LayerRoot) {
            EXPECT_TRUE(root->isOpenEnd());
        }
        // The current node must not stay on a node of the layout that was given up.
        EXPECT_EQ(state.layout.CurNode, state.layout.LayerRoot[0]);
        // The wait cursor has to be taken back on the failing way out too.
        EXPECT_EQ(platform.waitCursorDepth, 0);
    }
}

// A line of straights that hands on the same number from node to node.
std::string longLine(int pieces) {
    // Number 1 is the only one this count allows, and the layer record reserves it for the root.
    std::string text = "+ 1\r\n@ 1 1 0 0 0\r\n";
    for (int i = 0; i < pieces; ++i) {
        // The record fills the slot waiting under number 1 and at once reserves the same number
        // for its follower, so the line can grow without end under a count of 1.
        text += "1 \"G1\" 0 1\r\n";
    }
    // Fills the last reserved slot; a follower that no record fills would have the file refused
    // for another reason.
    return text + "1 \"END\" 0\r\n";
}

// Numbers that a file hands on from node to node make more nodes than its count names; past
// the most a layout holds, the file is refused like one whose count says so.
TEST_F(LayoutReader, LayoutsBeyondWhatTheProgramCanHoldAreRefused) {
    ASSERT_EQ(kMaxNodes, 2000000);
    // The line has one node more than it has pieces, for its end, and layers 2 to 8 add seven
    // default roots. With kMaxNodes - 8 pieces that makes exactly kMaxNodes.
    EXPECT_TRUE(ReadLayoutText(state, kHead + longLine(kMaxNodes - 8), false));
    EXPECT_EQ(nodeCount(), kMaxNodes);
    platform.warnings.clear();
    // One piece more gives 2000001 nodes. The count record still says 1, so the limit has to be
    // checked while nodes are made.
    EXPECT_FALSE(ReadLayoutText(state, kHead + longLine(kMaxNodes - 7), false));
    EXPECT_EQ(platform.warnings, std::vector<std::string>{kTooManyNodes});
    EXPECT_EQ(nodeCount(), 8);
    EXPECT_EQ(CheckLayout(state), "");
}

TEST_F(LayoutReader, ValuesAtTheLimitsAndNamesWithADirectoryAreTaken) {
    // Positions and heights may be exactly 10 km either way, while 10000000.5 is refused. The
    // heading has no such bound, so 1e300 passes. A length of -0.00 equals zero and is taken,
    // unlike -0.01.
    const std::string records =
        "+ 3\r\n@ 1 1 -10000000 10000000.000000 1e300\r\n"
        "  1 \"FLEX\" 0 2   0   0 -0.00\r\n  2 \"FLEX\" 0 3 0 0 0\r\n  3 \"END\" 0\r\n"
        "Z   3 -10000000\r\n";
    // None of these directories needs to exist: the files are found by the last part of the name,
    // in any letter case.
    for (const char* head : {"$ C:\\LAYOUTS\\LOT_TEST.TRK\r\nF D:\\FRAMES\\lot_test.frm\r\n",
                             "$ ../../elsewhere/lot_test.trk\r\nF /nowhere/lot_test.frm\r\n"}) {
        SCOPED_TRACE(head);
        // Emptied so that the second round cannot pass on the paths that the first one left
        // behind.
        state.library.LibraryPath.clear();
        state.frame.FramePath.clear();
        ASSERT_TRUE(ReadLayoutText(state, head + records, false));
        EXPECT_TRUE(platform.warnings.empty());
        EXPECT_EQ(CheckLayout(state), "");
        EXPECT_EQ(state.layout.LayerRoot[0]->x, -1e7);
        EXPECT_EQ(state.layout.LayerRoot[0]->y, 1e7);
        // The end is two followers behind the root, after both flexible pieces.
        EXPECT_EQ(state.layout.LayerRoot[0]->next[0]->next[0]->z, -1e7);
        // The found files are recorded under their own names, which open again.
        std::string saved;
        WriteLayout(state, saved);
        // Each of the two records is 16 characters long with its line end, which makes 32.
        EXPECT_EQ(saved.substr(0, 32), "$ lot_test.trk\r\nF lot_test.frm\r\n");
        EXPECT_TRUE(ReadLayoutText(state, saved, false));
    }
}

// A file that cannot be opened ends like a malformed one: false, and a new layout in place of the
// old.
TEST_F(LayoutReader, MissingFileFailsWithANewLayout) {
    EXPECT_FALSE(ReadLayout(state, path("none.lot"), false));
    EXPECT_EQ(CheckLayout(state), "");
    EXPECT_EQ(nodeCount(), 8);
}

TEST_F(LayoutReader, MalformedPasteChangesNothing) {
    ASSERT_TRUE(ReadLayoutText(state, FilesTest::fixture("lot_branches.lot"), false));
    RenumberNodes(state);
    TrackNode* end = FindNodeByNumber(state.layout, 4);
    // The paste works at the current node, so this open end is the one that a half-done paste
    // would spoil.
    state.layout.CurNode = end;
    const int before = nodeCount();
    // In turn: a follower never filled, a start number above the count, no count, a slot filled
    // twice, no P record, and an unknown type. The last fails when a good piece has already been
    // made, which must be thrown away again.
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
        EXPECT_EQ(nodeCount(), before);
        // `prev` is the address of the pointer that leads to the node, so this checks that the
        // slot before the end still holds it.
        EXPECT_EQ(*end->prev, end);
        EXPECT_EQ(state.layout.CurNode, end);
    }
}
