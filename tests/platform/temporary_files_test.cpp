// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/temporary_files.h"
#include "support/child_process.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks that files marked as temporary vanish when a signal ends the process, while other files
// stay. The fixture puts three files in a fresh directory, and its helper lets a child process
// mark one, release another and raise the signal, so the test process itself survives. The tests
// then read the child's wait status and look at which files are left.
class TemporaryFiles : public ::testing::Test {
protected:
    TemporaryFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "marks_XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        for (const char* name : {"marked", "released", "recovery"}) {
            std::ofstream(dir_ / name) << name;
        }
    }
    ~TemporaryFiles() override { std::filesystem::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }

    // A child that marks one file, marks and releases another, leaves a third alone, then
    // receives the signal.
    ChildOutcome signalled(int signal, bool ignoredAtStart) {
        return RunInChild([&]() -> std::string {
            if (ignoredAtStart) {
                // Has to come before the call below, which can only respect an ignored signal if
                // the signal is ignored by then.
                std::signal(signal, SIG_IGN);
            }
            RemoveTemporaryFilesOnSignals();
            TemporaryFileMark marked(path("marked"));
            { TemporaryFileMark released(path("released")); }
            ::raise(signal);
            return "lived on";
        });
    }

private:
    std::filesystem::path dir_;
};

TEST_F(TemporaryFiles, ATerminatingSignalRemovesTheMarkedFilesOnlyAndStillEndsTheRun) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The child of the round before removed this file. Unless it is written again, the check
        // for its absence would pass with nothing done.
        std::ofstream(path("marked")) << "marked";
        const ChildOutcome outcome = signalled(signal, false);
        EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == signal);
        EXPECT_FALSE(std::filesystem::exists(path("marked")));
        EXPECT_TRUE(std::filesystem::exists(path("released")));
        EXPECT_TRUE(std::filesystem::exists(path("recovery")));
    }
}

// Started in the background of a shell, a program ignores Ctrl+C, and so does it then.
TEST_F(TemporaryFiles, ASignalIgnoredAtStartStaysIgnored) {
    const ChildOutcome outcome = signalled(SIGINT, true);
    EXPECT_TRUE(WIFEXITED(outcome.status));
    EXPECT_EQ(outcome.text, "lived on");
    // The child returned normally, so its mark ended with its scope, and that leaves the file in
    // place.
    EXPECT_TRUE(std::filesystem::exists(path("marked")));
}

} // namespace
