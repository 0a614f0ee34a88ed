// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/program_controls.h"
#include "controls/system_colours.h"
#include "controls/tool_bar.h"
#include "platform/command.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using E = ToolBarEvent;

// Sends synthetic mouse events to a toolbar in a shown window and checks what it reports, where
// its buttons lie and which pixels it paints. SetUp routes both of the bar's signals into one
// vector, so a test can compare the order of notifications and commands as well as their contents.
// The helpers turn a command id into a button index, then into a rectangle, and from that into a
// click or a picture. The vector keeps growing during a test, so a second gesture needs a clear
// first or a look at its last entry only.
class ToolBarStory : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        // The bar takes its width from this window, and the geometry test counts on the 1100.
        window->resize(1100, 200);
        toolbar = ToolBarCreate(window.get(), ToolbarControlId, ToolbarGlyphCount,
                                ToolbarGlyphResource, ProgramToolbarButtons);
        // Notify entries hold the notification code in their last member, while Command entries
        // hold the button state there.
        QObject::connect(toolbar, &ToolBarControl::notification, [this](int command, int code) {
            events.push_back({E::Notify, command, code});
        });
        QObject::connect(toolbar, &ToolBarControl::commandTriggered,
                         [this](int command, int state) {
                             events.push_back({E::Command, command, state});
                         });
        window->show();
        // A fatal failure here makes GoogleTest skip the test body, so no mouse event goes to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QPoint centre(int command) const {
        return toolbar->buttonGeometry(toolbar->commandToIndex(command)).center();
    }
    void click(int command) {
        QTest::mouseClick(toolbar, Qt::LeftButton, Qt::NoModifier, centre(command));
    }
    // Only the button's own rectangle is grabbed, so pixel (0, 0) of the picture is the button's
    // top left corner and not the bar's.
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
    // Only the parent is resized. The bar has to follow by itself, with its height still 27 and
    // its first button where it was.
    window->resize(700, 200);
    EXPECT_EQ(toolbar->geometry(), QRect(0, 0, 700, 27));
    EXPECT_EQ(toolbar->buttonGeometry(0), QRect(9, 2, 24, 22));
}

TEST_F(ToolBarStory, PressAndReleaseNotifiesAndSendsTheCommand) {
    // Taken before the press, as the reference for both the changed look while held and the return
    // to the raised look afterwards.
    const QImage raised = buttonPicture(CommandId(Command::Open));
    QTest::mousePress(toolbar, Qt::LeftButton, Qt::NoModifier, centre(CommandId(Command::Open)));
    // The press alone gives one notification with code 513; the command has to wait for the
    // release.
    EXPECT_EQ(events, (std::vector<E>{{E::Notify, CommandId(Command::Open), 513}}));
    EXPECT_NE(buttonPicture(CommandId(Command::Open)), raised);
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier, centre(CommandId(Command::Open)));
    // On release the notification with code 515 comes before the command, and the vector
    // comparison fails if the two are swapped.
    EXPECT_EQ(events, (std::vector<E>{{E::Notify, CommandId(Command::Open), 513},
                                      {E::Notify, CommandId(Command::Open), 515},
                                      {E::Command, CommandId(Command::Open), 0x04}}));
    EXPECT_EQ(buttonPicture(CommandId(Command::Open)), raised);
}

TEST_F(ToolBarStory, DragOffThenReleaseSendsNoCommandDragBackDoes) {
    // A button at y 2 with a height of 22 has its centre at y 12, so 20 further down is y 32,
    // below the bar's 27 rows.
    const QPoint off = centre(CommandId(Command::Open)) + QPoint(0, 20);
    QTest::mousePress(toolbar, Qt::LeftButton, Qt::NoModifier, centre(CommandId(Command::Open)));
    QTest::mouseMove(toolbar, off);
    // The button comes up while the mouse is still held, as soon as the pointer has left it.
    EXPECT_EQ(toolbar->isButtonPressed(CommandId(Command::Open)), 0);
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier, off);
    // The release is still reported for the button that was pressed, although the pointer is no
    // longer on it.
    EXPECT_EQ(events, (std::vector<E>{{E::Notify, CommandId(Command::Open), 513},
                                      {E::Notify, CommandId(Command::Open), 515}}));

    // Without this the size check at the end would also count the two entries of the first
    // gesture.
    events.clear();
    QTest::mousePress(toolbar, Qt::LeftButton, Qt::NoModifier, centre(CommandId(Command::Open)));
    // Save lies under the pointer for a moment but must not take over the press. The final count
    // of three shows that the moves add no entries.
    QTest::mouseMove(toolbar, centre(CommandId(Command::Save)));
    QTest::mouseMove(toolbar, centre(CommandId(Command::Open)));
    // The return value is the Pressed flag itself or 0, not a plain true or false.
    EXPECT_EQ(toolbar->isButtonPressed(CommandId(Command::Open)), ToolBarButton::Pressed);
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier, centre(CommandId(Command::Open)));
    EXPECT_EQ(events.back(), (E{E::Command, CommandId(Command::Open), 0x04}));
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ToolBarStory, RightClickOnLayerButtons) {
    QTest::mouseClick(toolbar, Qt::RightButton, Qt::NoModifier,
                      centre(CommandId(Command::LayerButton1)));
    QTest::mouseClick(toolbar, Qt::RightButton, Qt::NoModifier,
                      centre(CommandId(Command::LayerButton2)));
    QTest::mouseClick(toolbar, Qt::RightButton, Qt::NoModifier, centre(CommandId(Command::Open)));
    // Right clicks on the two layer buttons give a command without the notifications a left click
    // brings, and the right click on Open leaves no entry.
    EXPECT_EQ(events, (std::vector<E>{{E::Command, CommandId(Command::LayerButton1), 0xA5},
                                      {E::Command, CommandId(Command::LayerButton2), 0x85}}));
}

TEST_F(ToolBarStory, CheckGroupsAndLayerToggles) {
    click(CommandId(Command::ChangeMode));
    EXPECT_EQ(events.size(), 2u); // already checked: notifications only
    // InsertMode reports 0x05 and ChangeMode drops from checked to 0x04, so the two states differ
    // in bit 0x01.
    click(CommandId(Command::InsertMode));
    EXPECT_EQ(events.back(), (E{E::Command, CommandId(Command::InsertMode), 0x05}));
    EXPECT_EQ(toolbar->buttonState(CommandId(Command::ChangeMode)), 0x04);
    // This click ends with bit 0x01 clear and still sends a command, unlike the click on the
    // already checked ChangeMode.
    click(CommandId(Command::LayerButton3));
    EXPECT_EQ(events.back(), (E{E::Command, CommandId(Command::LayerButton3), 0x04}));
}

TEST_F(ToolBarStory, DisabledButtonNotifiesButStaysUpAndSendsNothing) {
    toolbar->enableButton(CommandId(Command::Save), false);
    // Taken after disabling, so that a different look for disabled buttons does not count as a
    // reaction to the press.
    const QImage before = buttonPicture(CommandId(Command::Save));
    QTest::mousePress(toolbar, Qt::LeftButton, Qt::NoModifier, centre(CommandId(Command::Save)));
    EXPECT_EQ(buttonPicture(CommandId(Command::Save)), before);
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier, centre(CommandId(Command::Save)));
    EXPECT_EQ(events, (std::vector<E>{{E::Notify, CommandId(Command::Save), 513},
                                      {E::Notify, CommandId(Command::Save), 515}}));
}

TEST_F(ToolBarStory, DoubleClickActsAsOneClick) {
    // The second press of a double click arrives as the double-click event.
    click(CommandId(Command::ShowGrid));
    QTest::mouseDClick(toolbar, Qt::LeftButton, Qt::NoModifier,
                       centre(CommandId(Command::ShowGrid)));
    QTest::mouseRelease(toolbar, Qt::LeftButton, Qt::NoModifier,
                        centre(CommandId(Command::ShowGrid)));
    // These entries all come from the first click. A second full click would make six, so the
    // double-click event and its release add nothing.
    EXPECT_EQ(events, (std::vector<E>{{E::Notify, CommandId(Command::ShowGrid), 513},
                                      {E::Notify, CommandId(Command::ShowGrid), 515},
                                      {E::Command, CommandId(Command::ShowGrid), 0x04}}));
}

TEST_F(ToolBarStory, EdgeRowsHitNothing) {
    // One pixel of border lies between the widget and its client area.
    const int x = centre(CommandId(Command::Open)).x();
    // Client rows 1 and 24 are rows 2 and 25 of the widget, and both miss. Client row 2, clicked
    // below as widget row 3, hits and gives the usual three entries.
    for (const int clientY : {1, 24}) {
        QTest::mouseClick(toolbar, Qt::LeftButton, Qt::NoModifier, QPoint(x, clientY + 1));
    }
    EXPECT_TRUE(events.empty());
    QTest::mouseClick(toolbar, Qt::LeftButton, Qt::NoModifier, QPoint(x, 2 + 1));
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ToolBarStory, HidingRepaintsTheRowShifted) {
    const QImage save = buttonPicture(CommandId(Command::Save));
    toolbar->hideButton(CommandId(Command::Open), true);
    // With Open hidden, the rectangle of index 0 must show exactly what Save looked like at its
    // old place.
    EXPECT_EQ(toolbar->grab(toolbar->buttonGeometry(0)).toImage(), save);
}

TEST_F(ToolBarStory, NewSystemColoursReachFramesAndGlyphs) {
    QPalette palette = toolbar->palette();
    // The three roles get clearly different colours, so each pixel checked below can come from one
    // role only.
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Shadow, QColor(200, 0, 0));
    palette.setColor(QPalette::ButtonText, QColor(0, 250, 0));
    toolbar->setPalette(palette);
    const QImage picture = buttonPicture(CommandId(Command::Save));
    EXPECT_EQ(picture.pixelColor(1, 0), QColor(200, 0, 0));  // frame
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(10, 20, 30)); // face around the glyph
    EXPECT_EQ(picture.pixelColor(3, 3), QColor(0, 250, 0));  // the glyph's black outline
}
