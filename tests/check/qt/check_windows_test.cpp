// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "check/qt/check_window.h"
#include "check/qt/profile_window.h"
#include "editing/editing.h"
#include "model/nodes.h"
#include "support/layout_generator.h"
#include "support/qt/main_window_fixture.h"
#include "trackmenu/qt/track_menu.h"
#include "view/recompute.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Drives the profile and check windows through the main window, as a user would: a command opens
// the window, then the layout, a limit or the selected row changes, and the test reads what the
// window shows. The layout state is shared with the main window, and the tests edit it directly
// through state(). Such edits need a recompute, a signal or a new run of the check before the
// windows are read. The window pointers are tested for null after the command that opens them.
class CheckWindows : public MainWindowFixture {
protected:
    AppState& state() { return window.state(); }
    // Looks a track type up by name and returns a pointer into the library's own table, or null
    // when no row has that name.
    TrackType* row(const char* name) {
        TrackLibrary& library = state().library;
        for (int row = 0; row < library.TrackTypeCount; ++row) {
            if (library.TrackTypes[row].name == name) {
                return &library.TrackTypes[row];
            }
        }
        return nullptr;
    }
    TrackType* straight() { return row("G1"); }
    // Reads through the profile window, so it may be called only once Command::Profile has opened
    // one.
    size_t profilePoints() { return window.profileWindow()->profile().points.size(); }
};

TEST_F(CheckWindows, TheProfileFollowsEditsUndoAndTheCurrentNode) {
    TrackNode* root = state().layout.LayerRoot[0];
    state().layout.CurNode = root;
    window.dispatchCommand(Command::Profile);
    ASSERT_NE(window.profileWindow(), nullptr);
    EXPECT_TRUE(window.profileWindow()->isVisible());
    // A root with nothing laid on it is a profile of a single point.
    EXPECT_EQ(profilePoints(), 1U);

    LayPiece(state(), straight(), state().layout.FlexLength);
    LayPiece(state(), straight(), state().layout.FlexLength);
    // LayPiece changes the layout without going through the main window. The menu's signal, sent
    // by hand, makes the window take up the edit: the root and two pieces give three points, and
    // one undo leaves two.
    emit window.trackMenu()->clicked();
    EXPECT_EQ(profilePoints(), 3U);
    window.dispatchCommand(Command::Undo);
    EXPECT_EQ(profilePoints(), 2U);

    // Along the line the start stays; a node elsewhere starts the profile again.
    window.chooseNode(root->next[0]->number);
    EXPECT_EQ(window.profileWindow()->profile().points.front().number, root->number);
    EXPECT_EQ(state().layout.CurNode, root->next[0]);
    // The root of another layer is not on the line shown, so the profile has to start from it.
    window.chooseNode(state().layout.LayerRoot[3]->number);
    EXPECT_EQ(window.profileWindow()->profile().points.front().number,
              state().layout.LayerRoot[3]->number);
}

TEST_F(CheckWindows, ALineOfTheCheckMakesItsNodeCurrent) {
    TrackNode* root = state().layout.LayerRoot[0];
    state().layout.CurNode = root;
    LayPiece(state(), straight(), state().layout.FlexLength);
    TrackNode* top = root->next[0];
    top->flags |= kFixedZ;
    // Fixed 10 mm up at the end of a single piece, the node makes a ramp above the limit the
    // window opens with and below the 50 % set further down.
    top->z = 10.0;
    RecomputeLayout(state());
    window.dispatchCommand(Command::CheckLayout);
    CheckWindow* check = window.checkWindow();
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->list()->count(), 1);
    EXPECT_TRUE(check->list()->item(0)->text().startsWith(QStringLiteral("Too steep: ")));
    EXPECT_TRUE(check->summary()->text().startsWith(QStringLiteral("1 problem found")));
    // Moved to the other end first, so that only the selected row can bring the current node back
    // to the root.
    state().layout.CurNode = top;
    check->list()->setCurrentRow(0);
    EXPECT_EQ(state().layout.CurNode, root);

    // The spin box is found by its object name, and findChild gives null for a name that no child
    // has; a rename in the window must be repeated here.
    check->findChild<QDoubleSpinBox*>(QStringLiteral("CheckMaxGrade"))->setValue(50.0);
    check->runCheck();
    EXPECT_EQ(check->list()->count(), 0);

    // Closed, the window gives its working memory back; opened again, it checks as before.
    check->close();
    window.dispatchCommand(Command::CheckLayout);
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(check->list()->count(), 0);
    // The empty list after reopening would also fit a check that finds nothing at all. Lowering
    // the limit until the ramp is listed again shows that the check still works after the close.
    check->findChild<QDoubleSpinBox*>(QStringLiteral("CheckMaxGrade"))->setValue(3.0);
    check->runCheck();
    EXPECT_EQ(check->list()->count(), 1);
}

TEST_F(CheckWindows, TheBoardMarginListsPiecesAlongTheFramesEdge) {
    // A straight along the lower edge of the default board: on it, yet no nearer than nothing.
    state().layout.CurNode = state().layout.LayerRoot[0];
    LayPiece(state(), straight(), state().layout.FlexLength);
    RenumberNodes(state());
    RecomputeLayout(state());
    window.dispatchCommand(Command::CheckLayout);
    CheckWindow* check = window.checkWindow();
    ASSERT_NE(check, nullptr);
    // The piece touches the edge, yet nothing is listed until a margin is set; with 10 mm its
    // distance of 0.0 falls short.
    EXPECT_EQ(check->list()->count(), 0);
    check->findChild<QDoubleSpinBox*>(QStringLiteral("CheckBoardMargin"))->setValue(10.0);
    check->runCheck();
    ASSERT_EQ(check->list()->count(), 1);
    EXPECT_EQ(
        check->list()->item(0)->text(),
        QStringLiteral("Near the edge: node 1 to node 2 passes 0.0 mm from the board's edge"));
    EXPECT_TRUE(check->summary()->text().contains(QStringLiteral(", 1 near the edge); ")))
        << check->summary()->text().toStdString();
    // Without a frame there is no board to measure against.
    state().frame.FrameCount = 0;
    check->runCheck();
    EXPECT_EQ(check->list()->count(), 0);
}

TEST_F(CheckWindows, TheListOfALargeCircleHoldsTheWorstAndSaysHowManyMore) {
    // 600 curves round one circle, 50 times over: every curve meets those of the other turns.
    TrackNode* end = state().layout.LayerRoot[0];
    // Each piece is appended to the end that the last one returned, so the 600 curves form one
    // continuous line.
    for (int k = 0; k < 600; ++k) {
        end = AppendPiece(state(), end, row("R1"));
    }
    RenumberNodes(state());
    RecomputeLayout(state());
    // Half the circle lies left of the default board; without a frame only the crossings count.
    state().frame.FrameCount = 0;
    window.dispatchCommand(Command::CheckLayout);
    CheckWindow* check = window.checkWindow();
    ASSERT_NE(check, nullptr);
    // Taken from the default limits, so the test follows a change of the bound. The findings fill
    // rows 0 to listed - 1, and the row at index listed tells how many were left out.
    const int listed = static_cast<int>(CheckLimits{}.maxFindings);
    ASSERT_EQ(check->list()->count(), listed + 1);
    const QString more = check->list()->item(listed)->text();
    EXPECT_TRUE(more.startsWith(QStringLiteral("and ")) &&
                more.endsWith(QStringLiteral(" more too low or close, not listed")))
        << more.toStdString();
    EXPECT_TRUE(
        check->summary()->text().contains(QStringLiteral(" too low or close, 0 gaps); 1 join")))
        << check->summary()->text().toStdString();
    // The line of the others leads to no node.
    check->list()->setCurrentRow(0);
    // Row 0 has just set the current node; selecting the closing row must leave it as it is.
    TrackNode* chosen = state().layout.CurNode;
    check->list()->setCurrentRow(listed);
    EXPECT_EQ(state().layout.CurNode, chosen);
}

} // namespace
