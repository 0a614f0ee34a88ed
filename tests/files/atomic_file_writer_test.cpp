// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/atomic_file_writer.h"
#include "files/files_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Saves through AtomicFileWriter on real files in the fixture's folder and looks at that folder
// during and after each save. The helper counts temporary files by name, which tells a save under
// way (one such file) from one committed, dropped or refused (none). Pieces go in through write()
// and reach the target's name at commit(); a writer destroyed before that leaves the old content.
class AtomicWriter : public FilesTest {
protected:
    // Files beside the target whose names start as the temporary files' do.
    int temporaries(const std::string& name) const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path("."))) {
            // A match at position 0 means the name starts so: for plan.svg, .plan.svg.a1B2c3
            // counts and plan.svg itself does not.
            count += entry.path().filename().string().rfind("." + name + ".", 0) == 0;
        }
        return count;
    }
};

TEST_F(AtomicWriter, PutsThePiecesInPlaceOnlyOnCommit) {
    writeFile(path("plan.svg"), "old");
    ::chmod(path("plan.svg").c_str(), 0640);
    {
        AtomicFileWriter file(path("plan.svg"));
        EXPECT_TRUE(file.write("<svg>"));
        EXPECT_TRUE(file.write(std::string(100000, ' ')));
        EXPECT_EQ(readFile(path("plan.svg")), "old");
        EXPECT_EQ(temporaries("plan.svg"), 1);
        EXPECT_TRUE(file.write("</svg>"));
        EXPECT_EQ(file.commit(), WriteResult::Written);
    }
    EXPECT_EQ(readFile(path("plan.svg")), "<svg>" + std::string(100000, ' ') + "</svg>");
    struct stat info {};
    ASSERT_EQ(::stat(path("plan.svg").c_str(), &info), 0);
    // The mode set before the save must survive it, although the content now comes from another
    // file put in place of the old one.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(temporaries("plan.svg"), 0);

    // Through a link the file it names is replaced.
    std::filesystem::create_symlink(path("plan.svg"), path("link.svg"));
    AtomicFileWriter linked(path("link.svg"));
    EXPECT_TRUE(linked.write("new"));
    EXPECT_EQ(linked.commit(), WriteResult::Written);
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.svg")));
    EXPECT_EQ(readFile(path("plan.svg")), "new");
}

TEST_F(AtomicWriter, AWriterDroppedOrRefusedLeavesTheOldFile) {
    writeFile(path("plan.svg"), "old");
    {
        AtomicFileWriter dropped(path("plan.svg"));
        EXPECT_TRUE(dropped.write("half"));
    }
    EXPECT_EQ(readFile(path("plan.svg")), "old");
    EXPECT_EQ(temporaries("plan.svg"), 0);

    std::filesystem::create_directory(path("folder.svg"));
    AtomicFileWriter folder(path("folder.svg"));
    EXPECT_FALSE(folder.write("x"));
    EXPECT_FALSE(folder.write("y"));
    // The refusal shows at the first write and holds for the next; commit() then gives its kind.
    EXPECT_EQ(folder.commit(), WriteResult::CannotCreate);
    EXPECT_TRUE(std::filesystem::is_directory(path("folder.svg")));
    EXPECT_EQ(temporaries("folder.svg"), 0);

    // With no write before it, commit() itself meets the missing folder.
    EXPECT_EQ(AtomicFileWriter(path("no/such/plan.svg")).commit(), WriteResult::CannotCreate);
    // Never written to, a writer makes nothing.
    { AtomicFileWriter unused(path("unused.svg")); }
    EXPECT_FALSE(std::filesystem::exists(path("unused.svg")));
    EXPECT_EQ(temporaries("unused.svg"), 0);
}

} // namespace
