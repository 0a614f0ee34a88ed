// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/atomic_file.h"
#include "files_fixture.h"
#include "platform/temporary_files.h"
#include "support/child_process.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using AtomicFileTest = FilesTest;

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string attempt(const std::string& path) {
    WriteFailure failure;
    const WriteResult result = WriteFileAtomically(path, "new", &failure);
    return result == WriteResult::Written ? "written" : WriteFailureReason(path, failure);
}

// A folder that may not be written keeps a writable file in it from being replaced safely;
// a file that may not be written is not replaced although its folder would allow it.
TEST_F(AtomicFileTest, PermissionsThatStopASaveAreNamed) {
    ::chmod(path("").c_str(), 0755);
    std::filesystem::create_directory(path("locked"));
    writeFile(path("locked/x.lot"), "old");
    std::filesystem::create_directory(path("open"));
    writeFile(path("open/kept.lot"), "old");
    ::chmod(path("open/kept.lot").c_str(), 0444);
    ::chmod(path("locked").c_str(), 0555);
    const std::optional<std::string> seen =
        RunWherePermissionsHold({path("locked/x.lot"), path("open")}, [&] {
            return attempt(path("locked/x.lot")) + "\n" + attempt(path("locked/new.lot")) + "\n" +
                   attempt(path("open/kept.lot")) + "\n" +
                   WriteFailureReason(path("locked/x.lot"), WhyNotWritable(path("locked/x.lot"))) +
                   "\n" + attempt(path("open/new.lot"));
        });
    ::chmod(path("locked").c_str(), 0755);
    if (!seen) {
        GTEST_SKIP() << "running as root, which could not drop its rights to see permissions";
    }
    EXPECT_EQ(*seen, "cannot save: the folder is read-only, so x.lot cannot be replaced safely\n"
                     "cannot save: the folder is read-only\n"
                     "cannot save: no permission to write kept.lot\n"
                     "cannot save: the system gave no reason\n"
                     "written");
    EXPECT_EQ(readFile(path("locked/x.lot")), "old");
    EXPECT_EQ(readFile(path("open/kept.lot")), "old");
    EXPECT_EQ(namesIn(path("locked")), std::set<std::string>{"x.lot"});
    EXPECT_EQ(namesIn(path("open")), (std::set<std::string>{"kept.lot", "new.lot"}));
}

// A write that the system cuts short (here by a file size limit, as a full disk would) keeps
// the old file whole and leaves no temporary file.
TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndNoTemporaryFile) {
    writeFile(path("x.lot"), "old");
    const ChildOutcome outcome = RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, 4};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        WriteFailure failure;
        const WriteResult result =
            WriteFileAtomically(path("x.lot"), std::string(100, 'n'), &failure);
        return std::to_string(static_cast<int>(result)) + " " +
               std::to_string(static_cast<int>(failure.step)) + " " +
               WriteFailureReason(path("x.lot"), failure);
    });
    EXPECT_EQ(outcome.text, std::to_string(static_cast<int>(WriteResult::Failed)) + " " +
                                std::to_string(static_cast<int>(WriteStep::Write)) +
                                " cannot save: the file would be too large");
    EXPECT_EQ(readFile(path("x.lot")), "old");
    EXPECT_EQ(namesIn(path("")), (std::set<std::string>{"lot_test.frm", "lot_test.trk", "x.lot"}));
}

void makeOld(const std::string& file) {
    const timespec times[2] = {{std::time(nullptr) - AtomicFile::kStaleTemporarySeconds, 0},
                               {std::time(nullptr) - AtomicFile::kStaleTemporarySeconds, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Only this file's own temporary names, only plain files, and only once nothing has written to
// them for a long while: a save still under way elsewhere keeps its temporary file.
TEST_F(AtomicFileTest, ASaveRemovesTheStaleTemporaryFilesOfKilledSaves) {
    writeFile(path("x.lot"), "old");
    const std::vector<std::string> stale = {".x.lot.a1B2c3", ".x.lot.ZZZZZZ"};
    const std::vector<std::string> kept = {
        ".x.lot.fresh1",  // written just now
        ".x.lot.abc12",   // not a name of ours
        ".x.lot.abc1234", // not a name of ours
        ".x.lot.ab-c12",  // not a name of ours
        ".y.lot.a1B2c3",  // another file's
        ".x.lot.link12",  // a link, not a file of ours
        ".x.lot.fold12",  // a folder
        "x.lot.a1B2c3",   // no leading dot
    };
    for (const std::string& name : stale) {
        writeFile(path(name), "half");
        makeOld(path(name));
    }
    for (const std::string& name : kept) {
        if (name == ".x.lot.link12") {
            std::filesystem::create_symlink(path("x.lot"), path(name));
        } else if (name == ".x.lot.fold12") {
            std::filesystem::create_directory(path(name));
        } else {
            writeFile(path(name), "half");
        }
        if (name != ".x.lot.fresh1") {
            makeOld(path(name));
        }
    }
    ASSERT_EQ(WriteFileAtomically(path("x.lot"), "new"), WriteResult::Written);
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert({"lot_test.frm", "lot_test.trk", "x.lot"});
    EXPECT_EQ(namesIn(path("")), expected);
    EXPECT_EQ(readFile(path("x.lot")), "new");
}

// A save under way when the session ends or Ctrl+C is pressed leaves the old file and nothing
// beside it; the program still ends by that signal.
TEST_F(AtomicFileTest, ASignalDuringASaveRemovesItsTemporaryFile) {
    writeFile(path("x.lot"), "old");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const ChildOutcome outcome = RunInChild([&]() -> std::string {
            RemoveTemporaryFilesOnSignals();
            AtomicFile file;
            if (!file.open(path("x.lot")) || !file.write("half")) {
                return "not opened";
            }
            ::raise(signal);
            return "not ended by the signal";
        });
        EXPECT_EQ(outcome.text, "");
        EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == signal);
        EXPECT_EQ(readFile(path("x.lot")), "old");
        EXPECT_EQ(namesIn(path("")),
                  (std::set<std::string>{"lot_test.frm", "lot_test.trk", "x.lot"}));
    }
}

// Files beside the target whose names start as the temporary files' do.
int temporaries(const std::string& folder, const std::string& name) {
    int count = 0;
    for (const std::string& entry : namesIn(folder)) {
        count += entry.rfind("." + name + ".", 0) == 0;
    }
    return count;
}

TEST_F(AtomicFileTest, PiecesTakeThePlaceOfTheOldFileOnlyOnCommit) {
    writeFile(path("plan.svg"), "old");
    ::chmod(path("plan.svg").c_str(), 0640);
    {
        AtomicFile file;
        ASSERT_TRUE(file.open(path("plan.svg")));
        EXPECT_TRUE(file.write("<svg>"));
        EXPECT_TRUE(file.write(std::string(100000, ' ')));
        EXPECT_EQ(readFile(path("plan.svg")), "old");
        EXPECT_EQ(temporaries(path("."), "plan.svg"), 1);
        EXPECT_TRUE(file.write("</svg>"));
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(readFile(path("plan.svg")), "<svg>" + std::string(100000, ' ') + "</svg>");
    struct stat info {};
    ASSERT_EQ(::stat(path("plan.svg").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(temporaries(path("."), "plan.svg"), 0);

    // Through a link the file it names is replaced.
    std::filesystem::create_symlink(path("plan.svg"), path("link.svg"));
    AtomicFile linked;
    ASSERT_TRUE(linked.open(path("link.svg")));
    EXPECT_TRUE(linked.write("new"));
    EXPECT_TRUE(linked.commit());
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.svg")));
    EXPECT_EQ(readFile(path("plan.svg")), "new");
}

TEST_F(AtomicFileTest, PiecesDroppedOrRefusedLeaveTheOldFile) {
    writeFile(path("plan.svg"), "old");
    {
        AtomicFile dropped;
        ASSERT_TRUE(dropped.open(path("plan.svg")));
        EXPECT_TRUE(dropped.write("half"));
    }
    EXPECT_EQ(readFile(path("plan.svg")), "old");
    EXPECT_EQ(temporaries(path("."), "plan.svg"), 0);

    std::filesystem::create_directory(path("folder.svg"));
    AtomicFile folder;
    EXPECT_FALSE(folder.open(path("folder.svg")));
    EXPECT_FALSE(folder.write("x"));
    EXPECT_FALSE(folder.commit());
    EXPECT_TRUE(std::filesystem::is_directory(path("folder.svg")));
    EXPECT_EQ(temporaries(path("."), "folder.svg"), 0);
}

} // namespace
