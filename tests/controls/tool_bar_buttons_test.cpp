// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/program_controls.h"
#include "controls/tool_bar_buttons.h"
#include "platform/command.h"

#include <gtest/gtest.h>

namespace {

// Drives the tool bar's button row without a window: tests feed client coordinates or numbered
// requests into a ToolBarButtons and compare the events, states and positions it gives back. Most
// start from the program's own row, built here afresh so that no state leaks between tests. A left
// click is a leftDown followed by a leftUp, with mouseMove between them for drags, and the row
// remembers the held button from one call to the next. Expected states are bit sums: 0x01 checked,
// 0x02 pressed, 0x04 enabled, 0x08 hidden, 0x10 indeterminate and 0x20 marked.
ToolBarButtons programButtons() {
    ToolBarButtons buttons;
    buttons.addBitmap(ToolbarGlyphCount, ToolbarGlyphResource);
    buttons.addButtons(ProgramToolbarButtons);
    return buttons;
}

// Client x of the middle of the program's button with that index.
int middleOf(const ToolBarButtons& buttons, int index) {
    // A button is 24 pixels wide, so 12 is half of it. For a separator, 8 wide, this point would
    // fall beyond it.
    return buttons.buttonLeft(index) + 12;
}

// Plays a full left click on the button with the given index and returns the events of the press
// followed by those of the release. It works on the caller's row by reference, so checks and
// toggles carry over to the next click.
struct Click {
    ToolBarButtons& buttons;
    std::vector<ToolBarEvent> operator()(int index) {
        const int x = middleOf(buttons, index);
        std::vector<ToolBarEvent> events = buttons.leftDown(x, 12);
        const std::vector<ToolBarEvent> up = buttons.leftUp(x, 12);
        events.insert(events.end(), up.begin(), up.end());
        return events;
    }
};

using E = ToolBarEvent;

} // namespace

// Buttons are 24 pixels wide but start 23 apart, so neighbours share a border column: button 0
// covers 8 to 31 and button 1 starts at 31. Separators take 8. Before button 44 there are 36
// buttons and 8 separators, which puts it at 8 + 828 + 64 = 900.
TEST(ToolBarButtons, ProgramRowLaysOutFromEightWithSharedBorders) {
    const ToolBarButtons buttons = programButtons();
    ASSERT_EQ(buttons.buttonCount(), 45);
    EXPECT_EQ(buttons.buttonLeft(0), 8);
    EXPECT_EQ(buttons.buttonLeft(1), 31);
    EXPECT_EQ(buttons.buttonLeft(2), 54); // separator, 8 wide
    EXPECT_EQ(buttons.buttonLeft(3), 62);
    EXPECT_EQ(buttons.buttonLeft(44), 8 + 36 * 23 + 8 * 8);
    EXPECT_EQ(buttons.buttonRect(3), (ToolBarRect{62, 2, 86, 24}));
    EXPECT_EQ(buttons.buttonRect(2), (ToolBarRect{54, 2, 62, 24}));
    EXPECT_EQ(buttons.button(32)->state, 0x25);
    EXPECT_EQ(buttons.button(39)->command, CommandId(Command::LayerButton8));
}

// A button answers to 23 columns from its left edge, so a shared border column such as 31 goes to
// the button on its right. The last button follows the same rule: 22 pixels in hits it and 23
// misses, although its rectangle is 24 wide. Separators never hit, and the rows are 2 to 23.
TEST(ToolBarButtons, HitTest) {
    const ToolBarButtons buttons = programButtons();
    const struct {
        int x;
        int y;
        int index;
    } cases[] = {
        {7, 12, -1},
        {8, 12, 0},
        {30, 12, 0},
        {31, 12, 1},
        {53, 12, 1},
        {54, 12, -1},
        {61, 12, -1},
        {62, 12, 3},
        {8, 1, -1},
        {8, 2, 0},
        {8, 23, 0},
        {8, 24, -1},
        {20, -5, -1},
        {1200, 12, -1},
        {buttons.buttonLeft(44) + 22, 12, 44},
        {buttons.buttonLeft(44) + 23, 12, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buttons.hitTest(c.x, c.y), c.index) << c.x << "," << c.y;
    }
}

// Hiding takes away a button's 23 pixels but not its index. Delete is button 3 at x = 62; once it
// is hidden, button 4 is found at 62 under its old number, so stored indices stay valid.
TEST(ToolBarButtons, HidingAButtonShiftsTheRestLeft) {
    ToolBarButtons buttons = programButtons();
    const int before = buttons.buttonLeft(5);
    EXPECT_EQ(buttons.hideButton(CommandId(Command::Delete), true), 1);
    EXPECT_EQ(buttons.buttonLeft(5), before - 23);
    EXPECT_EQ(buttons.hitTest(62, 12), 4);
    EXPECT_EQ(buttons.isButtonHidden(CommandId(Command::Delete)), ToolBarButton::Hidden);
}

// The press gives a notification with 513 and the release one with 515, then the command. The
// command carries the state after the release, 0x04, so the pressed bit is already gone when the
// receiver sees it.
TEST(ToolBarButtons, PressAndReleaseOnAButtonSendsTheCommand) {
    ToolBarButtons buttons = programButtons();
    const int x = middleOf(buttons, 0);
    EXPECT_EQ(buttons.leftDown(x, 12),
              (std::vector<E>{{E::Notify, CommandId(Command::Open), 513}}));
    EXPECT_EQ(buttons.isButtonPressed(CommandId(Command::Open)), ToolBarButton::Pressed);
    EXPECT_EQ(buttons.leftUp(x, 12),
              (std::vector<E>{{E::Notify, CommandId(Command::Open), 515},
                              {E::Command, CommandId(Command::Open), 0x04}}));
    EXPECT_EQ(buttons.isButtonPressed(CommandId(Command::Open)), 0);
    EXPECT_EQ(buttons.captured(), -1);
}

// mouseMove returns whether the held button's look changed: true on leaving it, false when moving
// on to the neighbour, true on coming back. A release over another button notifies for the held
// one and sends no command for either.
TEST(ToolBarButtons, DragOffAndBack) {
    ToolBarButtons buttons = programButtons();
    const int x = middleOf(buttons, 0);
    buttons.leftDown(x, 12);
    EXPECT_TRUE(buttons.mouseMove(x, 30));
    EXPECT_EQ(buttons.isButtonPressed(CommandId(Command::Open)), 0);
    EXPECT_FALSE(buttons.mouseMove(x + 23, 12));
    EXPECT_EQ(buttons.leftUp(x + 23, 12),
              (std::vector<E>{{E::Notify, CommandId(Command::Open), 515}}));

    buttons.leftDown(x, 12);
    buttons.mouseMove(x, 30);
    EXPECT_TRUE(buttons.mouseMove(x, 12));
    EXPECT_EQ(buttons.isButtonPressed(CommandId(Command::Open)), ToolBarButton::Pressed);
    EXPECT_EQ(buttons.leftUp(x, 12).back(), (E{E::Command, CommandId(Command::Open), 0x04}));
}

// A click on a group's checked button changes nothing and sends no command, only the two
// notifications. Clicking the other member checks it, 0x05, and leaves the first at 0x04.
TEST(ToolBarButtons, CheckGroupsAndToggles) {
    ToolBarButtons buttons = programButtons();
    Click click{buttons};
    const int change = buttons.commandToIndex(CommandId(Command::ChangeMode));
    const int insert = buttons.commandToIndex(CommandId(Command::InsertMode));
    EXPECT_EQ(click(change), (std::vector<E>{{E::Notify, CommandId(Command::ChangeMode), 513},
                                             {E::Notify, CommandId(Command::ChangeMode), 515}}));
    EXPECT_EQ(click(insert).back(), (E{E::Command, CommandId(Command::InsertMode), 0x05}));
    EXPECT_EQ(buttons.buttonState(CommandId(Command::ChangeMode)), 0x04);
    EXPECT_EQ(click(change).back(), (E{E::Command, CommandId(Command::ChangeMode), 0x05}));
    EXPECT_EQ(buttons.buttonState(CommandId(Command::InsertMode)), 0x04);

    // A button outside a group toggles with each click. This one starts as 0x25, goes to 0x24 and
    // returns to 0x25, its mark bit 0x20 untouched.
    EXPECT_EQ(click(buttons.commandToIndex(CommandId(Command::LayerButton1))).back(),
              (E{E::Command, CommandId(Command::LayerButton1), 0x24}));
    EXPECT_EQ(click(buttons.commandToIndex(CommandId(Command::LayerButton1))).back(),
              (E{E::Command, CommandId(Command::LayerButton1), 0x25}));
    EXPECT_EQ(click(buttons.commandToIndex(CommandId(Command::ShowGrid))).back(),
              (E{E::Command, CommandId(Command::ShowGrid), 0x04}));
}

// A check request also clears the other member of the group, but unlike a click it can uncheck the
// checked one, after which the group has none. Nothing is checked in its place.
TEST(ToolBarButtons, CheckRequestClearsTheGroupsOtherButtonOnly) {
    ToolBarButtons buttons = programButtons();
    EXPECT_EQ(buttons.checkButton(CommandId(Command::ProjectedMode), true), 1);
    EXPECT_EQ(buttons.isButtonChecked(CommandId(Command::StationMode)), 0);
    EXPECT_EQ(buttons.isButtonChecked(CommandId(Command::ColorsOn)),
              ToolBarButton::Checked); // a neighbouring group
    EXPECT_EQ(buttons.checkButton(CommandId(Command::ProjectedMode), false), 1);
    EXPECT_EQ(buttons.isButtonChecked(CommandId(Command::StationMode)), 0);
    EXPECT_EQ(buttons.checkButton(CommandId(Command::LayerButton2), true),
              1); // layer buttons are no group
    EXPECT_EQ(buttons.isButtonChecked(CommandId(Command::LayerButton3)), ToolBarButton::Checked);
}

// The right button sends the command at once, on the press, with 0x80 added to the state: 0x25
// becomes 0xA5 and 0x05 becomes 0x85. It captures nothing, so no release is awaited.
TEST(ToolBarButtons, RightClickNotifiesOnlyFlaggedEnabledButtons) {
    ToolBarButtons buttons = programButtons();
    const int layer1 = middleOf(buttons, buttons.commandToIndex(CommandId(Command::LayerButton1)));
    const int layer2 = middleOf(buttons, buttons.commandToIndex(CommandId(Command::LayerButton2)));
    EXPECT_EQ(buttons.rightDown(layer1, 12),
              (std::vector<E>{{E::Command, CommandId(Command::LayerButton1), 0xA5}}));
    EXPECT_EQ(buttons.rightDown(layer2, 12),
              (std::vector<E>{{E::Command, CommandId(Command::LayerButton2), 0x85}}));
    EXPECT_TRUE(buttons.rightDown(middleOf(buttons, 0), 12).empty());
    buttons.enableButton(CommandId(Command::LayerButton2), false);
    EXPECT_TRUE(buttons.rightDown(layer2, 12).empty());
    EXPECT_EQ(buttons.captured(), -1);
}

// A disabled button still reports both halves of the click, so a listener of notifications must
// not take them for a command. As it is never shown pressed, dragging off it changes nothing and
// mouseMove returns false.
TEST(ToolBarButtons, DisabledButtonNotifiesButNeverPressesOrCommands) {
    ToolBarButtons buttons = programButtons();
    buttons.enableButton(CommandId(Command::Save), false);
    Click click{buttons};
    EXPECT_EQ(click(1), (std::vector<E>{{E::Notify, CommandId(Command::Save), 513},
                                        {E::Notify, CommandId(Command::Save), 515}}));
    buttons.leftDown(middleOf(buttons, 1), 12);
    EXPECT_EQ(buttons.isButtonPressed(CommandId(Command::Save)), 0);
    EXPECT_FALSE(buttons.mouseMove(0, 0));
}

// Disabling must drop the pressed bit along with the enabled one, or the button would stay drawn
// down. The state goes from 0x06 to 0, and the release then notifies without a command.
TEST(ToolBarButtons, ButtonDisabledWhileHeldIsNotLeftPressed) {
    ToolBarButtons buttons = programButtons();
    const int x = middleOf(buttons, 0);
    buttons.leftDown(x, 12);
    buttons.enableButton(CommandId(Command::Open), false);
    EXPECT_EQ(buttons.leftUp(x, 12), (std::vector<E>{{E::Notify, CommandId(Command::Open), 515}}));
    EXPECT_EQ(buttons.buttonState(CommandId(Command::Open)), 0);
}

// The held button is remembered by index, which has to follow deletions before it: with button 1
// held, deleting button 0 makes it 0. Deleting the held button itself ends the capture, and the
// later release gives no events.
TEST(ToolBarButtons, DeletingTheHeldButtonForgetsIt) {
    ToolBarButtons buttons = programButtons();
    buttons.leftDown(middleOf(buttons, 1), 12);
    EXPECT_EQ(buttons.deleteButton(0), 1);
    EXPECT_EQ(buttons.captured(), 0);
    EXPECT_EQ(buttons.deleteButton(0), 1);
    EXPECT_EQ(buttons.captured(), -1);
    EXPECT_TRUE(buttons.leftUp(8, 12).empty());
}

// The rows run in order on one row of buttons, so later answers rest on earlier requests; moving a
// row can change its answer. An unknown command answers 0 to a change and -1 to a question about
// its state.
TEST(ToolBarButtons, RequestsByNumber) {
    ToolBarButtons buttons = programButtons();
    const struct {
        int message;
        int argument;
        int value;
        int answer;
    } cases[] = {
        {TBM_ISCHECKED, CommandId(Command::ShowGrid), 0, 1},
        {TBM_CHECK, CommandId(Command::ShowGrid), 0, 1},
        {TBM_ISCHECKED, CommandId(Command::ShowGrid), 0, 0},
        {TBM_MARK, CommandId(Command::LayerButton2), 1, 1},
        {TBM_ISMARKED, CommandId(Command::LayerButton2), 0, 0x20},
        {TBM_GETSTATE, CommandId(Command::LayerButton2), 0, 0x25},
        {TBM_SETSTATE, CommandId(Command::LayerButton2), 0x10004, 1},
        {TBM_GETSTATE, CommandId(Command::LayerButton2), 0, 0x04},
        {TBM_ENABLE, 9999, 1, 0},
        {TBM_ISENABLED, 9999, 0, -1},
        {TBM_GETSTATE, 9999, 0, -1},
        {TBM_SETSTATE, 9999, 5, 0},
        {TBM_PRESS, CommandId(Command::Open), 1, 1},
        {TBM_ISPRESSED, CommandId(Command::Open), 0, 2},
        {TBM_INDETERMINATE, CommandId(Command::Open), 1, 1},
        {TBM_ISINDETERMINATE, CommandId(Command::Open), 0, 0x10},
        {TBM_HIDE, CommandId(Command::Open), 1, 1},
        {TBM_ISHIDDEN, CommandId(Command::Open), 0, 8},
        {TBM_COMMANDTOINDEX, CommandId(Command::Exit), 0, 44},
        {TBM_COMMANDTOINDEX, -1, 0, 2},
        {TBM_BUTTONCOUNT, 0, 0, 45},
        {TBM_DELETEBUTTON, 45, 0, 0},
        {TBM_DELETEBUTTON, 44, 0, 1},
        {TBM_BUTTONCOUNT, 0, 0, 44},
    };
    // Some answers to follow: marking turns LayerButton2 from 0x05 into 0x25, and setting 0x10004
    // stores 0x04, without the high part. Command -1 finds the first separator, at index 2. A
    // hidden button still counts, so the total stays 45 until the last one is deleted.
    for (const auto& c : cases) {
        EXPECT_EQ(buttons.send(c.message, c.argument, c.value), c.answer)
            << c.message << " " << c.argument;
    }
}

TEST(ToolBarButtons, InsertedSeparatorsGetEightPixels) {
    ToolBarButtons buttons = programButtons();
    // A separator given with glyph 0 still takes 8 pixels, moving the next button from 8 to 16.
    EXPECT_EQ(buttons.insertButton(0, {0, -1, 0, ToolBarButton::Separator}), 1);
    EXPECT_EQ(buttons.buttonLeft(1), 16);
    // A position past the end appends. The row has 46 entries by now, so the new one becomes index
    // 46 and nothing is found at 47.
    EXPECT_EQ(buttons.insertButton(99, {20, -1, 0, ToolBarButton::Separator}), 1);
    EXPECT_EQ(buttons.button(46)->glyph, 20);
    EXPECT_FALSE(buttons.button(47));
}

// addBitmap returns the number of the bitmap's first glyph. Numbers run on across the records: 12
// glyphs of the first, 4 of the second from 12, 20 of the third from 16, which makes 36 the first
// invalid number.
TEST(ToolBarButtons, BitmapRegistry) {
    ToolBarButtons buttons;
    EXPECT_EQ(buttons.addBitmap(10, "a"), 0);
    EXPECT_EQ(buttons.addBitmap(5, "a"), 0);
    EXPECT_EQ(buttons.addBitmap(12, "a"), 0); // the last record grows
    EXPECT_EQ(buttons.bitmaps()[0].count, 12);
    EXPECT_EQ(buttons.addBitmap(4, "b"), 12);
    EXPECT_EQ(buttons.addBitmap(20, "a"), 16); // no longer the last: a record of its own
    ASSERT_EQ(buttons.bitmaps().size(), 3u);

    // Cells are 16 pixels square, 8 to a row, so glyph 9 is the second cell of the second row.
    // Glyph 13 is number 13 - 12 = 1 within the second bitmap, hence x = 16 there.
    const auto cell = buttons.glyphCell(9);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->bitmap, 0);
    EXPECT_EQ(cell->x, 16);
    EXPECT_EQ(cell->y, 16);
    EXPECT_EQ(buttons.glyphCell(13)->bitmap, 1);
    EXPECT_EQ(buttons.glyphCell(13)->x, 16);
    EXPECT_FALSE(buttons.glyphCell(36));
    EXPECT_FALSE(buttons.glyphCell(-1));
}
