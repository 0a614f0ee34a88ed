// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "editing/editing.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "library/library_file.h"
#include "model/check_layout.h"
#include "support/fake_platform.h"
#include "view/recompute.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Lays pieces from each shipped track library and checks that the layout survives a save and a
// reopen unchanged. Each .trk file goes through LoadTrackLibrary, NewLayout, LayPiece and
// WriteLayout. A second state then reads the saved text and writes it again. The second state gets
// no library by hand, so it has to find the right one by the name in the text.
const fs::path kLibraries = FERROVEL_RESOURCES "/libraries";

// Run in the libraries' folder, where a layout file's library name is looked up first.
class ShippedLibraries : public ::testing::Test {
protected:
    // The current folder belongs to the whole process, so the old one is kept before the change
    // and put back for the tests that follow.
    ShippedLibraries() : previous_(fs::current_path()) { fs::current_path(kLibraries); }
    ~ShippedLibraries() override { fs::current_path(previous_); }

private:
    fs::path previous_;
};

std::vector<fs::path> shippedLibraries() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kLibraries)) {
        if (entry.path().extension() == ".trk") {
            files.push_back(entry.path());
        }
    }
    // A directory iterator gives no fixed order; sorting keeps runs comparable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST_F(ShippedLibraries, EachLoadsAndALayoutOfEveryPieceReopensByteForByte) {
    const std::vector<fs::path> files = shippedLibraries();
    // Without this bound an empty folder would pass, as the loop would check nothing.
    EXPECT_GE(files.size(), 20u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        FakePlatform platform;
        AppState state(platform);
        ASSERT_EQ(LoadTrackLibrary(state, file.string()), LibraryRead);
        // The streamed text is evaluated only on failure, so warnings[0] is not read from an empty
        // list.
        EXPECT_TRUE(platform.warnings.empty()) << platform.warnings[0];
        EXPECT_GT(state.library.TrackGauge, 0.0);
        NewLayout(state);
        int laid = 0;
        // Starts at 1, so row 0 is not laid.
        for (int i = 1; i < state.library.TrackTypeCount; ++i) {
            TrackType& row = state.library.TrackTypes[static_cast<size_t>(i)];
            if (row.kind != KindText && row.kind != KindFlex) {
                LayPiece(state, &row, state.layout.FlexLength);
                ++laid;
            }
        }
        // Roco geoLine, the smallest, has 20 rows of pieces.
        EXPECT_GE(laid, 20);
        EXPECT_TRUE(platform.warnings.empty());
        std::string saved;
        WriteLayout(state, saved);

        FakePlatform otherPlatform;
        AppState other(otherPlatform);
        ASSERT_TRUE(ReadLayoutText(other, saved, false));
        EXPECT_TRUE(otherPlatform.warnings.empty()) << otherPlatform.warnings[0];
        EXPECT_EQ(fs::path(other.library.LibraryPath).filename(), file.filename());
        EXPECT_EQ(CheckLayout(other), "");
        std::string again;
        WriteLayout(other, again);
        EXPECT_EQ(again, saved);
    }
}
