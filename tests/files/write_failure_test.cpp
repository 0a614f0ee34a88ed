// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/write_failure.h"
#include "files_fixture.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Checks how a failed write is put into words, and how a path is probed before anything is written
// to it. WriteFailureReason turns a path, the step that failed, the errno value and whether a file
// was being replaced into one sentence. WhyNotWritable finds the step and error for a path, and
// its result goes straight into WriteFailureReason. The first test feeds in made-up failures; the
// second uses real files and folders.
TEST(WriteFailureReason, NamesTheCauseInTheUsersWords) {
    const std::string path = "/home/u/x.lot";
    // The errno value alone does not settle the words. EACCES at Create is about the folder, at
    // Target about the file; ENOENT at Create means a missing folder, while at Rename it falls
    // back to the system's text. The replacing flag alone makes the difference between the first
    // two rows.
    const struct {
        WriteStep step;
        int error;
        bool replacing;
        const char* reason;
    } cases[] = {
        {WriteStep::Create, EACCES, true,
         "cannot save: the folder is read-only, so x.lot cannot be replaced safely"},
        {WriteStep::Create, EACCES, false, "cannot save: the folder is read-only"},
        {WriteStep::Create, EPERM, false, "cannot save: the folder is read-only"},
        {WriteStep::Target, EACCES, true, "cannot save: no permission to write x.lot"},
        {WriteStep::Rename, EPERM, true, "cannot save: no permission to replace x.lot"},
        {WriteStep::Write, ENOSPC, true, "cannot save: the disk is full"},
        {WriteStep::Flush, ENOSPC, false, "cannot save: the disk is full"},
        {WriteStep::Create, ENOSPC, false, "cannot save: the disk is full"},
        {WriteStep::Write, EDQUOT, false, "cannot save: the disk quota is used up"},
        {WriteStep::Target, EROFS, true, "cannot save: the disk is read-only"},
        {WriteStep::Create, EROFS, false, "cannot save: the disk is read-only"},
        {WriteStep::Create, ENOENT, false, "cannot save: the folder does not exist"},
        {WriteStep::Target, ENOTDIR, false, "cannot save: the folder does not exist"},
        {WriteStep::Target, EISDIR, true, "cannot save: x.lot is a folder"},
        {WriteStep::Target, EINVAL, true, "cannot save: x.lot is not a plain file"},
        {WriteStep::Target, ELOOP, false, "cannot save: the links to x.lot go round in a circle"},
        {WriteStep::Create, ENAMETOOLONG, false, "cannot save: the name is too long"},
        {WriteStep::Write, EFBIG, false, "cannot save: the file would be too large"},
        {WriteStep::Flush, EIO, true, "cannot save: the disk reported an error"},
        {WriteStep::Create, EMFILE, false, "cannot save: too many files are open"},
        {WriteStep::Target, ETXTBSY, true, "cannot save: x.lot is in use"},
        // A cause without words of our own gets the system's, never nothing.
        {WriteStep::Rename, ENOENT, true, "cannot save: no such file or directory"},
        {WriteStep::Write, 0, false, "cannot save: the system gave no reason"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(WriteFailureReason(path, {c.step, c.error, c.replacing}), c.reason);
    }
    // A path without a folder part gives the same name as one with it.
    EXPECT_EQ(WriteFailureReason("x.lot", {WriteStep::Target, EISDIR, true}),
              "cannot save: x.lot is a folder");
}

using WhyNotWritableTest = FilesTest;

TEST_F(WhyNotWritableTest, FindsWhatKeepsAFileFromBeingWrittenAndChangesNothing) {
    // Sets up a folder that bears the target's name, a plain file to be used as if it were a
    // folder, and an existing file whose content can be compared later.
    std::filesystem::create_directory(path("folder.pdf"));
    writeFile(path("plain"), "");
    writeFile(path("old.pdf"), "old");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {path("missing/x.pdf"), "cannot save: the folder does not exist"},
        {path("plain/x.pdf"), "cannot save: the folder does not exist"},
        {path("folder.pdf"), "cannot save: folder.pdf is a folder"},
        {path("new.pdf"), "cannot save: the system gave no reason"},
        {path("old.pdf"), "cannot save: the system gave no reason"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // For new.pdf and old.pdf "the system gave no reason" is the good result: it is the text
        // for error 0, so the probe found nothing in the way.
        EXPECT_EQ(WriteFailureReason(c.path, WhyNotWritable(c.path)), c.reason);
    }
    // The probe must neither leave a new file behind nor empty an old one.
    EXPECT_FALSE(std::filesystem::exists(path("new.pdf")));
    EXPECT_EQ(readFile(path("old.pdf")), "old");
}

} // namespace
