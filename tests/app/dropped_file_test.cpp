// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dropped_file.h"
#include "app/main_window.h"
#include "support/qt/answer_boxes.h"
#include "support/qt/main_window_fixture.h"

#include <gtest/gtest.h>

namespace {

// Drops files on a main window and checks which are taken, what is asked first and what state is
// left behind. The fixture counts beeps and answers message boxes with No until a test changes
// that. A drop returns true when the kind of file is one the window handles, even if the user or
// the library lock then refuses it, so the tests look at the state as well as at the result.
const std::string kData = FERROVEL_TEST_DATA;
const std::string kOval = FERROVEL_RESOURCES "/../examples/oval.lot";

class DroppedFileTest : public MainWindowFixture {
protected:
    // The base fixture is set up first, before its window is given the beep handler.
    void SetUp() override {
        MainWindowFixture::SetUp();
        window.platform().setBeepHandler([this] { ++beeps; });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before the base tears down.
        window.platform().setBeepHandler({});
        MainWindowFixture::TearDown();
    }

    AppState& state() { return window.state(); }

    AnswerBoxes boxes{QMessageBox::No};
    int beeps = 0;
};

TEST(DroppedFileKind, ByTheExtensionInEitherCase) {
    // Only the last extension counts, so yard.lot.bak is no layout, and a file named lot without a
    // dot has no extension at all.
    const std::pair<const char*, DroppedKind> cases[] = {
        {"/a/yard.lot", DroppedKind::Layout},    {"/a/YARD.LOT", DroppedKind::Layout},
        {"/a/roco-n.trk", DroppedKind::Library}, {"/a/ROCO.TRK", DroppedKind::Library},
        {"/a/yard.lot.bak", DroppedKind::None},  {"/a/lot", DroppedKind::None},
        {"/a/frame.frm", DroppedKind::None},
    };
    for (const auto& [path, kind] : cases) {
        EXPECT_EQ(DroppedFileKind(path), kind) << path;
    }
}

TEST_F(DroppedFileTest, ALayoutOpensAsFileOpenDoesAfterTheDiscardQuestion) {
    // Unsaved changes bring up the question; its answer is No here, so the drop is taken but no
    // layout opens.
    state().layout.Modified = true;
    EXPECT_TRUE(drop({kOval}));
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("Discard all editing?"));
    EXPECT_TRUE(state().LayoutFileName.empty());

    boxes.answer = QMessageBox::Yes;
    // The first file is of no known kind and is passed over in favour of the layout after it.
    EXPECT_TRUE(drop({kData + "/garbage.bin", kOval}));
    // The list still holds the question from the first drop, so 2 means that this drop asked once.
    EXPECT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(state().LayoutFileName, kOval);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferrovel - oval"));
    EXPECT_FALSE(state().libraryLock.TrackLibraryChangeable);
    EXPECT_FALSE(state().layout.Modified);
}

TEST_F(DroppedFileTest, ALibraryLoadsOnlyWhileLoadingIsAllowed) {
    EXPECT_TRUE(drop({kData + "/lot_test.trk"}));
    EXPECT_EQ(state().library.LibraryPath, kData + "/lot_test.trk");
    EXPECT_EQ(beeps, 0);

    // With the lock on, the drop is still taken, but the library stays as it was and one beep is
    // the only answer.
    state().libraryLock.TrackLibraryChangeable = false;
    EXPECT_TRUE(drop({FERROVEL_RESOURCES "/roco-n.trk"}));
    EXPECT_EQ(state().library.LibraryPath, kData + "/lot_test.trk");
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(boxes.asked.empty());
}

// Opening places the layout, and so does the tiling that follows only when the open did not.
TEST_F(DroppedFileTest, EachDroppedFilePlacesTheLayoutOnce) {
    // The library first: a refused layout keeps the one before it, which a library loaded
    // under its pieces would break.
    const std::string files[] = {kData + "/lot_test.trk",
                                 FERROVEL_RESOURCES "/../tests/scripts/bad_file/input/broken.lot",
                                 kOval};
    for (const std::string& file : files) {
        // Set anew for each file, since a layout opened earlier may have cleared it and a library
        // loads only while it is set.
        state().libraryLock.TrackLibraryChangeable = true;
        // Read just before the drop, so that placements made by the setup or by earlier files do
        // not count.
        const uint32_t placements = state().layout.placements;
        EXPECT_TRUE(drop({file}));
        EXPECT_EQ(state().layout.placements - placements, 1u) << file;
    }
}

TEST_F(DroppedFileTest, OtherFilesAreNotTaken) {
    EXPECT_FALSE(drop({kData + "/lot_test.frm"}));
    EXPECT_FALSE(drop({}));
    EXPECT_TRUE(boxes.asked.empty());
    EXPECT_EQ(beeps, 0);
}

} // namespace
