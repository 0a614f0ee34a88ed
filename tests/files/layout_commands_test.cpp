// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/atomic_file.h"
#include "files/layout_commands.h"
#include "files/layout_file.h"
#include "files/track_list.h"
#include "files_fixture.h"
#include "model/check_layout.h"
#include "view/frame_file.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using LayoutCommands = FilesTest;

unsigned modeOf(const std::string& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

size_t filesIn(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST_F(LayoutCommands, SaveAsksForANameOnceAndThenWritesThere) {
    const std::string file = path("yard.lot");
    platform.files = {file};
    state.layout.Modified = true;
    SaveLayout(state, false);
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
    EXPECT_EQ(modeOf(file), 0640u);
    EXPECT_EQ(filesIn(path("")), 3u);
}

TEST_F(LayoutCommands, CancelledSaveAsChangesNothing) {
    state.LayoutFileName = path("yard.lot");
    state.layout.Modified = true;
    SaveLayout(state, true);
    EXPECT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_FALSE(std::filesystem::exists(path("yard.lot")));
    EXPECT_TRUE(platform.titles.empty());
}

TEST_F(LayoutCommands, SaveAsksWhenTheFileCannotBeCreatedWhereItWas) {
    state.LayoutFileName = path("gone/yard.lot");
    platform.files = {path("yard.lot")};
    SaveLayout(state, false);
    EXPECT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(path("yard.lot")));
    EXPECT_EQ(state.LayoutFileName, path("yard.lot"));
}

TEST_F(LayoutCommands, FailedSaveIsReportedAndKeepsModified) {
    std::filesystem::create_directory(path("taken.lot"));
    platform.files = {path("taken.lot")};
    state.layout.Modified = true;
    SaveLayout(state, false);
    EXPECT_EQ(platform.warnings,
              std::vector<std::string>{"Cannot save layout " + path("taken.lot")});
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_EQ(state.LayoutFileName, "");
    EXPECT_TRUE(std::filesystem::is_directory(path("taken.lot")));
    EXPECT_EQ(filesIn(path("")), 3u);
}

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
    EXPECT_FALSE(state.switches.TrackLibraryChangeable);
    EXPECT_EQ(state.layout.CurNode, state.layout.LayerRoot[0]);
    EXPECT_EQ(state.layout.NextNodeNumber, 28);
    EXPECT_EQ(FindNodeByNumber(state.layout, 19), state.layout.LayerRoot[1]);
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
             state.layout.LayerRoot[3]->number = 99;
             SaveLayout(state, false);
         },
         0, 1},
    };
    for (const Step& step : steps) {
        const uint32_t placements = state.layout.placements;
        const int repaints = platform.invalidations;
        step.run();
        EXPECT_EQ(state.layout.placements - placements, step.placements) << step.name;
        EXPECT_EQ(platform.invalidations - repaints, step.repaints) << step.name;
    }
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_EQ(readFile(path("copy.lot")), fixture("lot_branches.lot"));
    EXPECT_EQ(readFile(file), fixture("lot_branches.lot"));
}

TEST_F(LayoutCommands, CancelledOpenKeepsTheLayoutModified) {
    state.layout.Modified = true;
    TrackNode* root = state.layout.LayerRoot[0];
    OpenLayout(state);
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_EQ(state.layout.LayerRoot[0], root);
    EXPECT_TRUE(platform.titles.empty());
}

TEST_F(LayoutCommands, FailedOpenGivesANewUntitledLayout) {
    writeFile(path("bad.lot"), "+ 3\r\n@ 1 1 0 0 0\r\n  2 \"END\" 0\r\n");
    platform.files = {path("bad.lot")};
    state.LayoutFileName = path("old.lot");
    state.switches.TrackLibraryChangeable = false;
    state.layout.Modified = true;
    OpenLayout(state);
    const std::string reason =
        "\nbad.lot line 3: node 2 follows no earlier piece or layer record (a broken link)";
    EXPECT_EQ(platform.warnings,
              (std::vector<std::string>{"Trackindex was 0" + reason, "File load error" + reason}));
    EXPECT_FALSE(state.layout.Modified);
    EXPECT_EQ(state.LayoutFileName, "");
    EXPECT_EQ(platform.titles, std::vector<std::string>{""});
    EXPECT_TRUE(state.switches.TrackLibraryChangeable);
    EXPECT_EQ(nodeCount(), 8);
    EXPECT_EQ(CheckLayout(state), "");
}

TEST_F(LayoutCommands, OnlyRegularFilesAreOpened) {
    std::filesystem::create_directory(path("folder.lot"));
    ASSERT_EQ(::mkfifo(path("pipe.lot").c_str(), 0600), 0);
    const int fd = ::open(path("huge.lot").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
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
        state.LayoutFileName = path("old.lot");
        OpenLayoutFile(state, c.path);
        EXPECT_EQ(platform.warnings, c.warnings);
        EXPECT_EQ(state.LayoutFileName, "");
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
    fs::create_symlink("real/new.lot", path("dangling.lot"));
    writeFile(path("real/old.lot"), "old");
    fs::create_symlink(path("real/old.lot"), path("linked.lot"));
    ASSERT_EQ(::mkfifo(path("pipe.lot").c_str(), 0600), 0);
    std::string expected;
    WriteLayout(state, expected);

    platform.files = {path("dangling.lot"), path("linked.lot"), path("pipe.lot")};
    for (int i = 0; i < 3; ++i) {
        SaveLayout(state, true);
    }
    EXPECT_EQ(readFile(path("real/new.lot")), expected);
    EXPECT_TRUE(fs::is_symlink(path("dangling.lot")));
    EXPECT_EQ(readFile(path("real/old.lot")), expected);
    EXPECT_TRUE(fs::is_symlink(path("linked.lot")));
    EXPECT_EQ(platform.warnings,
              std::vector<std::string>{"Cannot save layout " + path("pipe.lot")});
    EXPECT_TRUE(fs::is_fifo(path("pipe.lot")));
    EXPECT_EQ(state.LayoutFileName, path("linked.lot"));

    fs::create_symlink("loop.lot", path("loop.lot"));
    EXPECT_EQ(WriteFileAtomically(path("loop.lot"), "x"), WriteResult::CannotCreate);
    EXPECT_TRUE(fs::is_symlink(path("loop.lot")));
}

TEST_F(LayoutCommands, ANameThatIsNotUtf8OpensAndSaves) {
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
    EXPECT_EQ(filesIn(path("")), 3u);
}

} // namespace
