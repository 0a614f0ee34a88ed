// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "trackmenu/qt/track_menu.h"
#include "view/recompute.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Inside the highlight around a marker, outside the marker's own square and its lines.
constexpr int kCornerOffset = 5;

// Exercises the Qt pane of the track menu by sending a shown widget mouse, tooltip and scroll bar
// events. Painting fills the marker table in state.trackMenu, and the tests take their click
// positions from that table, so a paint has to come before any use of it. SetUp therefore fills
// the library, starts a layout, shows the pane and paints once. Results are read back from the
// layout, the fake platform and the pixels of the grabbed viewport.
class TrackMenuPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        rows = FillGeneratorLibrary(state.library);
        NewLayout(state);
        pane.resize(260, 120);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
        paint();
    }

    // Pending events are handled before returning, so that the marker table is current when the
    // next check reads it.
    void paint() {
        pane.repaintMenu();
        QCoreApplication::processEvents();
    }

    // Holds for the latest paint; i must be below MenuHitCount, as nothing checks it here.
    QPoint marker(int i) const {
        return {state.trackMenu.MenuHits[i].x, state.trackMenu.MenuHits[i].y};
    }

    // The order matters: state refers to platform and pane to state, so they must be built in this
    // order and destroyed in reverse.
    FakePlatform platform;
    AppState state{platform};
    GeneratorRows rows;
    TrackMenu pane{state};
};

TEST_F(TrackMenuPaneTest, ClickOnAMarkerLaysItsVariantAtTheCurrentNode) {
    ASSERT_GE(state.trackMenu.MenuHitCount, 3);
    EXPECT_EQ(state.trackMenu.MenuHits[0].row, rows.straight);
    EXPECT_EQ(state.trackMenu.MenuHits[2].row, rows.curve + 1);
    // Kept before the click, because laying a track moves CurNode on to the root's first end.
    TrackNode* root = state.layout.CurNode;
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, marker(2) + QPoint(5, -5));
    EXPECT_EQ(root->type, rows.curve + 1);
    EXPECT_EQ(platform.drawnFrom, std::vector<TrackNode*>{root});
    EXPECT_EQ(state.layout.CurNode, root->next[0]);
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, QPoint(250, 110));
    EXPECT_EQ(platform.beeps, 1);
}

TEST_F(TrackMenuPaneTest, TheMarkerAClickWouldTakeIsHighlightedAndNamed) {
    const auto highlighted = [this](QPoint at) {
        const QImage image = pane.viewport()->grab().toImage();
        const QPoint corner = at + QPoint(kCornerOffset, kCornerOffset);
        return image.pixelColor(corner) != QColor(Qt::white);
    };
    const QPoint turnout = marker(3);
    ASSERT_EQ(state.trackMenu.MenuHits[3].row, rows.turnout);
    EXPECT_FALSE(highlighted(turnout));
    QTest::mouseMove(pane.viewport(), turnout + QPoint(3, 2));
    paint();
    EXPECT_TRUE(highlighted(turnout));
    EXPECT_FALSE(highlighted(marker(4)));

    // Sent directly, since a simulated mouse move would have to wait out the hover delay.
    // sendEvent returns after delivery, so the text can be read at once.
    QHelpEvent help(QEvent::ToolTip, turnout, pane.viewport()->mapToGlobal(turnout));
    QCoreApplication::sendEvent(pane.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("WL, entered at the points"));

    QTest::mouseMove(pane.viewport(), QPoint(250, 110));
    paint();
    EXPECT_FALSE(highlighted(turnout));
}

TEST_F(TrackMenuPaneTest, ScrollBarMovesTheListAndItsMarkers) {
    QScrollBar* bar = pane.verticalScrollBar();
    const int height = state.trackMenu.MenuHeight;
    EXPECT_GT(height, 300);
    EXPECT_EQ(bar->maximum(), height);
    const TrackType* first = state.trackMenu.MenuHits[0].row;
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(state.trackMenu.MenuScrollPos, height / 4);
    EXPECT_EQ(bar->value(), height / 4);
    paint();
    EXPECT_NE(state.trackMenu.MenuHits[0].row, first);
    // Press, move and release imitate dragging the thumb to the end of its range.
    bar->setSliderDown(true);
    bar->setSliderPosition(height);
    bar->setSliderDown(false);
    EXPECT_EQ(state.trackMenu.MenuScrollPos, height);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(state.trackMenu.MenuScrollPos, height);
    EXPECT_EQ(bar->value(), height);
}

TEST_F(TrackMenuPaneTest, PaintRecordsTheFlexibleTrack) {
    EXPECT_EQ(state.trackMenu.FlexType, rows.flex);
}

} // namespace
