// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_search.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A scratch tree, the working directory inside it, and XDG variables pointing into it.
class FileSearch : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's tree; the
        // removal below clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("ferrovel-search-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "work");
        fs::create_directories(root / "home" / "ferrovel");
        fs::create_directories(root / "system" / "ferrovel");
        // Must be read before the change of directory, as TearDown returns there.
        previous = fs::current_path();
        fs::current_path(root / "work");
        keep("XDG_DATA_HOME", (root / "home").string());
        // The missing folder comes first, so a search has to pass over it to reach the system
        // folder.
        keep("XDG_DATA_DIRS", "/nonexistent:" + (root / "system").string());
    }
    void TearDown() override {
        // Leaves the tree before deleting it, so the process is not left in a directory that no
        // longer exists.
        fs::current_path(previous);
        fs::remove_all(root);
        // Goes backwards because a variable may be saved several times. XDG_DATA_HOME is saved in
        // SetUp and again for each case of the last test; the value from before the test is the
        // oldest entry and must be restored last.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }
    // Sets the variable (unsets it for nullptr) until the test ends.
    void keep(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // Copies the old value before setenv can invalidate the pointer. An empty optional records
        // that the variable was unset, which differs from being set to "".
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    void keep(const std::string& name, const std::string& value) { keep(name, value.c_str()); }
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // search looks for it.
    static void touch(const fs::path& path) { std::ofstream(path) << "x\n"; }

    fs::path root;
    fs::path previous;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

} // namespace

// Files are added from the last place searched to the first and none is removed, so each new one
// must win over those before it. The differing letter case shows that the path returned has the
// name as it stands on disk.
TEST_F(FileSearch, CurrentDirectoryFirstThenDataDirectories) {
    touch(root / "system" / "ferrovel" / "default.frm");
    EXPECT_EQ(FindDataFile("default.frm"), (root / "system" / "ferrovel" / "default.frm").string());
    touch(root / "home" / "ferrovel" / "DEFAULT.FRM");
    EXPECT_EQ(FindDataFile("default.frm"), (root / "home" / "ferrovel" / "DEFAULT.FRM").string());
    touch(root / "work" / "Default.frm");
    EXPECT_EQ(FindDataFile("default.frm"), (root / "work" / "Default.frm").string());
    EXPECT_FALSE(FindDataFile("other.frm"));
    EXPECT_FALSE(FindDataFile(""));
}

// A layout's own folder comes before all the others, and only the file name counts there too.
TEST_F(FileSearch, TheLayoutsFolderFirst) {
    fs::create_directories(root / "layouts" / "sub");
    const std::string layouts = (root / "layouts").string();
    touch(root / "work" / "yard.trk");
    // The layout's folder holds no such file yet, so the search goes on to the working directory.
    EXPECT_EQ(FindDataFile("yard.trk", layouts), (root / "work" / "yard.trk").string());
    touch(root / "layouts" / "Yard.trk");
    // A decoy: "sub/yard.trk" must still give the file directly in the layout's folder.
    touch(root / "layouts" / "sub" / "yard.trk");
    const std::string beside = (root / "layouts" / "Yard.trk").string();
    for (const char* name : {"yard.trk", "sub/yard.trk", "/elsewhere/YARD.TRK", "..\\yard.trk"}) {
        EXPECT_EQ(FindDataFile(name, layouts), beside) << name;
    }
    // An empty or missing layout folder is no error; the other places are searched as usual.
    EXPECT_EQ(FindDataFile("yard.trk", ""), (root / "work" / "yard.trk").string());
    EXPECT_EQ(FindDataFile("yard.trk", (root / "missing").string()),
              (root / "work" / "yard.trk").string());
    EXPECT_FALSE(FindDataFile("..", layouts));
    EXPECT_EQ(FolderOf(beside), layouts);
    EXPECT_EQ(FolderOf("yard.lot"), "");
}

// The file in the system's libraries folder loses to the one in the user's, and both lose to a
// file directly in the system data directory, although that directory ranks after the user's.
TEST_F(FileSearch, LibraryFoldersComeAfterEveryDataDirectory) {
    fs::create_directories(root / "home" / "ferrovel" / "libraries");
    fs::create_directories(root / "system" / "ferrovel" / "libraries");
    touch(root / "system" / "ferrovel" / "libraries" / "kato-n.trk");
    EXPECT_EQ(FindDataFile("kato-n.trk"),
              (root / "system" / "ferrovel" / "libraries" / "kato-n.trk").string());
    touch(root / "home" / "ferrovel" / "libraries" / "Kato-N.trk");
    EXPECT_EQ(FindDataFile("kato-n.trk"),
              (root / "home" / "ferrovel" / "libraries" / "Kato-N.trk").string());
    touch(root / "system" / "ferrovel" / "kato-n.trk");
    EXPECT_EQ(FindDataFile("kato-n.trk"), (root / "system" / "ferrovel" / "kato-n.trk").string());
}

TEST_F(FileSearch, LetterCaseIsIgnoredButTheExactNameWins) {
    const fs::path dir = root / "work";
    touch(dir / "ROCO-N.TRK");
    // A folder whose name matches but for case, which must not be returned as a file.
    fs::create_directories(dir / "layouts.lot");
    EXPECT_EQ(FindFileIn(dir.string(), "roco-n.trk"), (dir / "ROCO-N.TRK").string());
    // Both spellings now lie side by side, which takes a file system that tells letter case apart.
    touch(dir / "roco-n.trk");
    EXPECT_EQ(FindFileIn(dir.string(), "roco-n.trk"), (dir / "roco-n.trk").string());
    EXPECT_FALSE(FindFileIn(dir.string(), "LAYOUTS.LOT"));
    EXPECT_FALSE(FindFileIn((root / "missing").string(), "roco-n.trk"));
}

TEST_F(FileSearch, OnlyTheFileNameOfAPathIsLookedFor) {
    touch(root / "home" / "ferrovel" / "yard.trk");
    // Exists, but in a folder that is not searched, so neither its full path nor a relative one
    // may lead to it.
    touch(root / "elsewhere.trk");
    ::mkfifo((root / "work" / "pipe.trk").c_str(), 0600);
    // Like the pipe above, this folder has a matching name in the working directory but is no
    // regular file. Opening a pipe that has no writer would block the reader.
    fs::create_directories(root / "work" / "folder.trk");
    const std::string found = (root / "home" / "ferrovel" / "yard.trk").string();
    // The folder part of a name is dropped, whether it exists or not: "../../../etc/yard.trk" is
    // looked for as "yard.trk" and found in the data home. Names that end in a slash, "." or ".."
    // leave nothing to look for.
    const struct {
        std::string name;
        std::optional<std::string> path;
    } cases[] = {
        {"sub/yard.trk", found},
        {"C:\\LAYOUTS\\YARD.TRK", found},
        {"../../../etc/yard.trk", found},
        {(root / "home" / "ferrovel" / "YARD.TRK").string(), found},
        {(root / "elsewhere.trk").string(), std::nullopt},
        {"../elsewhere.trk", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"/tmp/", std::nullopt},
        {"..", std::nullopt},
        {"sub/.", std::nullopt},
        {"pipe.trk", std::nullopt},
        {"folder.trk", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindDataFile(c.name), c.path) << c.name;
    }
}

TEST_F(FileSearch, DataDirectoriesInOrder) {
    const std::vector<std::string> dirs = DataDirectories();
    // The link names the running test program, whose own folder heads the list.
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path();
    // The missing folder is listed too: whether a directory exists does not matter here.
    const std::vector<std::string> expected = {
        exe.string(),
        (exe.parent_path() / "share" / "ferrovel").string(),
        FERROVEL_DATA_INSTALL_DIR,
        (root / "home" / "ferrovel").string(),
        "/nonexistent/ferrovel",
        (root / "system" / "ferrovel").string(),
    };
    EXPECT_EQ(dirs, expected);
}

TEST_F(FileSearch, XdgPlacesFollowTheEnvironmentAndSkipRelativeFolders) {
    struct Case {
        const char* dataHome; // nullptr: unset
        const char* home;
        const char* dataDirs;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> systemDefault = {"/usr/local/share/ferrovel",
                                                    "/usr/share/ferrovel"};
    // An empty variable counts as unset. Relative entries are skipped, so "rel:/a:./b" leaves /a,
    // and a relative data home falls back to HOME; if that is relative as well, no user folder is
    // listed.
    const Case cases[] = {
        {nullptr, "/h", nullptr, {"/h/.local/share/ferrovel", systemDefault[0], systemDefault[1]}},
        {"", "/h", "", {"/h/.local/share/ferrovel", systemDefault[0], systemDefault[1]}},
        {"/d", "/h", "/a::/b", {"/d/ferrovel", "/a/ferrovel", "/b/ferrovel"}},
        {"d", "/h", "rel:/a:./b", {"/h/.local/share/ferrovel", "/a/ferrovel"}},
        {nullptr, nullptr, "/a", {"/a/ferrovel"}},
        {"d", "h", "/a", {"/a/ferrovel"}},
    };
    for (const Case& c : cases) {
        keep("XDG_DATA_HOME", c.dataHome);
        keep("HOME", c.home);
        keep("XDG_DATA_DIRS", c.dataDirs);
        const std::vector<std::string> dirs = DataDirectories();
        // Guards the step of three below, which would otherwise run past the end of a shorter
        // list.
        ASSERT_GE(dirs.size(), 3u);
        // The first three entries come from the program's place and the install folder, not from
        // these variables, so they are left out of the comparison.
        EXPECT_EQ(std::vector<std::string>(dirs.begin() + 3, dirs.end()), c.expected)
            << (c.dataHome ? c.dataHome : "unset") << " " << (c.home ? c.home : "unset") << " "
            << (c.dataDirs ? c.dataDirs : "unset");
    }
}
