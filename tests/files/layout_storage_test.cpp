// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files/layout_storage.h"
#include "files_fixture.h"
#include "support/layout_generator.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Each node is a heap block of its own there, so that a leaked one is reported.
constexpr bool kPoolMakesRoom = false;
#else
constexpr bool kPoolMakesRoom = true;
#endif

using LayoutStorageTest = FilesTest;

// Comment lines of exactly `bytes` bytes (more than 100), to give a file the size that its
// count needs or to put a record at a given place.
std::string comments(size_t bytes) {
    std::string lines;
    while (bytes - lines.size() > 200) {
        lines += ";" + std::string(98, 'x') + "\n";
    }
    return lines + ";" + std::string(bytes - lines.size() - 2, 'x') + "\n";
}

// Only what the read of the file will take is made, and nothing for a file that an open
// would not read or whose count it would refuse; the thread that makes it never waits on a
// pipe.
TEST_F(LayoutStorageTest, MakesWhatTheReadWillTakeAndNothingForAFileItWouldRefuse) {
    const std::string head = "$ lot_test.trk\r\nF lot_test.frm\r\nM mm\r\n";
    const std::string nodes = comments(250000);
    writeFile(path("yard.lot"), head + "; big\r\n+ 40000\r\n" + nodes);
    writeFile(path("overstated.lot"), head + "+ 2000000\r\n" + nodes);
    writeFile(path("toomany.lot"), head + "+ 2000002\r\n" + nodes);
    writeFile(path("negative.lot"), head + "+ -40000\r\n" + nodes);
    writeFile(path("nocount.lot"), head + nodes);
    writeFile(path("late.lot"), head + "@ 1 1 0 0 0\r\n+ 40000\r\n" + nodes);
    // The start that is looked at ends inside the count record, which must not read as "+ 4".
    writeFile(path("cut.lot"), head + comments(65536 - 3 - head.size()) + "+ 40000\r\n" + nodes);
    std::filesystem::create_directory(path("folder.lot"));
    ASSERT_EQ(::mkfifo(path("pipe.lot").c_str(), 0600), 0);

    const struct {
        std::string name;
        size_t links;
    } cases[] = {
        {"yard.lot", 40002},
        // No more room than the file's size can fill.
        {"overstated.lot", std::filesystem::file_size(path("overstated.lot")) / 5 + 10},
        {"toomany.lot", 0},
        {"negative.lot", 0},
        {"nocount.lot", 0},
        {"late.lot", 0},
        {"cut.lot", 0},
        {"missing.lot", 0},
        {"folder.lot", 0},
        {"pipe.lot", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutStorage storage;
        WarmLayoutStorage(path(c.name), storage);
        EXPECT_EQ(storage.buffers.links.size(), c.links);
        EXPECT_EQ(storage.buffers.text.size(),
                  c.links == 0 ? 0 : std::filesystem::file_size(path(c.name)) + 1);
        if (kPoolMakesRoom) {
            EXPECT_GE(storage.nodes.room(), c.links == 0 ? 0 : c.links - 2);
            EXPECT_LT(storage.nodes.room(), c.links == 0 ? 1 : 2 * c.links);
        }
    }
}

// A layout read with the storage made ahead is the layout read without it, and the read takes
// the buffers that were handed over.
TEST_F(LayoutStorageTest, AReadWithTheStorageMadeAheadGivesTheSameLayout) {
    AppState generated(platform);
    GenerateLayout(generated, 20000);
    std::string saved;
    WriteLayout(generated, saved);
    const std::string file = path("generated.lot");
    writeFile(file, saved);

    AppState state(platform);
    FillGeneratorLibrary(state.library);
    NewLayout(state);
    LayoutStorage storage;
    WarmLayoutStorage(file, storage);
    const size_t room = state.layout.nodePool.room() + storage.nodes.room();
    HandOverLayoutStorage(storage, state);
    EXPECT_EQ(state.layout.nodePool.room(), room);
    EXPECT_EQ(state.readBuffers.links.size(), 20003u);

    ASSERT_TRUE(ReadLayout(state, file, false));
    EXPECT_TRUE(state.readBuffers.text.empty());
    EXPECT_TRUE(state.readBuffers.links.empty());
    RenumberNodes(state);
    std::string again;
    WriteLayout(state, again);
    EXPECT_EQ(again, saved);
}

} // namespace
