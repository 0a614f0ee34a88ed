// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/program_controls.h"
#include "controls/system_colours.h"
#include "controls/tool_bar.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using E = ToolBarEvent;

// Plays mouse input on a bar wide enough for its buttons and checks the signals, states and
// pictures that result. Notifications and commands go into the one events list in the order they
// arrive, so a test can check their sequence as well as their content. Mouse positions come from
// the button rectangles, looked up by command. Pictures are grabbed from the same rectangles, and
// tests compare them before and after an action rather than with stored images.
class ToolBarStory : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(1100, 200);
        toolbar = ToolBarCreate(window.get(), ToolbarControlId, ToolbarGlyphCount,
                                ToolbarGlyphResource, ProgramToolbarButtons);
        QObject::connect(toolbar, &ToolBarControl::notification, [this](int command, int code) {
            events.push_back({E::Notify, command, code});
        });
        QObject::connect(toolbar, &ToolBarControl::commandTriggered,
                         [this](int command, int state) {
                             events.push_back({E::Command, command, state});
                         });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // In the tool bar's own coordinates, as QTest expects. It is looked up on each call, so it
    // follows buttons that have moved.
    QPoint centre(int command) const {
        return toolbar->buttonGeometry(toolbar->commandToIndex(command)).center();
    }
    void click(int command) {
        QTest::mouseClick(toolbar, Qt::LeftButton, Qt::NoModifier, centre(command));
    }
    QImage buttonPicture(int command) const {
        return toolbar->grab(toolbar->buttonGeometry(toolbar->commandToIndex(command))).toImage();
    }

    std::unique_ptr<QWidget> window;
    ToolBarControl* toolbar = nullptr;
    std::vector<ToolBarEvent> events;
};

} // namespace

TEST_F(ToolBarStory, SpansTheParentsTopAndFollowsItsWidth) {
    EXPECT_EQ(toolbar->geometry(), QRect(0, 0, 1100, 27));
    window->resize(700, 200);
    // No event loop runs between the resize and this check, so the bar has to follow its parent
    // within the resize itself.
    EXPECT_EQ(toolbar->geometry(), QRect(0, 0, 700, 27));
    EXPECT_EQ(toolbar->buttonGeometry(0), QRect(9, 2, 24, 22));
}

TEST_F(ToolBarStory, PressAndReleaseNotifiesAndSendsTheCommand) {
    const QImage raised = buttonPicture(3021);
    QTest::mousePress(toolbar, Qt::LeftButton, Qt::NoModifier, centre(3021));
    // The press notifies at once, while the command waits for the release.
    EXPECT_EQ(events, (std::vector<E>{{E::Notify, 3021, 513}}));
    EXPECT_NE(buttonPicture(3021), raised);
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier, centre(3021));
    EXPECT_EQ(
        events,
        (std::vector<E>{{E::Notify, 3021, 513}, {E::Notify, 3021, 515}, {E::Command, 3021, 0x04}}));
    // The button must pop up again by the time the release has been handled, or its picture would
    // still differ from the raised one.
    EXPECT_EQ(buttonPicture(3021), raised);
}

TEST_F(ToolBarStory, DragOffThenReleaseSendsNoCommandDragBackDoes) {
    // The centre of a 22 pixel high button is about row 12, so 20 further down is about row 32,
    // below the bar's 27 rows.
    const QPoint off = centre(3021) + QPoint(0, 20);
    QTest::mousePress(toolbar, Qt::LeftButton, Qt::NoModifier, centre(3021));
    QTest::mouseMove(toolbar, off);
    // The button pops up while the pointer is away, although the mouse button is still held.
    EXPECT_EQ(toolbar->isButtonPressed(3021), 0);
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier, off);
    // The release is still notified for the button that was pressed, even though it happens
    // outside; only the command is dropped.
    EXPECT_EQ(events, (std::vector<E>{{E::Notify, 3021, 513}, {E::Notify, 3021, 515}}));

    events.clear();
    QTest::mousePress(toolbar, Qt::LeftButton, Qt::NoModifier, centre(3021));
    // Passing over another button must not hand the press to it. The count of three below proves
    // this, as 3026 adds no entry of its own.
    QTest::mouseMove(toolbar, centre(3026));
    QTest::mouseMove(toolbar, centre(3021));
    EXPECT_EQ(toolbar->isButtonPressed(3021), ToolBarButton::Pressed);
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier, centre(3021));
    EXPECT_EQ(events.back(), (E{E::Command, 3021, 0x04}));
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ToolBarStory, RightClickOnLayerButtons) {
    QTest::mouseClick(toolbar, Qt::RightButton, Qt::NoModifier, centre(3001));
    QTest::mouseClick(toolbar, Qt::RightButton, Qt::NoModifier, centre(3002));
    QTest::mouseClick(toolbar, Qt::RightButton, Qt::NoModifier, centre(3021));
    // The right button sends the command without any notification, and 3021 does not react to it
    // at all. The two layer buttons report different states, so the values are checked one by one.
    EXPECT_EQ(events, (std::vector<E>{{E::Command, 3001, 0xA5}, {E::Command, 3002, 0x85}}));
}

TEST_F(ToolBarStory, CheckGroupsAndLayerToggles) {
    click(3000);
    EXPECT_EQ(events.size(), 2u); // already checked: notifications only
    click(3019);
    EXPECT_EQ(events.back(), (E{E::Command, 3019, 0x05}));
    // Checking 3019 has released 3000, which was checked before: the two exclude each other. No
    // command is sent for the released one, since the last event is that of 3019.
    EXPECT_EQ(toolbar->buttonState(3000), 0x04);
    click(3003);
    EXPECT_EQ(events.back(), (E{E::Command, 3003, 0x04}));
}

TEST_F(ToolBarStory, DisabledButtonNotifiesButStaysUpAndSendsNothing) {
    toolbar->enableButton(3026, false);
    // Taken after disabling, so that the greyed look itself does not count as a difference.
    const QImage before = buttonPicture(3026);
    QTest::mousePress(toolbar, Qt::LeftButton, Qt::NoModifier, centre(3026));
    EXPECT_EQ(buttonPicture(3026), before);
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier, centre(3026));
    EXPECT_EQ(events, (std::vector<E>{{E::Notify, 3026, 513}, {E::Notify, 3026, 515}}));
}

TEST_F(ToolBarStory, DoubleClickActsAsOneClick) {
    // The second press of a double click arrives as the double-click event.
    click(3018);
    QTest::mouseDClick(toolbar, Qt::LeftButton, Qt::NoModifier, centre(3018));
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier, centre(3018));
    // All three entries belong to the first click. The double-click event and the release after it
    // add neither a notification nor a second command.
    EXPECT_EQ(
        events,
        (std::vector<E>{{E::Notify, 3018, 513}, {E::Notify, 3018, 515}, {E::Command, 3018, 0x04}}));
}

TEST_F(ToolBarStory, EdgeRowsHitNothing) {
    // One pixel of border lies between the widget and its client area.
    const int x = centre(3021).x();
    // Client rows 1 and 24 are widget rows 2 and 25. Row 2 is the top row of the button rectangle,
    // so the area that reacts is smaller than the one buttonGeometry gives.
    for (const int clientY : {1, 24}) {
        QTest::mouseClick(toolbar, Qt::LeftButton, Qt::NoModifier, QPoint(x, clientY + 1));
    }
    EXPECT_TRUE(events.empty());
    QTest::mouseClick(toolbar, Qt::LeftButton, Qt::NoModifier, QPoint(x, 2 + 1));
    // Client row 2 is the first that reacts, with the usual two notifications and one command.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ToolBarStory, HidingRepaintsTheRowShifted) {
    // Grabbed before the row moves; afterwards the same picture has to appear in the rectangle of
    // index 0.
    const QImage save = buttonPicture(3026);
    toolbar->hideButton(3021, true);
    EXPECT_EQ(toolbar->grab(toolbar->buttonGeometry(0)).toImage(), save);
}

TEST_F(ToolBarStory, NewSystemColoursReachFramesAndGlyphs) {
    QPalette palette = toolbar->palette();
    // The three colours differ clearly, so each pixel below shows which palette role it was
    // painted from.
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Shadow, QColor(200, 0, 0));
    palette.setColor(QPalette::ButtonText, QColor(0, 250, 0));
    toolbar->setPalette(palette);
    const QImage picture = buttonPicture(3026);
    // Pixel (0, 0) would not do here, because the corners of the frame are left open.
    EXPECT_EQ(picture.pixelColor(1, 0), QColor(200, 0, 0));  // frame
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(10, 20, 30)); // face around the glyph
    // The glyph cell of a raised button starts at (3, 3), so this is the glyph's own first pixel.
    EXPECT_EQ(picture.pixelColor(3, 3), QColor(0, 250, 0));  // the glyph's black outline
}
