// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/input_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads whole files and the first bytes of files under a size limit, using real files, links, a
// pipe and devices. The fixture makes a fresh temporary folder, path() names entries in it, and
// the destructor deletes it. One table drives ReadInputFile and PeekInputFile over the same paths,
// so both must give the same status.
class InputFileTest : public ::testing::Test {
protected:
    InputFileTest() {
        // mkdtemp replaces the six X characters in place, so it needs a string it can write to.
        std::string pattern = (fs::temp_directory_path() / "input_testXXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    // remove_all deletes links themselves and does not follow them, so the targets under /dev are
    // left alone.
    ~InputFileTest() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(InputFileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    // The length 7 is given because the text holds a zero byte, where a plain C string would end.
    std::ofstream(path("yard.lot"), std::ios::binary) << std::string("+ 1\r\n\0x", 7);
    // One byte more than the limit of 100 used in the loop.
    std::ofstream(path("big.lot")) << std::string(101, 'x');
    fs::create_directory(path("folder.lot"));
    ASSERT_EQ(::mkfifo(path("pipe.lot").c_str(), 0600), 0);
    fs::create_symlink(path("yard.lot"), path("link.lot"));
    fs::create_symlink(path("gone.lot"), path("dangling.lot"));
    fs::create_symlink("/dev/zero", path("zero.lot"));
    const struct {
        std::string path;
        InputFile::Status status;
        std::string text;
    } cases[] = {
        {path("yard.lot"), InputFile::Read, std::string("+ 1\r\n\0x", 7)},
        {path("link.lot"), InputFile::Read, std::string("+ 1\r\n\0x", 7)},
        {path("big.lot"), InputFile::TooLarge, ""},
        {path("missing.lot"), InputFile::NotOpened, ""},
        {path("folder.lot"), InputFile::NotOpened, ""},
        // Opening a pipe that no one writes to would wait for ever.
        {path("pipe.lot"), InputFile::NotOpened, ""},
        {path("dangling.lot"), InputFile::NotOpened, ""},
        {path("zero.lot"), InputFile::NotOpened, ""},
        {"/dev/null", InputFile::NotOpened, ""},
        {"", InputFile::NotOpened, ""},
    };
    for (const auto& c : cases) {
        const InputFile file = ReadInputFile(c.path, 100);
        EXPECT_EQ(file.status, c.status) << c.path;
        EXPECT_EQ(file.text, c.text) << c.path;
        const InputFile start = PeekInputFile(c.path, 100, 3);
        EXPECT_EQ(start.status, c.status) << c.path;
        EXPECT_EQ(start.text, c.text.substr(0, 3)) << c.path;
        // The size is that of the whole file, not of the part read: 7 for yard.lot although only 3
        // bytes are returned. For a refused file it is 0, even when the file is too large.
        EXPECT_EQ(start.size, c.text.size()) << c.path;
        // A buffer made ahead, of whatever size and content, holds only the file afterwards.
        for (const size_t buffer : {0, 3, 8, 200}) {
            EXPECT_EQ(ReadInputFile(c.path, 100, std::string(buffer, 'q')).text, c.text) << c.path;
        }
    }
    // The limit is inclusive, so 101 bytes pass with a limit of 101.
    EXPECT_EQ(ReadInputFile(path("big.lot"), 101).text.size(), 101u);
    EXPECT_EQ(ReadInputFile(path("missing.lot"), 100).error, ENOENT);
    // A missing file leaves the system's error number, but a folder is refused for its kind and
    // leaves 0.
    EXPECT_EQ(ReadInputFile(path("folder.lot"), 100).error, 0);
}

TEST_F(InputFileTest, AHugeSparseFileIsRefusedBeforeAnyOfItIsRead) {
    const std::string huge = path("huge.lot");
    const int fd = ::open(huge.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // Sets a length of 20 GiB without writing any data. The shift is done in off_t because the
    // value does not fit in a 32-bit int.
    ASSERT_EQ(::ftruncate(fd, off_t{20} << 30), 0);
    ::close(fd);
    EXPECT_EQ(ReadInputFile(huge, kLayoutFileLimit).status, InputFile::TooLarge);
}

} // namespace
