// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "controls/status_bar.h"
#include "controls/tool_bar.h"
#include "editing/editing.h"
#include "platform/reports.h"
#include "support/command_print.h"
#include "support/qt/answer_boxes.h"
#include "support/qt/main_window_fixture.h"
#include "support/qt/qt_print.h"
#include "trackmenu/qt/track_menu.h"
#include "view/baseboard.h"
#include "view/projection.h"
#include "view/qt/layout_view.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Drives a real main window and checks that a command leaves the same result in the places that
// show it: the program state, the check mark of the menu item, the toolbar button and the status
// pane. Most tests dispatch commands directly; others send mouse clicks, keys or the signals of
// menus and the layout view, to test the way there as well. Tests that write to the state behind
// the window's back have to emit aboutToShow before reading a menu, since the items are refreshed
// then. Message boxes are answered by the fixture and recorded, so nothing waits for a user.
class MainWindowTest : public MainWindowFixture {
protected:
    QAction* action(Command id) { return window.commandAction(id); }
    bool checked(Command id) { return action(id)->isChecked(); }
    int button(Command id) { return window.toolbar()->buttonState(CommandId(id)); }
    QString pane(int index) { return window.statusBarControl()->text(index); }
    AppState& state() { return window.state(); }

    QMenu* menu(int position) { return window.menuBar()->actions().at(position)->menu(); }

    // Where the toolbar button of that command is drawn, in toolbar coordinates.
    QPoint buttonCentre(Command command) {
        const ToolBarRect rect = window.toolbar()->rules().buttonRect(
            window.toolbar()->commandToIndex(CommandId(command)));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    AnswerBoxes boxes{QMessageBox::No};
};

TEST_F(MainWindowTest, StartsUntitledWithTheProgramsMenus) {
    // Without a layout file the title has a fixed text in place of the file's name.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferrovel - (untitled)"));
    EXPECT_FALSE(window.windowIcon().pixmap(32).isNull());
    QStringList titles;
    for (QAction* top : window.menuBar()->actions()) {
        titles << top->text();
    }
    EXPECT_EQ(titles,
              QStringList({"&File", "&Edit", "&Layer", "&Display", "&Scale", "&Print", "&Help"}));
}

TEST_F(MainWindowTest, MenuItemsCarryTheirTextsAndAccelerators) {
    const struct {
        Command id;
        const char* text;
        const char* key;
    } items[] = {
        {Command::New, "&New", "Ctrl+N"},
        {Command::Open, "&Open...", "Ctrl+O"},
        {Command::Save, "&Save", "Ctrl+S"},
        {Command::SaveAs, "Save &As...", "Ctrl+Shift+S"},
        {Command::LoadTrack, "&Load Track...", ""},
        {Command::Exit, "E&xit", "Ctrl+Q"},
        {Command::Print, "&Print", "Ctrl+P"},
        {Command::FitLayout, "&Fit Layout", "Home"},
        {Command::UserGuide, "User &Guide", "F1"},
        {Command::Copy, "&Copy\tCtrl+C", "Ctrl+C"},
        {Command::Cut, "Cu&t\tCtrl+X", "Ctrl+X"},
        {Command::Paste, "&Paste\tCtrl+V", "Ctrl+V"},
        {Command::Delete, "&Delete", "Del"},
        {Command::ToggleInsertMode, "&Insert", "Ins"},
        {Command::ActivateLayer1, "Layer &1", "1"},
        {Command::ActivateLayer8, "Layer &8", "8"},
        {Command::DisplayLayer1, "Layer &1", "Alt+1"},
        {Command::DisplayLayer8, "Layer &8", "Alt+8"},
        {Command::Scale1to10, "1:10", ""},
        {Command::PrintScale1to50, "1:50", ""},
        {Command::Align, "Align", ""},
        {Command::ShowText, "Te&xt", ""},
        {Command::ToggleHidden, "", "H"},
        {Command::ModifyCurrentKey, "", "M"},
        {Command::StepUp, "", "Up"},
        {Command::ZoomIn, "", "+"},
        {Command::ZoomOut, "", "-"},
    };
    // An empty text marks a command that has only a key. Copy, Cut and Paste carry the key in the
    // text as well, after a tab, while the others leave it to the shortcut alone.
    for (const auto& item : items) {
        ASSERT_NE(action(item.id), nullptr) << item.id;
        EXPECT_EQ(action(item.id)->text(), QString::fromUtf8(item.text)) << item.id;
        // The portable form of the shortcut is compared, which does not change with the language
        // of the system.
        EXPECT_EQ(action(item.id)->shortcut().toString(), QString::fromUtf8(item.key)) << item.id;
    }
    // These two commands have no action at all, so the helper that reads a check mark, which uses
    // the action without a test, must not be called for them.
    EXPECT_EQ(action(Command::ShowCentres), nullptr);
    EXPECT_EQ(action(Command::ShowDistance), nullptr);
}

TEST_F(MainWindowTest, InitialCheckMarksFollowTheStartState) {
    // From the groups where one choice excludes the rest, this holds the one set at the start:
    // layer 1, millimetres and 1:10 for both screen and print.
    for (Command id : {Command::ActivateLayer1, Command::DisplayLayer1, Command::DisplayLayer8,
                       Command::ShowGrid, Command::ShowFrame, Command::ShowBoxes,
                       Command::ToggleColors, Command::ShowTrackMenu, Command::UnitsMm,
                       Command::Scale1to10, Command::PrintScale1to10}) {
        EXPECT_TRUE(checked(id)) << id;
    }
    for (Command id : {Command::ActivateLayer2, Command::ShowLegend, Command::ShowNumbers,
                       Command::ShowText, Command::ThickTrack, Command::ToggleProjected,
                       Command::UnitsInch, Command::Scale1to1, Command::PrintScale1to1}) {
        EXPECT_FALSE(checked(id)) << id;
    }
    // A command that just does something must not look like a switch.
    EXPECT_FALSE(action(Command::New)->isCheckable());
}

TEST_F(MainWindowTest, ToolbarStartsWithLayerOneMarkedAndTheStartModes) {
    // The bit 0x20 marks the active layer and 0x01 a button that is on. Layer 1 is both shown and
    // active, 0x05 + 0x20 = 0x25, while layer 2 is shown only.
    EXPECT_EQ(button(Command::LayerButton1), 0x25);
    EXPECT_EQ(button(Command::LayerButton2), 0x05);
    EXPECT_EQ(button(Command::ChangeMode), 0x05);
    // Insert and change mode are a pair, so just one of their buttons has the bit 0x01.
    EXPECT_EQ(button(Command::InsertMode), 0x04);
    EXPECT_EQ(button(Command::StationMode), 0x05);
    EXPECT_EQ(button(Command::ColorsOn), 0x05);
    EXPECT_EQ(button(Command::ShowGrid), 0x05);
    EXPECT_EQ(button(Command::ShowCentres), 0x04);
}

TEST_F(MainWindowTest, FirstTilingReadsTheDefaultsOnceAndMakesANewLayout) {
    EXPECT_GT(state().library.TrackTypeCount, 1);
    EXPECT_GT(state().frame.FrameCount, 0);
    ASSERT_NE(state().layout.LayerRoot[0], nullptr);
    EXPECT_EQ(state().layout.CurNode, state().layout.LayerRoot[0]);
    EXPECT_FALSE(pane(0).isEmpty());
    EXPECT_TRUE(boxes.asked.empty());

    // Showing or hiding the track menu tiles the window again. With the count set to zero, a
    // second reading of the defaults would show as a count above zero.
    state().frame.FrameCount = 0;
    window.dispatchCommand(Command::ShowTrackMenu);
    window.dispatchCommand(Command::ShowTrackMenu);
    EXPECT_EQ(state().frame.FrameCount, 0);
}

TEST_F(MainWindowTest, ActivatingALayerMovesTheCheckMarkAndTheToolbarMark) {
    window.dispatchCommand(Command::ActivateLayer3);
    // Commands count layers from 1 and the arrays from 0, so layer 3 is index 2.
    EXPECT_EQ(state().layout.ActiveLayer, 2);
    // The current node moves along to the root of the new layer, where the next piece would
    // otherwise still join the old one.
    EXPECT_EQ(state().layout.CurNode, state().layout.LayerRoot[2]);
    EXPECT_FALSE(checked(Command::ActivateLayer1));
    EXPECT_TRUE(checked(Command::ActivateLayer3));
    EXPECT_EQ(button(Command::LayerButton1), 0x05);
    EXPECT_EQ(button(Command::LayerButton3), 0x25);

    // Pressing 3 again, then Alt+3, changes nothing: the active layer stays shown.
    window.dispatchCommand(Command::ActivateLayer3);
    window.dispatchCommand(Command::DisplayLayer3);
    EXPECT_EQ(state().layout.ActiveLayer, 2);
    EXPECT_TRUE(state().layout.LayerShown[2]);
    EXPECT_TRUE(checked(Command::DisplayLayer3));
    EXPECT_EQ(button(Command::LayerButton3), 0x25);
}

TEST_F(MainWindowTest, ActivatingAHiddenLayerShowsIt) {
    // Layer 4 is shown at the start, so this first use hides it.
    window.dispatchCommand(Command::DisplayLayer4);
    EXPECT_FALSE(state().layout.LayerShown[3]);
    EXPECT_FALSE(checked(Command::DisplayLayer4));
    EXPECT_EQ(button(Command::LayerButton4), 0x04);

    // One command has to change four things here: the layer is shown, it gets both check marks,
    // and its button goes from 0x04 to 0x25.
    window.dispatchCommand(Command::ActivateLayer4);
    EXPECT_TRUE(state().layout.LayerShown[3]);
    EXPECT_TRUE(checked(Command::DisplayLayer4));
    EXPECT_TRUE(checked(Command::ActivateLayer4));
    EXPECT_EQ(button(Command::LayerButton4), 0x25);

    // The layer is active by now, so the command that hid it before has no effect.
    window.dispatchCommand(Command::DisplayLayer4);
    EXPECT_TRUE(state().layout.LayerShown[3]);
}

TEST_F(MainWindowTest, ShowLayerTogglesAnInactiveLayer) {
    // Layer 1 stays active, so layer 7 may be hidden and shown freely.
    window.dispatchCommand(Command::DisplayLayer7);
    EXPECT_FALSE(state().layout.LayerShown[6]);
    window.dispatchCommand(Command::DisplayLayer7);
    EXPECT_TRUE(state().layout.LayerShown[6]);
    EXPECT_TRUE(checked(Command::DisplayLayer7));
    EXPECT_EQ(button(Command::LayerButton7), 0x05);
}

TEST_F(MainWindowTest, LayerButtonStatesFromTheToolbar) {
    // The steps build on each other, as each starts from the layers the one before left. The state
    // is what the toolbar passes with the command: the bit 0x01 is the button's new position and
    // 0x80 a right click.
    const struct {
        Command command;
        uint8_t state;
        int active;
        bool shown;
    } steps[] = {
        {Command::LayerButton2, 0x04, 0, false}, // left click on a shown layer hides it
        {Command::LayerButton2, 0x05, 0, true},  // and shows it again
        {Command::LayerButton1, 0x24, 0, true},  // the active layer's button stays checked
        {Command::LayerButton5, 0x85, 4, true},  // right click makes the layer active
        {Command::LayerButton6, 0x84, 5,
         true}, // right click on a hidden-looking button shows the layer too
        {Command::LayerButton6, 0xA5, 5, true}, // right click on the active layer changes nothing
    };
    for (const auto& step : steps) {
        window.dispatchCommand(step.command, step.state);
        // The distance from the first layer button is the index of the layer: LayerButton6 gives
        // 5.
        const int layer = CommandOffset(step.command, Command::LayerButton1);
        EXPECT_EQ(state().layout.ActiveLayer, step.active) << step.command;
        EXPECT_EQ(state().layout.LayerShown[layer], step.shown) << step.command;
        // The check mark in the menu has to follow although the command came from the toolbar.
        EXPECT_EQ(checked(NthCommand(Command::DisplayLayer1, layer)), step.shown) << step.command;
        // The mask 0x21 keeps only the shown and active bits. A layer that is shown and active
        // gives 0x21, one that is only shown 0x01, and a hidden one 0.
        EXPECT_EQ(button(step.command) & 0x21,
                  (step.shown ? 0x01 : 0) | (layer == step.active ? 0x20 : 0))
            << step.command;
    }
    EXPECT_TRUE(checked(Command::ActivateLayer6));
    // Layer 5 lost the active mark to layer 6 but is still shown.
    EXPECT_EQ(button(Command::LayerButton5), 0x05);
}

TEST_F(MainWindowTest, LayerButtonsThroughRealMouseClicks) {
    // Here the toolbar works out the state by itself, where the test above hands it in.
    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(Command::LayerButton3));
    EXPECT_FALSE(state().layout.LayerShown[2]);
    EXPECT_EQ(button(Command::LayerButton3), 0x04);

    // The button of the active layer springs back to checked, since that layer cannot be hidden.
    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(Command::LayerButton1));
    EXPECT_TRUE(state().layout.LayerShown[0]);
    EXPECT_EQ(button(Command::LayerButton1), 0x25);

    // Layer 3 was hidden by the first click, so the right click has to show it as well as make it
    // active.
    QTest::mousePress(window.toolbar(), Qt::RightButton, {}, buttonCentre(Command::LayerButton3));
    QTest::mouseRelease(window.toolbar(), Qt::RightButton, {}, buttonCentre(Command::LayerButton3));
    EXPECT_EQ(state().layout.ActiveLayer, 2);
    EXPECT_TRUE(state().layout.LayerShown[2]);
    EXPECT_EQ(button(Command::LayerButton3), 0x25);
    EXPECT_EQ(button(Command::LayerButton1), 0x05);
    EXPECT_TRUE(checked(Command::ActivateLayer3));
}

TEST_F(MainWindowTest, SwitchAndModeButtonsThroughRealMouseClicks) {
    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(Command::ShowGrid));
    EXPECT_FALSE(state().display.ShowGrid);
    EXPECT_FALSE(checked(Command::ShowGrid));
    EXPECT_EQ(button(Command::ShowGrid), 0x04);

    // Change mode is on already, so clicking its button must not turn it into a toggle.
    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(Command::ChangeMode));
    EXPECT_FALSE(state().editMode.InsertMode);
    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(Command::InsertMode));
    EXPECT_TRUE(state().editMode.InsertMode);
    EXPECT_EQ(button(Command::InsertMode), 0x05);
    EXPECT_EQ(button(Command::ChangeMode), 0x04);
    // The menu item names the mode it would switch to, which is the opposite of the button that is
    // down.
    EXPECT_EQ(action(Command::ToggleInsertMode)->text(), QStringLiteral("&Change"));
}

TEST_F(MainWindowTest, SwitchCommandsInvertTheSwitchItsCheckMarkAndItsButton) {
    const struct {
        Command id;
        // A pointer to the member lets one loop read a different switch in each row.
        bool DisplaySwitches::*flag;
        bool hasMenuItem;
    } switches[] = {
        {Command::ShowCentres, &DisplaySwitches::ShowCentres, false},
        {Command::ShowFrame, &DisplaySwitches::ShowFrame, true},
        {Command::ShowGrid, &DisplaySwitches::ShowGrid, true},
        {Command::ShowBoxes, &DisplaySwitches::ShowBoxes, true},
        {Command::ShowLegend, &DisplaySwitches::ShowLegend, true},
        {Command::ShowNumbers, &DisplaySwitches::ShowNumbers, true},
        {Command::ShowText, &DisplaySwitches::ShowText, true},
    };
    for (const auto& row : switches) {
        // Some of the switches start on and others off, so the result is compared with the value
        // before and not with a fixed one.
        const bool before = state().display.*row.flag;
        window.dispatchCommand(row.id);
        EXPECT_EQ(state().display.*row.flag, !before) << row.id;
        EXPECT_EQ(button(row.id), before ? 0x04 : 0x05) << row.id;
        // Centres have a button but no action, so there is no check mark to read.
        if (row.hasMenuItem) {
            EXPECT_EQ(checked(row.id), !before) << row.id;
        }
    }
    // Checked apart from the table, for its menu item only. It starts off, so one use turns it on.
    window.dispatchCommand(Command::ThickTrack);
    EXPECT_TRUE(state().display.ThickTrack);
    EXPECT_TRUE(checked(Command::ThickTrack));
}

// Display Rails has a menu item only; it starts off and each use inverts it and its check mark.
TEST_F(MainWindowTest, TheRailsSwitchIsADisplayMenuItem) {
    ASSERT_NE(action(Command::ShowRails), nullptr);
    EXPECT_EQ(action(Command::ShowRails)->text(), QStringLiteral("&Rails"));
    EXPECT_FALSE(state().display.ShowRails);
    EXPECT_FALSE(checked(Command::ShowRails));
    // The values expected after the first and the second use.
    for (const bool on : {true, false}) {
        window.dispatchCommand(Command::ShowRails);
        EXPECT_EQ(state().display.ShowRails, on);
        EXPECT_EQ(checked(Command::ShowRails), on);
    }
}

TEST_F(MainWindowTest, ModeButtonsActAsTwoWaySelectors) {
    // These lambdas capture nothing, so they convert to the plain function pointers the table
    // holds.
    const auto insertMode = [](const AppState& state) { return state.editMode.InsertMode; };
    const auto projected = [](const AppState& state) { return state.display.Projected; };
    const auto colorMode = [](const AppState& state) { return state.display.ColorMode; };
    // The order of the rows matters, as each starts from the mode the one before left. A button's
    // command sets its own mode, while a Toggle command inverts whatever is set: insert on, off,
    // on, and then off through the change button.
    const struct {
        Command id;
        bool (*mode)(const AppState& state);
        bool on;
        Command onButton;
        Command offButton;
    } steps[] = {
        {Command::InsertMode, insertMode, true, Command::InsertMode, Command::ChangeMode},
        {Command::ToggleInsertMode, insertMode, false, Command::InsertMode, Command::ChangeMode},
        {Command::ToggleInsertMode, insertMode, true, Command::InsertMode, Command::ChangeMode},
        {Command::ChangeMode, insertMode, false, Command::InsertMode, Command::ChangeMode},
        {Command::ProjectedMode, projected, true, Command::ProjectedMode, Command::StationMode},
        {Command::ToggleProjected, projected, false, Command::ProjectedMode, Command::StationMode},
        {Command::ToggleProjected, projected, true, Command::ProjectedMode, Command::StationMode},
        {Command::StationMode, projected, false, Command::ProjectedMode, Command::StationMode},
        {Command::ColorsOff, colorMode, false, Command::ColorsOn, Command::ColorsOff},
        {Command::ToggleColors, colorMode, true, Command::ColorsOn, Command::ColorsOff},
        {Command::ToggleColors, colorMode, false, Command::ColorsOn, Command::ColorsOff},
        {Command::ColorsOn, colorMode, true, Command::ColorsOn, Command::ColorsOff},
    };
    for (const auto& step : steps) {
        window.dispatchCommand(step.id, 0x05);
        EXPECT_EQ(step.mode(state()), step.on) << step.id;
        // The two buttons mirror each other: when the mode is on, the first has 0x05 and the
        // second 0x04, and the other way round when it is off.
        EXPECT_EQ(button(step.onButton), step.on ? 0x05 : 0x04) << step.id;
        EXPECT_EQ(button(step.offButton), step.on ? 0x04 : 0x05) << step.id;
    }
}

TEST_F(MainWindowTest, EditItemNamesTheModeThatChoosingItSwitchesTo) {
    EXPECT_EQ(action(Command::ToggleInsertMode)->text(), QStringLiteral("&Insert"));
    window.dispatchCommand(Command::ToggleInsertMode);
    EXPECT_EQ(action(Command::ToggleInsertMode)->text(), QStringLiteral("&Change"));
    // Set directly and not through a command, so the text is out of date until the Edit menu
    // opens.
    state().editMode.InsertMode = false;
    emit menu(1)->aboutToShow();
    EXPECT_EQ(action(Command::ToggleInsertMode)->text(), QStringLiteral("&Insert"));
}

TEST_F(MainWindowTest, UndoAndRedoItemsNameTheStepAndAreGreyedWithoutOne) {
    window.layoutChildren();
    EXPECT_FALSE(action(Command::Undo)->isEnabled());
    EXPECT_FALSE(action(Command::Redo)->isEnabled());
    EXPECT_EQ(action(Command::Undo)->text(), QStringLiteral("&Undo\tCtrl+Z"));
    state().layout.CurNode = state().layout.LayerRoot[0];
    // The piece is laid past the window's commands, so the Edit menu must open before the items
    // know of the step.
    LayPiece(state(), &state().library.TrackTypes[1], state().layout.FlexLength);
    emit menu(1)->aboutToShow();
    EXPECT_TRUE(action(Command::Undo)->isEnabled());
    EXPECT_EQ(action(Command::Undo)->text(), QStringLiteral("&Undo Lay Track\tCtrl+Z"));
    window.dispatchCommand(Command::Undo);
    // Undoing the only step leads back to the unchanged layout, so there is nothing to save
    // either.
    EXPECT_FALSE(state().layout.Modified);
    EXPECT_FALSE(action(Command::Undo)->isEnabled());
    // The name of the step passes from the Undo item to the Redo item, with no menu opened in
    // between.
    EXPECT_EQ(action(Command::Redo)->text(), QStringLiteral("Re&do Lay Track\tCtrl+Y"));
    // Redo answers to two shortcuts, though its text names one of them.
    EXPECT_EQ(action(Command::Redo)->shortcuts().size(), 2);
    window.dispatchCommand(Command::Redo);
    EXPECT_TRUE(state().layout.Modified);
    // With no step left to redo the name goes away, and the bare text returns.
    EXPECT_EQ(action(Command::Redo)->text(), QStringLiteral("Re&do\tCtrl+Y"));
}

TEST_F(MainWindowTest, MenusOpenWithLoadTrackAndProjectedFromTheState) {
    state().libraryLock.TrackLibraryChangeable = false;
    state().display.Projected = true;
    // Position 0 is the File menu with Load Track, and 3 the Display menu with the projected view.
    // Each refreshes its own items when it opens.
    emit menu(0)->aboutToShow();
    emit menu(3)->aboutToShow();
    EXPECT_FALSE(action(Command::LoadTrack)->isEnabled());
    EXPECT_TRUE(checked(Command::ToggleProjected));
    // The other way round as well: an item once greyed must come back when the lock is lifted.
    state().libraryLock.TrackLibraryChangeable = true;
    emit menu(0)->aboutToShow();
    EXPECT_TRUE(action(Command::LoadTrack)->isEnabled());
}

// Greyed, Load Track and Import Track say why, in their tooltip and in the message pane.
TEST_F(MainWindowTest, GreyedLibraryCommandsSayWhy) {
    const QString why = QStringLiteral("A library changes only while no piece is laid");
    state().libraryLock.TrackLibraryChangeable = false;
    emit menu(0)->aboutToShow();
    // Qt menus do not show the tooltips of their actions unless this is switched on, so the reason
    // would stay hidden.
    EXPECT_TRUE(menu(0)->toolTipsVisible());
    for (const Command id : {Command::LoadTrack, Command::ImportTrack}) {
        EXPECT_FALSE(action(id)->isEnabled());
        EXPECT_EQ(action(id)->toolTip(), why);
        // Emitted by hand, so the pane is tested without a mouse. The reason takes the place of
        // the usual help while the item is greyed.
        emit menu(0)->hovered(action(id));
        EXPECT_EQ(pane(0), why);
    }
    state().libraryLock.TrackLibraryChangeable = true;
    emit menu(0)->aboutToShow();
    // The reason must go when the lock does, or an enabled item would still claim to be locked.
    EXPECT_NE(action(Command::LoadTrack)->toolTip(), why);
    emit menu(0)->hovered(action(Command::LoadTrack));
    EXPECT_EQ(pane(0), QStringLiteral("Load track menu"));
    emit menu(0)->hovered(action(Command::ImportTrack));
    EXPECT_EQ(pane(0), QStringLiteral("Convert a track catalogue into a library"));
}

TEST_F(MainWindowTest, ColorCheckMarkFollowsTheColourMode) {
    // The mark belongs to the toggling item, yet it has to follow when the colour mode is set
    // through the two separate commands.
    window.dispatchCommand(Command::ColorsOff);
    EXPECT_FALSE(checked(Command::ToggleColors));
    window.dispatchCommand(Command::ColorsOn);
    EXPECT_TRUE(checked(Command::ToggleColors));
}

TEST_F(MainWindowTest, UnitsKeepExactlyOneCheckMark) {
    // Both marks are read after each change, so a unit that is added without clearing the other
    // one fails.
    window.dispatchCommand(Command::UnitsInch);
    EXPECT_TRUE(state().units.InchUnits);
    EXPECT_TRUE(checked(Command::UnitsInch));
    EXPECT_FALSE(checked(Command::UnitsMm));
    window.dispatchCommand(Command::UnitsMm);
    EXPECT_FALSE(state().units.InchUnits);
    EXPECT_TRUE(checked(Command::UnitsMm));
    EXPECT_FALSE(checked(Command::UnitsInch));
}

TEST_F(MainWindowTest, ZoomMovesTheScaleCheckMark) {
    window.dispatchCommand(Command::ZoomIn);
    // The start scale is 1:10, so zooming in has to leave it.
    EXPECT_NE(state().view.ScaleCmd, CommandId(Command::Scale1to10));
    for (Command id :
         {Command::Scale1to1, Command::Scale1to10, Command::Scale1to2, Command::Scale1to20,
          Command::Scale1to5, Command::Scale1to50, Command::CustomScale}) {
        // Compares each item with the scale in the state, so a mark left on the old scale fails
        // just like one missing from the new scale.
        EXPECT_EQ(checked(id), CommandId(id) == state().view.ScaleCmd) << id;
    }
    window.dispatchCommand(Command::Scale1to50);
    EXPECT_EQ(state().view.ScaleCmd, CommandId(Command::Scale1to50));
    EXPECT_TRUE(checked(Command::Scale1to50));
}

TEST_F(MainWindowTest, PrintScaleMovesItsOwnCheckMarkOnly) {
    // Screen and print have the same list of scales but separate commands, so 1:50 for print must
    // leave the screen's mark at 1:10.
    window.dispatchCommand(Command::PrintScale1to50);
    EXPECT_EQ(state().print.PrintScaleCmd, CommandId(Command::PrintScale1to50));
    EXPECT_TRUE(checked(Command::PrintScale1to50));
    EXPECT_FALSE(checked(Command::PrintScale1to10));
    EXPECT_TRUE(checked(Command::Scale1to10));
}

TEST_F(MainWindowTest, UnknownAndInertCommandsChangeNothing) {
    // Numbers that no command has.
    for (int id : {0, 666, 2054, 9999}) {
        window.dispatchCommand(static_cast<Command>(id));
    }
    // A command without a handler and the greyed popup item.
    window.dispatchCommand(Command::Debug);
    window.dispatchCommand(Command::SelectedNumber);
    // The layer, its button and the absence of any question stand for a state left alone.
    EXPECT_EQ(state().layout.ActiveLayer, 0);
    EXPECT_EQ(button(Command::LayerButton1), 0x25);
    EXPECT_TRUE(boxes.asked.empty());
}

TEST_F(MainWindowTest, MemoryShowsTheTrackTypeCountAndKeepsIt) {
    state().library.TrackTypeCount = 42;
    window.dispatchCommand(Command::ShowMemory);
    EXPECT_EQ(pane(0), QStringLiteral("Menu: 42"));
    // The text is stored as the status too, so it is still there after a menu's help has covered
    // the pane.
    EXPECT_EQ(state().statusText, "Menu: 42");
}

TEST_F(MainWindowTest, MenuHelpShowsWhileBrowsingAndTheStatusComesBack) {
    SetStatusText(state(), "node 1 open end");
    emit menu(0)->hovered(action(Command::Open));
    EXPECT_EQ(pane(0), QStringLiteral("Open layout file"));
    // Align has no help text, so the pane goes empty and must not keep the help of the item
    // before.
    emit menu(1)->hovered(action(Command::Align));
    EXPECT_EQ(pane(0), QString());
    // Leaving the menu brings back the status that the help had covered.
    emit menu(1)->aboutToHide();
    EXPECT_EQ(pane(0), QStringLiteral("node 1 open end"));
}

TEST_F(MainWindowTest, ToolbarHelpShowsWhileAButtonIsHeld) {
    SetStatusText(state(), "node 1 open end");
    // Only pressed so far: the help is there while the button is down, before any command runs.
    QTest::mousePress(window.toolbar(), Qt::LeftButton, {}, buttonCentre(Command::Calculator));
    EXPECT_EQ(pane(0), QStringLiteral("Calculator"));
    // The mouse moves to the corner of the toolbar and is let go there, so the press does not end
    // on the button.
    QTest::mouseMove(window.toolbar(), QPoint(2, 2));
    QTest::mouseRelease(window.toolbar(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(pane(0), QStringLiteral("node 1 open end"));
    EXPECT_FALSE(state().layout.Modified);
}

TEST_F(MainWindowTest, ToolbarButtonsShowTheirHelpAsATooltip) {
    const struct {
        Command command;
        const char* tip;
    } cases[] = {{Command::Open, "Open layout file"},
                 {Command::LayerButton1, "Enable layer 1"},
                 {Command::ShowText, ""}};
    // Kept to show at the end that tooltips leave the status pane alone.
    const QString status = pane(0);
    for (const auto& c : cases) {
        const QPoint at = buttonCentre(c.command);
        QHelpEvent help(QEvent::ToolTip, at, window.toolbar()->mapToGlobal(at));
        QCoreApplication::sendEvent(window.toolbar(), &help);
        const bool shown = *c.tip != '\0';
        // A button without help must leave the event unaccepted, so that no empty tooltip appears.
        EXPECT_EQ(help.isAccepted(), shown) << c.command;
        if (shown) {
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip)) << c.command;
        }
    }
    EXPECT_EQ(pane(0), status);
}

TEST_F(MainWindowTest, NodePopupItemsReachTheCommandsWithTheirHelp) {
    SetStatusText(state(), "node 1 open end");
    // The signals of the layout view are emitted directly, standing in for its popup menu. They
    // carry the command's number, hence CommandId.
    emit window.layoutView()->commandHovered(CommandId(Command::SelectedNumber));
    EXPECT_EQ(pane(0), QStringLiteral("Selected track node number"));
    emit window.layoutView()->popupClosed();
    EXPECT_EQ(pane(0), QStringLiteral("node 1 open end"));
    // Panning shows that a chosen item goes on to the command itself and not only to its help.
    emit window.layoutView()->commandTriggered(CommandId(Command::Pan));
    EXPECT_EQ(state().view.PanMode, 1);
}

TEST_F(MainWindowTest, TilingGivesEachChildItsPlace) {
    const QRect client = window.clientArea()->rect();
    const QRect toolbar = window.toolbar()->geometry();
    const QRect status = window.statusBarControl()->geometry();
    const QRect view = window.layoutView()->geometry();
    const QRect menu = window.trackMenu()->geometry();
    EXPECT_EQ(toolbar.topLeft(), QPoint(0, 0));
    EXPECT_EQ(toolbar.width(), client.width());
    // QRect's bottom is the last row inside, one less than top plus height, so it is compared with
    // another bottom and not with a height.
    EXPECT_EQ(status.bottom(), client.bottom());
    EXPECT_EQ(status.width(), client.width());
    EXPECT_EQ(view.top(), toolbar.height());
    EXPECT_EQ(view.left(), 0);
    // The view gets what toolbar and status bar leave over, so the three heights add up to the
    // client area.
    EXPECT_EQ(view.height(), client.height() - toolbar.height() - status.height());
    EXPECT_EQ(view.width(), client.width() - window.trkMenuWidth());
    // Right is the last column inside the view, so the menu starts one further: a view 500 wide
    // ends at 499 and the menu begins at 500, without gap or overlap.
    EXPECT_EQ(menu.left(), view.right() + 1);
    EXPECT_EQ(menu.width(), window.trkMenuWidth());
    EXPECT_EQ(menu.height(), view.height());
    // The least width depends on the font: twenty average characters and two pixels more.
    EXPECT_GE(window.trkMenuWidth(), 20 * window.fontMetrics().averageCharWidth() + 2);
}

TEST_F(MainWindowTest, HidingTheTrackMenuGivesTheViewTheFullWidth) {
    const int shownWidth = window.trkMenuWidth();
    window.dispatchCommand(Command::ShowTrackMenu);
    EXPECT_FALSE(checked(Command::ShowTrackMenu));
    EXPECT_EQ(window.trkMenuWidth(), 0);
    // The pointer is null while the menu is hidden, so it has to be asked for again after a change
    // and must not be kept.
    EXPECT_EQ(window.trackMenu(), nullptr);
    EXPECT_EQ(window.layoutView()->width(), window.clientArea()->width());
    window.dispatchCommand(Command::ShowTrackMenu);
    EXPECT_TRUE(checked(Command::ShowTrackMenu));
    // The menu comes back at its former width, not at a default.
    EXPECT_EQ(window.trkMenuWidth(), shownWidth);
    EXPECT_TRUE(window.trackMenu()->isVisible());
}

TEST_F(MainWindowTest, AWideLibraryWidensTheTrackMenu) {
    state().library.LibraryMaxDx = 1201.9;
    window.layoutChildren();
    // The width is half of LibraryMaxDx with the fraction dropped: 1201.9 / 2 = 600.95 gives 600,
    // where rounding would give 601.
    EXPECT_EQ(window.trkMenuWidth(), 600);
    EXPECT_EQ(window.layoutView()->width(), window.clientArea()->width() - 600);
}

TEST_F(MainWindowTest, ResizingTilesAgainOnceTheEventsAreThrough) {
    window.resize(700, 500);
    // The new tiling comes with the events, so the sizes are right only after they have been
    // processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.layoutView()->width() + window.trkMenuWidth(), window.clientArea()->width());
    EXPECT_EQ(window.statusBarControl()->geometry().bottom(), window.clientArea()->rect().bottom());
}

TEST_F(MainWindowTest, ExitWithoutChangesAsksNothing) {
    window.dispatchCommand(Command::Exit);
    EXPECT_TRUE(boxes.asked.empty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, NewStartsOnTheBoardChosenForNewLayoutsOrKeepsTheFrame) {
    // None chosen: the frame stays as it is.
    state().frame.FrameCount = 0;
    window.dispatchCommand(Command::New);
    EXPECT_EQ(state().frame.FrameCount, 0);

    // The process number in the name keeps test runs at the same time from sharing the file.
    const std::string board = (std::filesystem::path(::testing::TempDir()) /
                               ("new_board_" + std::to_string(getpid()) + ".frm"))
                                  .string();
    {
        // The braces end the stream's life, which closes the file before New reads it.
        std::ofstream out(board, std::ios::binary);
        out << FrameFileText(FrameOfBaseboard({RectangleShape(0, 0, 900, 500)}));
    }
    window.settings().setNewLayoutFrame(board);
    window.dispatchCommand(Command::New);
    EXPECT_EQ(state().frame.FramePath, board);
    EXPECT_EQ(state().frame.FrameCount, 6);
    // Loading the board is part of starting afresh and must not count as an edit.
    EXPECT_FALSE(state().layout.Modified);
    EXPECT_TRUE(boxes.asked.empty());

    // A board that is gone is reported, and the frame stays.
    std::filesystem::remove(board);
    window.dispatchCommand(Command::New);
    EXPECT_EQ(state().frame.FramePath, board);
    // The earlier uses of New asked nothing, so this one entry is the report of the missing file.
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_TRUE(boxes.asked[0].text.startsWith(QStringLiteral("File not found")))
        << boxes.asked[0].text.toStdString();
}

TEST_F(MainWindowTest, DiscardQuestionGuardsExitCloseNewAndTheSession) {
    // Unsaved changes and a locked library together, so a refused New can be seen to leave both as
    // they are.
    state().layout.Modified = true;
    state().libraryLock.TrackLibraryChangeable = false;
    window.dispatchCommand(Command::Exit);
    window.close();
    window.dispatchCommand(Command::New);
    EXPECT_FALSE(window.allowSessionEnd());
    // Four ways out, four questions: Exit, closing the window, New and the end of the session.
    ASSERT_EQ(boxes.asked.size(), 4u);
    for (const MessageBoxRequest& request : boxes.asked) {
        EXPECT_EQ(request.text, QStringLiteral("Discard all editing?"));
        EXPECT_EQ(request.caption, QStringLiteral("Ferrovel"));
        EXPECT_EQ(request.icon, QMessageBox::Warning);
        EXPECT_EQ(request.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(request.owner, &window);
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(state().layout.Modified);
    EXPECT_FALSE(state().libraryLock.TrackLibraryChangeable);

    // The question now gets a Yes. The session may end, and New throws the changes away and
    // unlocks the library.
    boxes.answer = QMessageBox::Yes;
    EXPECT_TRUE(window.allowSessionEnd());
    window.dispatchCommand(Command::New);
    EXPECT_FALSE(state().layout.Modified);
    EXPECT_TRUE(state().libraryLock.TrackLibraryChangeable);
    EXPECT_TRUE(action(Command::LoadTrack)->isEnabled());
}

TEST_F(MainWindowTest, NewForgetsTheLayoutFile) {
    // Numbers run on from one layout to the next, so the new root has to get a higher one than
    // this.
    const int16_t oldNumber = state().layout.LayerRoot[0]->number;
    state().LayoutFileName = "/home/anna/yard.lot";
    window.setTitle(state().LayoutFileName);
    // The title drops both the folder and the extension, which leaves "yard".
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferrovel - yard"));
    window.dispatchCommand(Command::New);
    EXPECT_TRUE(state().LayoutFileName.empty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferrovel - (untitled)"));
    EXPECT_GT(state().layout.LayerRoot[0]->number, oldNumber);
    // The current node must point into the new layout and not at a node of the old one.
    EXPECT_EQ(state().layout.CurNode, state().layout.LayerRoot[0]);
}

TEST_F(MainWindowTest, CloseWithYesClosesOnce) {
    state().layout.Modified = true;
    boxes.answer = QMessageBox::Yes;
    EXPECT_TRUE(window.close());
    // One question for the whole way to closing, not another after the Yes.
    EXPECT_EQ(boxes.asked.size(), 1u);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, AcceleratorsReachTheCommands) {
    window.activateWindow();
    // Keys reach the shortcuts only in the active window, and a window system may take a moment to
    // make it so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_4);
    EXPECT_EQ(state().layout.ActiveLayer, 3);
    // Layer 4 was made active just before, so layer 2 is free to be hidden.
    QTest::keyClick(&window, Qt::Key_2, Qt::AltModifier);
    EXPECT_FALSE(state().layout.LayerShown[1]);
    QTest::keyClick(&window, Qt::Key_Insert);
    EXPECT_TRUE(state().editMode.InsertMode);
    // Sent to the layout view, where the keys go in normal use, and the main window's shortcut has
    // to catch it. One step in from 1:10 is 1:5.
    QTest::keyClick(window.layoutView(), Qt::Key_Plus);
    EXPECT_EQ(state().view.ScaleCmd, CommandId(Command::Scale1to5));
}

TEST_F(MainWindowTest, StandardKeysGoThroughTheirMenuCommands) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("ferrovel-keys-" + std::to_string(getpid()));
    // With a file name set, Save writes straight away and need not ask for one.
    state().LayoutFileName = saved.string();
    state().layout.Modified = true;
    QTest::keyClick(window.layoutView(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_FALSE(state().layout.Modified);
    std::filesystem::remove(saved);

    // Marked as changed again, so New and Exit both have to ask, and the No of the fixture stops
    // them.
    state().layout.Modified = true;
    QTest::keyClick(window.layoutView(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(window.layoutView(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(boxes.asked[1].text, QStringLiteral("Discard all editing?"));
    EXPECT_TRUE(window.isVisible());
    // The refused New has not forgotten the file name.
    EXPECT_EQ(state().LayoutFileName, saved.string());

    QTest::keyClick(window.layoutView(), Qt::Key_Home);
    // Fitting picks one of the scales that have a menu item, so the check mark must be on it.
    EXPECT_TRUE(checked(static_cast<Command>(state().view.ScaleCmd)));
    for (const TrackNode* root : state().layout.LayerRoot) {
        // After fitting, the root of each layer lies strictly between the left and right edges of
        // the view.
        EXPECT_GT(NodeWinX(state().view, *root), 0);
        EXPECT_LT(NodeWinX(state().view, *root), state().view.ViewWidth);
    }
}

TEST_F(MainWindowTest, KeysComeBackToTheMainWindowAfterACommand) {
    // Another window takes the activation first, so that the command has something to win back.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.dispatchCommand(Command::ShowScaling);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // Being active is not enough: the focus must be in the layout view for the next key to arrive
    // there.
    EXPECT_EQ(QApplication::focusWidget(), window.layoutView());
    // The scale is still the 1:10 of the start, so one step out gives 1:20.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    EXPECT_EQ(state().view.ScaleCmd, CommandId(Command::Scale1to20));
}

} // namespace
