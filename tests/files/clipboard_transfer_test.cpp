// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/clipboard_transfer.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files_fixture.h"
#include "model/check_layout.h"
#include "view/recompute.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

// Copies, cuts and pastes track through a real clipboard file and checks both the layout in memory
// and the bytes written. ClipboardTransfer loads a sample layout whose nodes the tests pick by
// number; CopyTrack writes the tree from CurNode to the file named by state.TempFileName, and
// PasteTrack reads that file back in place of an open end. ClipboardFile owns the file and the
// name, so one must be alive while a test copies or pastes. ClipboardFiles instead moves the
// temporary folder into the fixture's own, to see which leftover files a new ClipboardFile
// removes.
class ClipboardTransfer : public FilesTest {
protected:
    // The tests name nodes by the numbers in the sample file, so numbering comes right after
    // reading, and positions are then computed from the pieces. The text is kept because later
    // tests cut expected records out of it and compare a fresh save with it byte for byte.
    ClipboardTransfer() {
        text = fixture("lot_branches.lot");
        EXPECT_TRUE(ReadLayoutText(state, text, false));
        RenumberNodes(state);
        RecomputeLayout(state);
    }

    // Looks the node up anew at each call. After a cut or paste a pointer taken earlier may no
    // longer be the node in the layout, so ask again by number.
    TrackNode* node(int number) const { return FindNodeByNumber(state.layout, number); }

    // The numbers of the tree from `start`, in traversal order.
    static std::vector<int> numbers(TrackNode* start) {
        std::vector<int> seen;
        WalkTree(start, [&](TrackNode* n) { seen.push_back(n->number); });
        return seen;
    }

    std::string text;
    // Built before the constructor body runs, so TempFileName is set by the time a test starts; it
    // goes before the base's state, to which it refers.
    ClipboardFile clipboardFile{state};
};

TEST_F(ClipboardTransfer, ClipboardFileIsPrivateAndGoneAtExit) {
    std::string name;
    {
        // This second file takes over state.TempFileName from the fixture's own one, and clears it
        // when it goes, which is why the name is empty at the end and not the earlier one.
        ClipboardFile file(state);
        name = file.path();
        EXPECT_EQ(std::filesystem::path(name).filename().string().rfind(
                      "FRV" + std::to_string(::getpid()) + "-", 0),
                  0u);
        EXPECT_EQ(state.TempFileName, name);
        struct stat info {};
        ASSERT_EQ(::stat(name.c_str(), &info), 0);
        // Only the owner may read or write the file, as the temporary folder may be shared with
        // other users.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(info.st_size, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_EQ(state.TempFileName, "");
}

// Points TMPDIR at the fixture's folder for the length of one test, so that the search for old
// clipboard files sees only what the test put there. No ClipboardFile is a member here: it would
// be built before the constructor body sets TMPDIR.
class ClipboardFiles : public FilesTest {
protected:
    ClipboardFiles() {
        const char* previous = std::getenv("TMPDIR");
        // Copied into a string, since setenv may invalidate what getenv returned. An empty
        // optional means the variable was unset, which the destructor must tell from set but
        // empty.
        previous_ = previous ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("TMPDIR", path("").c_str(), 1);
    }
    ~ClipboardFiles() override {
        if (previous_) {
            ::setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path(""))) {
            found.insert(entry.path().filename().string());
        }
        return found;
    }

private:
    std::optional<std::string> previous_;
};

// Gives a process id that belongs to no running process. The child leaves by _exit, so it runs
// none of the test program's exit handlers, and waitpid reaps it; without that it would linger as
// a zombie whose id still counts as in use.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

// The clipboard files of ended runs go at the next start; those of live runs, of files that
// only look like ours, and anything not a plain file stay.
TEST_F(ClipboardFiles, AStartRemovesTheClipboardFilesOfEndedRunsOnly) {
    const std::string ended = std::to_string(endedProcess());
    // The parent is sure to be another process than this one and is running, so its id stands for
    // a second instance.
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> removed = {"FRV" + ended + "-a1B2c3", "FRV" + ended + "-ZZZZZZ"};
    const std::vector<std::string> kept = {
        "FRV" + alive + "-a1B2c3",  // a second instance still running
        "FRVa1B2c3",                // no process id: whose it is cannot be told
        "FRV" + ended + "-a1B2c",   // not a name of ours
        "FRV" + ended + "a1B2c3",   // not a name of ours
        "FRV0" + ended + "-a1B2c3", // not a name of ours
        "FRV" + ended + "-a1B2c3.txt",
        "XRV" + ended + "-a1B2c3",
    };
    for (const std::string& name : removed) {
        writeFile(path(name), "+ 1\r\n");
    }
    for (const std::string& name : kept) {
        writeFile(path(name), "+ 1\r\n");
    }
    // The name fits the pattern of an ended run in full; only its being a folder keeps it.
    const std::string folder = "FRV" + ended + "-fold12";
    std::filesystem::create_directory(path(folder));

    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert({"lot_test.frm", "lot_test.trk", folder});
    {
        ClipboardFile file(state);
        ASSERT_FALSE(file.path().empty());
        // While the file lives, the folder holds the survivors and this one new name; comparing
        // whole sets also catches a file removed or left by mistake.
        std::set<std::string> withOurs = expected;
        withOurs.insert(std::filesystem::path(file.path()).filename().string());
        EXPECT_EQ(names(), withOurs);
        // A second instance leaves the first one's file alone.
        ClipboardFile second(state);
        EXPECT_TRUE(std::filesystem::exists(file.path()));
    }
    EXPECT_EQ(names(), expected);
}

TEST_F(ClipboardTransfer, CopyWritesTheTreeFromTheCurrentNodeAndLeavesTheLayout) {
    state.layout.CurNode = node(5);
    ASSERT_TRUE(CopyTrack(state));
    const size_t from = text.find("  5 \"R1\"");
    const size_t to = text.find("Z   1");
    // Records go out with the numbers they have in the layout: P names node 5 as the start, and
    // the rest is the sample's own text from that record up to the line that ends the layer.
    const std::string expected = "+ 18\r\nP 5\r\n" + text.substr(from, to - from);
    EXPECT_EQ(readFile(state.TempFileName), expected);
    EXPECT_EQ(platform.clipboard, expected);

    std::string out;
    WriteLayout(state, out);
    EXPECT_EQ(out, text);
}

TEST_F(ClipboardTransfer, PastingTwiceGivesTwoIndependentCopies) {
    state.layout.CurNode = node(5);
    ASSERT_TRUE(CopyTrack(state));
    const int before = nodeCount();
    const int firstNew = state.layout.NextNodeNumber;
    std::vector<TrackNode*> starts;
    // Both are open ends on different branches. The second paste reads the same clipboard file
    // again, so the first must not have used it up.
    for (int at : {4, 20}) {
        TrackNode* end = node(at);
        const double x = end->x;
        const double y = end->y;
        state.layout.CurNode = end;
        state.layout.Modified = false;
        PasteTrack(state);
        TrackNode* first = state.layout.CurNode;
        ASSERT_NE(first, end);
        EXPECT_TRUE(state.layout.Modified);
        EXPECT_EQ(first->type->name, "R1");
        EXPECT_DOUBLE_EQ(first->x, x);
        EXPECT_DOUBLE_EQ(first->y, y);
        starts.push_back(first);
    }
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_EQ(CheckLayout(state), "");
    // Each paste brings 14 nodes and takes the place of one open end, a gain of 13.
    EXPECT_EQ(nodeCount(), before + 2 * 13);
    for (TrackNode* start : starts) {
        const std::vector<int> pasted = numbers(start);
        EXPECT_EQ(pasted.size(), 14u);
        WalkTree(start, [&](TrackNode* n) {
            // Pasted nodes get fresh numbers from NextNodeNumber on; the numbers in the clipboard
            // file would clash with the originals still in the layout.
            EXPECT_GE(n->number, firstNew);
            EXPECT_EQ(n->flags, 0) << n->number;
            EXPECT_EQ(n->layer, start->layer);
        });
    }
    EXPECT_EQ(starts[1]->layer, 1);
    const std::vector<int> first = numbers(starts[0]);
    std::set<int> all(first.begin(), first.end());
    for (int n : numbers(starts[1])) {
        // insert() reports false for a number already in the set, so a number shared by the two
        // copies fails here.
        EXPECT_TRUE(all.insert(n).second) << n;
    }
}

TEST_F(ClipboardTransfer, CutAndPasteMovesTheTrack) {
    state.layout.CurNode = node(5);
    CutTrack(state);
    // The cut leaves an open end that bears the number of the piece it replaced, and makes it
    // current.
    TrackNode* cut = node(5);
    EXPECT_TRUE(cut->isOpenEnd());
    EXPECT_EQ(state.layout.CurNode, cut);
    state.layout.CurNode = node(20);
    PasteTrack(state);
    EXPECT_EQ(CheckLayout(state), "");
    EXPECT_EQ(numbers(state.layout.CurNode).size(), 14u);
    // The cut takes 14 nodes and leaves one open end, the paste puts 14 in place of another: 27 -
    // 13 + 13 = 27.
    EXPECT_EQ(nodeCount(), 27 + 13 - 13);
}

TEST_F(ClipboardTransfer, PasteAtARootKeepsItsFixedHeight) {
    state.layout.CurNode = node(5);
    ASSERT_TRUE(CopyTrack(state));
    state.layout.CurNode = state.layout.LayerRoot[4];
    PasteTrack(state);
    // Read again from the layer's slot, since the paste puts another node there. A root's prev
    // points at that slot, and its place and fixed height must pass to the new node, because no
    // piece before it could supply them.
    TrackNode* root = state.layout.LayerRoot[4];
    EXPECT_EQ(state.layout.CurNode, root);
    EXPECT_EQ(root->prev, &state.layout.LayerRoot[4]);
    EXPECT_TRUE(root->fixedZ());
    EXPECT_DOUBLE_EQ(root->x, 400.0);
    EXPECT_EQ(CheckLayout(state), "");

    std::string saved;
    WriteLayout(state, saved);
    ASSERT_TRUE(ReadLayoutText(state, saved, false));
    std::string again;
    WriteLayout(state, again);
    EXPECT_EQ(again, saved);
}

TEST_F(ClipboardTransfer, RefusedPastesChangeNothing) {
    std::string out;
    WriteLayout(state, out);
    // The column modified is false where the paste is refused before any record is parsed, and
    // true once a parse has failed, even though the layout then still saves to the same bytes.
    const struct {
        const char* what;
        TrackNode* at;
        // A std::string, not a char pointer, so that the record with a NUL byte keeps what follows
        // it; its literal has the s suffix for the same reason.
        std::string file;
        std::string warning;
        bool modified;
    } cases[] = {
        {"no current node", nullptr, "", "Can only paste to END node", false},
        {"not an open end", node(5), "", "Can only paste to END node", false},
        {"nothing copied yet", node(4), "", "Nothing to paste: copy or cut some track first",
         false},
        {"a clipboard file of garbage", node(4), "+ 2\r\nP 1\r\n#\r\n",
         "Load error\nclipboard line 3: the line is no record of a layout file: #", true},
        {"a flexible length of nan", node(4),
         "+ 2\r\nP 1\r\n  1 \"FLEX\" 0 2 0 0 nan\r\n  2 \"END\" 0\r\n",
         "Load error\nclipboard line 3: a number is not a number: nan", true},
        {"a negative flexible length", node(4),
         "+ 2\r\nP 1\r\n  1 \"FLEX\" 0 2 0 0 -1e6\r\n  2 \"END\" 0\r\n",
         "Load error\nclipboard line 3: the length of a flexible piece is negative: -1000000.00",
         true},
        {"a flexible length that overflows", node(4),
         "+ 2\r\nP 1\r\n  1 \"FLEX\" 0 2 0 0 1e309\r\n  2 \"END\" 0\r\n",
         "Load error\nclipboard line 3: a number is beyond the range -10000000 to 10000000: 1e309",
         true},
        {"a flexible length beyond 10 km", node(4),
         "+ 2\r\nP 1\r\n  1 \"FLEX\" 0 2 0 0 1e20\r\n  2 \"END\" 0\r\n",
         "Load error\nclipboard line 3: a number is beyond the range -10000000 to 10000000: 1e20",
         true},
        {"a flexible length in hexadecimal", node(4),
         "+ 2\r\nP 1\r\n  1 \"FLEX\" 0 2 0 0 0x1p1023\r\n  2 \"END\" 0\r\n",
         "Load error\nclipboard line 3: a number is written in hexadecimal: 0x1p1023", true},
        {"a flexible length with text after it", node(4),
         "+ 2\r\nP 1\r\n  1 \"FLEX\" 0 2 0 0 12mm\r\n  2 \"END\" 0\r\n",
         "Load error\nclipboard line 3: a number has text after it: 12mm", true},
        {"a follower that no record gives", node(4), "+ 2\r\nP 1\r\n  1 \"G1\" 0 2\r\n",
         "Load error\nclipboard: an end of a piece leads on to a node that no record gives (a "
         "broken "
         "link)",
         true},
        {"a variant of inf", node(4), "+ 2\r\nP 1\r\n  1 \"G1\" inf 2\r\n  2 \"END\" 0\r\n",
         "Load error\nclipboard line 3: a number is infinite: inf", true},
        {"a count beyond an int", node(4), "+ 9999999999\r\nP 1\r\n  1 \"END\" 0\r\n",
         "Load error\nclipboard line 1: a number is too large: 9999999999", true},
        {"a NUL byte", node(4), "+ 2\r\nP 1\r\n  1 \"G1\" 0 2\0\r\n  2 \"END\" 0\r\n"s,
         "Load error\nclipboard line 3: the file holds a NUL byte, which no text file does", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Overwrites the clipboard file directly, in place of a copy, to put text there that
        // CopyTrack would not write.
        writeFile(state.TempFileName, c.file);
        platform.warnings.clear();
        state.layout.CurNode = c.at;
        state.layout.Modified = false;
        PasteTrack(state);
        EXPECT_EQ(platform.warnings, std::vector<std::string>{c.warning});
        EXPECT_EQ(state.layout.Modified, c.modified);
        EXPECT_EQ(state.layout.CurNode, c.at);
        std::string now;
        WriteLayout(state, now);
        EXPECT_EQ(now, out);
    }
}

TEST_F(ClipboardTransfer, CopyOfABrokenLineIsFatal) {
    TrackNode* straight = node(17);
    TrackNode* end = straight->next[0];
    // Leaves a piece whose end leads nowhere, inside the tree that the copy walks.
    straight->next[0] = nullptr;
    state.layout.CurNode = node(5);
    EXPECT_THROW(CopyTrack(state), FatalReport);
    // Linked again so that the end belongs to the layout when the fixture is torn down.
    straight->next[0] = end;
}

TEST_F(ClipboardTransfer, FailedCopyKeepsTheTrackOnCut) {
    // The folder does not exist, so the file cannot be opened. The cut copies first and removes
    // track only after that succeeded; otherwise the track would be lost from both places.
    state.TempFileName = path("missing/FRV1");
    state.layout.CurNode = node(5);
    CutTrack(state);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"error opening file"});
    EXPECT_EQ(platform.clipboard, "");
    EXPECT_FALSE(node(5)->isOpenEnd());
    EXPECT_EQ(nodeCount(), 27);
}

} // namespace
