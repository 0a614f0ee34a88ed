// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "dialogs/board_box.h"
#include "support/fake_platform.h"
#include "view/baseboard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Fills in and clicks a BoardBox through its control ids, without running it modally, and checks
// its result, the application state and the file dialogs the fake platform recorded. SetUp gives
// the state a rectangular board with a file path. The dialog takes its starting values from the
// state, so tests that look at a later opening build a new box in its own block.
class BoardBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.frame = FrameOfBaseboard({RectangleShape(0, 0, 2000, 1200)});
        // Set after the assignment above, which replaces the whole frame and would wipe the path.
        state.frame.FramePath = "/frames/default.frm";
    }
    static void press(BoardBox& box, int id) {
        qobject_cast<QAbstractButton*>(box.control(id))->click();
    }
    static QLineEdit* field(BoardBox& box, int id) {
        return qobject_cast<QLineEdit*>(box.control(id));
    }

    FakePlatform platform;
    AppState state{platform};
};

TEST_F(BoardBoxTest, CornersAreTypedInTheDisplayUnitAndAFailedSaveKeepsTheDialogOpen) {
    // Set before the box is built, since its fields are filled in the display unit: 2000 / 25.4
    // gives 78.74.
    state.units.InchUnits = true;
    BoardBox box(state, nullptr);
    EXPECT_EQ(field(box, BoardBox::kFirstCorner + 2)->text(), "78.74");
    // This field is valid and comes to 100 inches, but the unfinished sum in the other one holds
    // back the whole OK.
    field(box, BoardBox::kFirstCorner + 2)->setText("2*50");
    field(box, BoardBox::kFirstCorner + 5)->setText("1+");
    press(box, kIdOk);
    // The broken field is marked and nothing is asked or changed.
    EXPECT_EQ(qobject_cast<QLabel*>(box.control(BoardBox::kFirstResult + 5))->text(), "Error");
    EXPECT_EQ(platform.fileDialogs.size(), 0u);
    // The board now differs from the stored one (48 inches is 1219.2, not 1200), so OK has to ask
    // where to save it.
    field(box, BoardBox::kFirstCorner + 5)->setText("48");
    // No file chosen: the board is not put in place, and the dialog stays.
    press(box, kIdOk);
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.fileDialogs[0].title, "Save Frame");
    EXPECT_EQ(box.result(), 0);
    // Comparing the text of both frames covers all that a frame file would hold, not just the
    // corners.
    EXPECT_EQ(FrameFileText(state.frame),
              FrameFileText(FrameOfBaseboard({RectangleShape(0, 0, 2000, 1200)})));
    EXPECT_FALSE(state.history.canUndo());
}

TEST_F(BoardBoxTest, OkWithoutAChangeLeavesNoStep) {
    BoardBox box(state, nullptr);
    press(box, kIdOk);
    // An unchanged board is accepted straight away, with no file dialog, undo step or modified
    // mark.
    EXPECT_EQ(box.result(), 1);
    EXPECT_EQ(platform.fileDialogs.size(), 0u);
    EXPECT_FALSE(state.history.canUndo());
    EXPECT_FALSE(state.layout.Modified);
}

TEST_F(BoardBoxTest, UseForNewLayoutsNamesTheBoardsFileAndClearingItForgetsOnlyThatBoard) {
    const auto tick = [](BoardBox& box) {
        return qobject_cast<QAbstractButton*>(box.control(BoardBox::kUseForNew));
    };
    {
        BoardBox box(state, nullptr);
        EXPECT_FALSE(tick(box)->isChecked());
        tick(box)->click();
        press(box, kIdOk);
    }
    EXPECT_EQ(state.dialogs.NewLayoutFrame, "/frames/default.frm");
    {
        // Cancel keeps what was chosen.
        BoardBox box(state, nullptr);
        EXPECT_TRUE(tick(box)->isChecked());
        tick(box)->click();
        press(box, kIdCancel);
    }
    EXPECT_EQ(state.dialogs.NewLayoutFrame, "/frames/default.frm");
    {
        BoardBox box(state, nullptr);
        tick(box)->click();
        press(box, kIdOk);
    }
    // Clearing the tick empties the setting here because it names this very board's file.
    EXPECT_EQ(state.dialogs.NewLayoutFrame, "");
    // Another board chosen for new layouts stays chosen when this one is left unticked.
    state.dialogs.NewLayoutFrame = "/frames/corner.frm";
    {
        BoardBox box(state, nullptr);
        // The setting names another file, so the tick starts clear, and OK must not take that for
        // a wish to forget it.
        EXPECT_FALSE(tick(box)->isChecked());
        press(box, kIdOk);
    }
    EXPECT_EQ(state.dialogs.NewLayoutFrame, "/frames/corner.frm");
}

} // namespace
