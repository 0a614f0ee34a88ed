// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/atomic_file.h"
#include "files/layout_commands.h"
#include "files/layout_file.h"
#include "files/track_list.h"
#include "files_fixture.h"
#include "model/check_layout.h"
#include "model/layout_history.h"
#include "support/child_process.h"
#include "view/frame_file.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using LayoutCommands = FilesTest;

// Gives the nine permission bits of a file. The mask drops the file type bits that stat puts in
// the same field, so the result compares directly with a mode such as 0640. The struct starts as
// zeros, so a file that stat cannot reach gives 0.
unsigned modeOf(const std::string& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

// Counts the direct entries of a folder, with subfolders and links as one each. The save tests use
// it to notice a temporary file left behind beside the layout.
size_t filesIn(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

// The dialog takes its answers from platform.files in turn. One name is queued, so the first save
// uses it up, and the second must write to state.LayoutFileName without asking.
TEST_F(LayoutCommands, SaveAsksForANameOnceAndThenWritesThere) {
    const std::string file = path("yard.lot");
    platform.files = {file};
    state.layout.Modified = true;
    SaveLayout(state, false);
    // WriteLayout produces the text in memory, which makes the check independent of any fixed file
    // content: the file must hold exactly what the writer gives for this state.
    std::string expected;
    WriteLayout(state, expected);
    EXPECT_EQ(readFile(file), expected);
    EXPECT_FALSE(state.layout.Modified);
    EXPECT_EQ(state.LayoutFileName, file);
    EXPECT_EQ(platform.titles, std::vector<std::string>{file});
    EXPECT_EQ(platform.fileDialogs.size(), 1u);

    ::chmod(file.c_str(), 0640);
    state.layout.Modified = true;
    SaveLayout(state, false);
    EXPECT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_FALSE(state.layout.Modified);
    // The mode was changed to 0640 after the first save. A save that puts a new file in place of
    // the old one has to carry the mode over, or the user's permissions would be lost.
    EXPECT_EQ(modeOf(file), 0640u);
    // The three entries are the track library, the frame file and yard.lot. A fourth would be a
    // temporary file that the save did not remove.
    EXPECT_EQ(filesIn(path("")), 3u);
}

// No answer is queued, so the dialog opens and counts as cancelled. The layout already has a name
// here, which shows that Save As asks regardless and that cancelling does not fall back to the old
// name.
TEST_F(LayoutCommands, CancelledSaveAsChangesNothing) {
    state.LayoutFileName = path("yard.lot");
    state.layout.Modified = true;
    SaveLayout(state, true);
    EXPECT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_FALSE(std::filesystem::exists(path("yard.lot")));
    EXPECT_TRUE(platform.titles.empty());
}

// The stored name lies in a folder that was not created. The save warns with the full old path,
// asks once, and then takes the new place as the layout's name, so later saves go there.
TEST_F(LayoutCommands, SaveAsksWhenTheFileCannotBeCreatedWhereItWasAndSaysWhy) {
    state.LayoutFileName = path("gone/yard.lot");
    platform.files = {path("yard.lot")};
    SaveLayout(state, false);
    EXPECT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.warnings,
              std::vector<std::string>{"Cannot save layout " + path("gone/yard.lot") +
                                       "\ncannot save: the folder does not exist"});
    EXPECT_TRUE(std::filesystem::exists(path("yard.lot")));
    EXPECT_EQ(state.LayoutFileName, path("yard.lot"));
}

// The file itself may be written, but its folder lets no temporary file be made beside it. The
// old file is never written over in place: a write that failed half way would lose it. Save
// says why, then asks for another place, as it does for a file that cannot be created.
TEST_F(LayoutCommands, SaveInAReadOnlyFolderSaysSoAndKeepsTheOldFile) {
    ::chmod(path("").c_str(), 0755);
    // The parent folder was opened to 0755 first, because the save below may run with lowered
    // rights and must still be able to pass through it to reach the locked folder.
    std::filesystem::create_directory(path("locked"));
    const std::string file = path("locked/x.lot");
    writeFile(file, "old");
    ::chmod(path("locked").c_str(), 0555);
    state.LayoutFileName = file;
    state.layout.Modified = true;
    // Root ignores permission bits, so the save has to run where the 0555 mode really holds. The
    // callback reports through its returned text, and everything checked about the save is packed
    // into that one string: the dialog count, the modified flag and the warnings.
    const std::optional<std::string> seen = RunWherePermissionsHold({file}, [&] {
        SaveLayout(state, false);
        std::string text = std::to_string(platform.fileDialogs.size()) +
                           (state.layout.Modified ? " modified" : " saved");
        for (const std::string& warning : platform.warnings) {
            text += "\n" + warning;
        }
        return text;
    });
    ::chmod(path("locked").c_str(), 0755);
    // The folder gets its write permission back before this point, so it can be cleaned up whether
    // the test goes on or is skipped. An empty result means that the rights could not be dropped,
    // and there is nothing to compare.
    if (!seen) {
        GTEST_SKIP() << "running as root, which could not drop its rights to see permissions";
    }
    // The leading 1 is the dialog that follows the warning. No answer is queued for it, so it is
    // cancelled and the layout stays modified.
    EXPECT_EQ(*seen, "1 modified\nCannot save layout " + file +
                         "\ncannot save: the folder is read-only, so x.lot cannot be replaced "
                         "safely");
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(filesIn(path("locked")), 1u);
}

// A folder already has the chosen name, so the write cannot succeed. The layout had no name
// before, and the failed choice must not become its name, or the next save would go to the same
// folder without asking.
TEST_F(LayoutCommands, FailedSaveIsReportedAndKeepsModified) {
    std::filesystem::create_directory(path("taken.lot"));
    platform.files = {path("taken.lot")};
    state.layout.Modified = true;
    SaveLayout(state, false);
    EXPECT_EQ(platform.warnings,
              std::vector<std::string>{"Cannot save layout " + path("taken.lot") +
                                       "\ncannot save: taken.lot is a folder"});
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_EQ(state.LayoutFileName, "");
    EXPECT_TRUE(std::filesystem::is_directory(path("taken.lot")));
    // Library, frame and the folder taken.lot: the refused save leaves no temporary file either.
    EXPECT_EQ(filesIn(path("")), 3u);
}

// Starts from a modified layout to show that a successful open clears the flag. It then saves at
// once, which must reproduce the fixture byte for byte, so reading may lose nothing that the
// format records.
TEST_F(LayoutCommands, OpenReadsTheFileAndSavingAgainGivesTheSameBytes) {
    const std::string file = path("branches.lot");
    writeFile(file, fixture("lot_branches.lot"));
    platform.files = {file};
    state.layout.Modified = true;
    OpenLayout(state);
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_FALSE(state.layout.Modified);
    EXPECT_EQ(state.LayoutFileName, file);
    EXPECT_EQ(platform.titles, std::vector<std::string>{file});
    // The pieces just read point into the loaded library, so after an open it is locked against
    // being changed.
    EXPECT_FALSE(state.libraryLock.TrackLibraryChangeable);
    EXPECT_EQ(state.layout.CurNode, state.layout.LayerRoot[0]);
    // The last number in use is 27, the root of the eighth layer, and so 28 is the next free one.
    EXPECT_EQ(state.layout.NextNodeNumber, 28);
    EXPECT_EQ(FindNodeByNumber(state.layout, 19), state.layout.LayerRoot[1]);
    // Node records carry no x or y; those stand in the @ record of a layer root. A nonzero x at
    // node 18 therefore shows that the positions were worked out along the track after reading.
    EXPECT_NE(FindNodeByNumber(state.layout, 18)->x, 0.0);
    EXPECT_EQ(CheckLayout(state), "");

    SaveLayout(state, false);
    EXPECT_EQ(readFile(file), fixture("lot_branches.lot"));
}

// Only an open changes what the view shows; the labels show the numbers that saving gives out,
// so a save repaints only when a number changed.
TEST_F(LayoutCommands, OpenPlacesAndRepaintsOnceSaveAndTrackListNeither) {
    const std::string file = path("branches.lot");
    writeFile(file, fixture("lot_branches.lot"));
    struct Step {
        const char* name;
        std::function<void()> run;
        uint32_t placements;
        int repaints;
    };
    // The steps run in this order on one state, and later ones depend on earlier ones. After "save
    // as" the layout is named copy.lot, so the last save goes there and not to the first file.
    // Each row gives the expected increase of the two counters, not their totals.
    const Step steps[] = {
        {"open", [&] { OpenLayoutFile(state, file); }, 1, 1},
        {"save", [&] { SaveLayout(state, false); }, 0, 0},
        {"save as",
         [&] {
             platform.files = {path("copy.lot")};
             SaveLayout(state, true);
         },
         0, 0},
        {"track list",
         [&] {
             platform.files = {path("list.txt")};
             WriteTrackList(state);
         },
         0, 0},
        {"save after a number changed",
         [&] {
             // Layer 4's root normally has number 23. Saving gives it that number back in place of
             // 99, so a label on screen changes and one repaint is due, but no piece moves and
             // nothing is placed again.
             state.layout.LayerRoot[3]->number = 99;
             SaveLayout(state, false);
         },
         0, 1},
    };
    for (const Step& step : steps) {
        // The counters are read just before each step, so the work done by earlier steps does not
        // count.
        const uint32_t placements = state.layout.placements;
        const int repaints = platform.invalidations;
        step.run();
        EXPECT_EQ(state.layout.placements - placements, step.placements) << step.name;
        EXPECT_EQ(platform.invalidations - repaints, step.repaints) << step.name;
    }
    EXPECT_TRUE(platform.warnings.empty());
    // This is the result of the last save, so the number 99 must not have reached the file.
    EXPECT_EQ(readFile(path("copy.lot")), fixture("lot_branches.lot"));
    EXPECT_EQ(readFile(file), fixture("lot_branches.lot"));
}

// With no answer queued the dialog is cancelled. The root pointer is compared, not just its
// values, to show that the layout was not thrown away and built anew.
TEST_F(LayoutCommands, CancelledOpenKeepsTheLayoutModified) {
    state.layout.Modified = true;
    TrackNode* root = state.layout.LayerRoot[0];
    OpenLayout(state);
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_EQ(state.layout.LayerRoot[0], root);
    EXPECT_TRUE(platform.titles.empty());
}

// A refused file must not cost the user the layout on screen: the pieces, the changes, the
// undo history, the library and frame, the name and the title stay as they were.
TEST_F(LayoutCommands, RefusedOpenKeepsTheEditedLayout) {
    const std::string kBrokenLink =
        "\nbad.lot line 3: node 2 follows no earlier piece or layer record (a broken link)";
    writeFile(path("other.trk"), readFile(path("lot_test.trk")));
    writeFile(path("other.frm"), readFile(path("lot_test.frm")));
    // The cases fail at different stages: at a node link, at a piece lookup, at the end of the
    // text where links remain open, and at the library record. The expected warnings are compared
    // as a whole list, so their number and order count too.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> warnings;
    } cases[] = {
        {"bad node",
         "+ 3\r\n@ 1 1 0 0 0\r\n  2 \"END\" 0\r\n",
         {"Trackindex was 0" + kBrokenLink, "File load error" + kBrokenLink}},
        {"bad node after its library and frame",
         "$ other.trk\r\nF other.frm\r\nM mm\r\n+ 3\r\n@ 1 1 0 0 0\r\n  1 \"NOSUCH\" 0 2\r\n",
         {"File load error\nbad.lot line 6: the track library other.trk has no piece \"NOSUCH\" "
          "of variant 0"}},
        {"truncated",
         fixture("lot_branches.lot").substr(0, 300),
         {"File load error\nbad.lot: 2 ends of pieces lead on to nodes that no record gives "
          "(broken "
          "links)"}},
        {"missing library",
         "$ nosuch.trk\r\n",
         {"File not found: nosuch.trk", "File load error\nbad.lot line 1: the track library "
                                        "nosuch.trk that the layout names cannot be found"}},
    };
    writeFile(path("branches.lot"), fixture("lot_branches.lot"));
    ASSERT_TRUE(OpenLayoutFile(state, path("branches.lot")));
    const std::string library = state.library.LibraryPath;
    const TrackType* const straight = state.layout.LayerRoot[0]->type;
    // The name is copied because the pointer alone would not show whether the piece type behind it
    // had been overwritten.
    const std::string straightName = straight->name;
    {
        // The node is touched before its x changes, and the block ends the edit before the first
        // bad file is read, so the history holds one finished step that each refusal must leave
        // usable.
        LayoutEdit edit(state, "Move");
        edit.touch(state.layout.LayerRoot[1]);
        state.layout.LayerRoot[1]->x += 25.0;
    }
    state.layout.Modified = true;
    // The text of the edited layout serves as the reference. It includes the shift of 25 and
    // differs from the fixture, so a silent reload of the old file would be noticed.
    std::string before;
    WriteLayout(state, before);
    const int nodes = nodeCount();
    const size_t titles = platform.titles.size();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses the same file name, which is why all expected messages speak of
        // bad.lot.
        writeFile(path("bad.lot"), c.text);
        platform.warnings.clear();
        EXPECT_FALSE(OpenLayoutFile(state, path("bad.lot")));
        EXPECT_EQ(platform.warnings, c.warnings);
        EXPECT_TRUE(state.layout.Modified);
        EXPECT_EQ(state.LayoutFileName, path("branches.lot"));
        EXPECT_EQ(platform.titles.size(), titles);
        EXPECT_FALSE(state.libraryLock.TrackLibraryChangeable);
        // The fixture is in inches while the second bad file says mm, so this catches a unit that
        // was taken over before the file was refused.
        EXPECT_TRUE(state.units.InchUnits);
        EXPECT_EQ(state.library.LibraryPath, library);
        EXPECT_EQ(state.layout.LayerRoot[0]->type, straight);
        EXPECT_EQ(straight->name, straightName);
        EXPECT_EQ(state.frame.FramePath, path("lot_test.frm"));
        EXPECT_EQ(nodeCount(), nodes);
        EXPECT_TRUE(state.history.canUndo());
        EXPECT_EQ(CheckLayout(state), "");
        std::string after;
        WriteLayout(state, after);
        EXPECT_EQ(after, before);
    }

    // The history still undoes the edit; a good file then replaces layout and history alike.
    state.history.undo();
    EXPECT_EQ(CheckLayout(state), "");
    ASSERT_TRUE(OpenLayoutFile(state, path("branches.lot")));
    // The undo just above left a step that could be redone. Both directions must be empty now,
    // since those steps refer to pieces of the replaced layout.
    EXPECT_FALSE(state.history.canUndo());
    EXPECT_FALSE(state.history.canRedo());
    EXPECT_FALSE(state.layout.Modified);
    EXPECT_EQ(CheckLayout(state), "");
    std::string reopened;
    WriteLayout(state, reopened);
    EXPECT_EQ(reopened, fixture("lot_branches.lot"));
}

// Named by its own folder, a layout finds the library and frame beside it from anywhere; only the
// file name of the record counts, and a file of that name in the current folder comes second.
TEST_F(LayoutCommands, LibraryAndFrameBesideTheLayoutAreFoundFromAnotherFolder) {
    namespace fs = std::filesystem;
    fs::create_directory(path("layouts"));
    fs::create_directory(path("elsewhere"));
    fs::copy_file(path("lot_test.trk"), path("layouts/mylib.trk"));
    fs::copy_file(path("lot_test.frm"), path("layouts/myframe.frm"));
    // The garbage library lies in what becomes the current folder. If that folder were searched
    // first, the open would fail on it.
    writeFile(path("elsewhere/mylib.trk"), "garbage\n");
    std::string text = fixture("lot_branches.lot");
    // The 12 is the length of the name being replaced. The new record has a folder that does not
    // exist, so the library can be found only by its file name, mylib.trk, beside the layout.
    text.replace(text.find("lot_test.trk"), 12, "/nowhere/mylib.trk");
    text.replace(text.find("lot_test.frm"), 12, "myframe.frm");
    writeFile(path("layouts/yard.lot"), text);
    fs::current_path(path("elsewhere"));

    ASSERT_TRUE(OpenLayoutFile(state, path("layouts/yard.lot")));
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_EQ(state.library.LibraryPath, path("layouts/mylib.trk"));
    EXPECT_EQ(state.frame.FramePath, path("layouts/myframe.frm"));
    EXPECT_EQ(CheckLayout(state), "");

    // A copy of the layout kept elsewhere looks beside the layout it was made from.
    fs::copy_file(path("layouts/yard.lot"), path("copy.lot"));
    // Without this, the last open below would come upon the garbage file in the current folder and
    // give a different warning from the plain "not found" expected there.
    fs::remove(path("elsewhere/mylib.trk"));
    // The third argument names the folder to search for the library and frame. The copy lies in a
    // folder without mylib.trk, so this open depends on it, and the same open with an empty folder
    // fails.
    ASSERT_TRUE(OpenLayoutFile(state, path("copy.lot"), path("layouts")));
    EXPECT_EQ(state.library.LibraryPath, path("layouts/mylib.trk"));
    EXPECT_FALSE(OpenLayoutFile(state, path("copy.lot"), ""));
    EXPECT_EQ(platform.warnings, (std::vector<std::string>{
                                     "File not found: /nowhere/mylib.trk",
                                     "File load error\ncopy.lot line 1: the track library "
                                     "/nowhere/mylib.trk that the layout names cannot be found"}));
}

TEST_F(LayoutCommands, OnlyRegularFilesAreOpened) {
    std::filesystem::create_directory(path("folder.lot"));
    // Opening a pipe for reading normally waits for a writer, and none exists here, so a reader
    // that did not check the kind of file first could hang the test.
    ASSERT_EQ(::mkfifo(path("pipe.lot").c_str(), 0600), 0);
    const int fd = ::open(path("huge.lot").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // Stretches the file to 20 GB without writing data, so it takes up hardly any disk space on
    // file systems with sparse files. The shift is done in off_t because 20 << 30 does not fit a
    // 32-bit int.
    ASSERT_EQ(::ftruncate(fd, off_t{20} << 30), 0);
    ::close(fd);
    const std::string huge =
        "huge.lot: the file is larger than the 1024 MB that this kind of file may have";
    const struct {
        std::string path;
        std::vector<std::string> warnings;
    } cases[] = {
        {path("folder.lot"),
         {"File load error\nfolder.lot: it is a folder, a device or a pipe, not a file"}},
        {path("pipe.lot"),
         {"File load error\npipe.lot: it is a folder, a device or a pipe, not a file"}},
        {"/dev/zero", {"File load error\nzero: it is a folder, a device or a pipe, not a file"}},
        {path("huge.lot"), {"File too large: huge\n" + huge, "File load error\n" + huge}},
        {path("missing.lot"), {"File load error\nmissing.lot: the file is not there"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        platform.warnings.clear();
        // A known old name is set for each case, so the check after the call shows that a refused
        // file does not leave its own name behind.
        state.LayoutFileName = path("old.lot");
        OpenLayoutFile(state, c.path);
        EXPECT_EQ(platform.warnings, c.warnings);
        EXPECT_EQ(state.LayoutFileName, path("old.lot"));
        // A new layout has one end node for each of its 8 layers, and a refused file must leave
        // exactly those.
        EXPECT_EQ(nodeCount(), 8);
        EXPECT_EQ(CheckLayout(state), "");
    }

    // A library or frame that is no regular file is not found, by name or by path.
    writeFile(path("piped.lot"), "$ pipe.lot\r\n");
    platform.warnings.clear();
    OpenLayoutFile(state, path("piped.lot"));
    EXPECT_EQ(platform.warnings,
              (std::vector<std::string>{"File not found: pipe.lot",
                                        "File load error\npiped.lot line 1: the track library "
                                        "pipe.lot that the layout names cannot be found"}));
    platform.warnings.clear();
    // Called directly, the loaders report the reason in their own warning and return a code. The
    // frame limit is 16 MB against 1024 MB for a layout, so the same huge file gives a different
    // text here.
    EXPECT_EQ(LoadTrackLibrary(state, path("pipe.lot")), LibraryNotOpened);
    EXPECT_EQ(LoadFrameFile(state, path("folder.lot")), FrameNotOpened);
    EXPECT_EQ(LoadFrameFile(state, path("huge.lot")), FrameNotOpened);
    EXPECT_EQ(
        platform.warnings,
        (std::vector<std::string>{
            "File not found: pipe\npipe.lot: it is a folder, a device or a pipe, not a file",
            "File not found: folder\nfolder.lot: it is a folder, a device or a pipe, not a "
            "file",
            "File too large: huge\nhuge.lot: the file is larger than the 16 MB that this kind "
            "of file may have"}));
}

TEST_F(LayoutCommands, SavesThroughLinksAndNeverOverAPipe) {
    namespace fs = std::filesystem;
    fs::create_directory(path("real"));
    // The link's target does not exist yet, and its relative path counts from the folder of the
    // link. Saving must create real/new.lot and leave the link itself in place.
    fs::create_symlink("real/new.lot", path("dangling.lot"));
    writeFile(path("real/old.lot"), "old");
    fs::create_symlink(path("real/old.lot"), path("linked.lot"));
    ASSERT_EQ(::mkfifo(path("pipe.lot").c_str(), 0600), 0);
    std::string expected;
    WriteLayout(state, expected);

    // One answer for each pass of the loop: a link to nothing, a link to an existing file, and a
    // pipe. The third fails, so it must not replace the name that the second one set.
    platform.files = {path("dangling.lot"), path("linked.lot"), path("pipe.lot")};
    for (int i = 0; i < 3; ++i) {
        SaveLayout(state, true);
    }
    EXPECT_EQ(readFile(path("real/new.lot")), expected);
    EXPECT_TRUE(fs::is_symlink(path("dangling.lot")));
    EXPECT_EQ(readFile(path("real/old.lot")), expected);
    EXPECT_TRUE(fs::is_symlink(path("linked.lot")));
    EXPECT_EQ(platform.warnings,
              std::vector<std::string>{"Cannot save layout " + path("pipe.lot") +
                                       "\ncannot save: pipe.lot is not a plain file"});
    EXPECT_TRUE(fs::is_fifo(path("pipe.lot")));
    // The layout keeps the name of the link that the user chose, not that of the file it leads to.
    EXPECT_EQ(state.LayoutFileName, path("linked.lot"));

    // A link to itself has no end to write to. The writer is called directly here to check its
    // result code and the reason it fills in, and the link must survive.
    fs::create_symlink("loop.lot", path("loop.lot"));
    WriteFailure failure;
    EXPECT_EQ(WriteFileAtomically(path("loop.lot"), "x", &failure), WriteResult::CannotCreate);
    EXPECT_EQ(WriteFailureReason(path("loop.lot"), failure),
              "cannot save: the links to loop.lot go round in a circle");
    EXPECT_TRUE(fs::is_symlink(path("loop.lot")));
}

TEST_F(LayoutCommands, ANameThatIsNotUtf8OpensAndSaves) {
    // The byte E9 is a letter in Latin-1, but in UTF-8 it would have to be followed by two
    // continuation bytes, and a dot is none. The name must pass through dialog, title and file
    // calls as plain bytes.
    const std::string latin1 = path("caf\xe9.lot");
    platform.files = {latin1};
    SaveLayout(state, false);
    ASSERT_TRUE(platform.warnings.empty());
    const std::string saved = readFile(latin1);
    EXPECT_FALSE(saved.empty());

    OpenLayoutFile(state, latin1);
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_EQ(state.LayoutFileName, latin1);
    EXPECT_EQ(platform.titles.back(), latin1);
    SaveLayout(state, false);
    EXPECT_EQ(readFile(latin1), saved);
    // A name converted on the way would have made a second layout file, and this count would be 4.
    EXPECT_EQ(filesIn(path("")), 3u);
}

} // namespace
