// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "controls/status_bar.h"
#include "controls/tool_bar.h"
#include "editing/editing.h"
#include "platform/reports.h"
#include "support/qt/answer_boxes.h"
#include "support/qt/main_window_fixture.h"
#include "support/qt/qt_print.h"
#include "trackmenu/qt/track_menu.h"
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
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class MainWindowTest : public MainWindowFixture {
protected:
    QAction* action(int id) { return window.commandAction(id); }
    bool checked(int id) { return action(id)->isChecked(); }
    int button(int id) { return window.toolbar()->buttonState(id); }
    QString pane(int index) { return window.statusBarControl()->text(index); }
    AppState& state() { return window.state(); }

    QMenu* menu(int position) { return window.menuBar()->actions().at(position)->menu(); }

    // Where the toolbar button of that command is drawn, in toolbar coordinates.
    QPoint buttonCentre(int command) {
        const ToolBarRect rect =
            window.toolbar()->rules().buttonRect(window.toolbar()->commandToIndex(command));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    AnswerBoxes boxes{QMessageBox::No};
};

TEST_F(MainWindowTest, StartsUntitledWithTheProgramsMenus) {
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
        int id;
        const char* text;
        const char* key;
    } items[] = {
        {2013, "&New", "Ctrl+N"},
        {3021, "&Open...", "Ctrl+O"},
        {3026, "&Save", "Ctrl+S"},
        {2020, "Save &As...", "Ctrl+Shift+S"},
        {2010, "&Load Track...", ""},
        {3015, "E&xit", "Ctrl+Q"},
        {3023, "&Print", "Ctrl+P"},
        {2063, "&Fit Layout", "Home"},
        {4101, "User &Guide", "F1"},
        {3012, "&Copy\tCtrl+C", "Ctrl+C"},
        {3013, "Cu&t\tCtrl+X", "Ctrl+X"},
        {3022, "&Paste\tCtrl+V", "Ctrl+V"},
        {3014, "&Delete", "Del"},
        {2008, "&Insert", "Ins"},
        {2000, "Layer &1", "1"},
        {2007, "Layer &8", "8"},
        {2027, "Layer &1", "Alt+1"},
        {2034, "Layer &8", "Alt+8"},
        {2022, "1:10", ""},
        {2019, "1:50", ""},
        {2060, "Align", ""},
        {3033, "Te&xt", ""},
        {2053, "", "H"},
        {2055, "", "M"},
        {2056, "", "Up"},
        {3030, "", "+"},
        {3031, "", "-"},
    };
    for (const auto& item : items) {
        ASSERT_NE(action(item.id), nullptr) << item.id;
        EXPECT_EQ(action(item.id)->text(), QString::fromUtf8(item.text)) << item.id;
        EXPECT_EQ(action(item.id)->shortcut().toString(), QString::fromUtf8(item.key)) << item.id;
    }
    EXPECT_EQ(action(3011), nullptr);
    EXPECT_EQ(action(2043), nullptr);
}

TEST_F(MainWindowTest, InitialCheckMarksFollowTheStartState) {
    for (int id : {2000, 2027, 2034, 3018, 3016, 3020, 2050, 2039, 2061, 2022, 2015}) {
        EXPECT_TRUE(checked(id)) << id;
    }
    for (int id : {2001, 3027, 3028, 3033, 2042, 2045, 2062, 2021, 2014}) {
        EXPECT_FALSE(checked(id)) << id;
    }
    EXPECT_FALSE(action(2013)->isCheckable());
}

TEST_F(MainWindowTest, ToolbarStartsWithLayerOneMarkedAndTheStartModes) {
    EXPECT_EQ(button(3001), 0x25);
    EXPECT_EQ(button(3002), 0x05);
    EXPECT_EQ(button(3000), 0x05);
    EXPECT_EQ(button(3019), 0x04);
    EXPECT_EQ(button(3029), 0x05);
    EXPECT_EQ(button(2052), 0x05);
    EXPECT_EQ(button(3018), 0x05);
    EXPECT_EQ(button(3011), 0x04);
}

TEST_F(MainWindowTest, FirstTilingReadsTheDefaultsOnceAndMakesANewLayout) {
    EXPECT_GT(state().library.TrackTypeCount, 1);
    EXPECT_GT(state().frame.FrameCount, 0);
    ASSERT_NE(state().layout.LayerRoot[0], nullptr);
    EXPECT_EQ(state().layout.CurNode, state().layout.LayerRoot[0]);
    EXPECT_FALSE(pane(0).isEmpty());
    EXPECT_TRUE(boxes.asked.empty());

    state().frame.FrameCount = 0;
    window.dispatchCommand(2039);
    window.dispatchCommand(2039);
    EXPECT_EQ(state().frame.FrameCount, 0);
}

TEST_F(MainWindowTest, ActivatingALayerMovesTheCheckMarkAndTheToolbarMark) {
    window.dispatchCommand(2002);
    EXPECT_EQ(state().layout.ActiveLayer, 2);
    EXPECT_EQ(state().layout.CurNode, state().layout.LayerRoot[2]);
    EXPECT_FALSE(checked(2000));
    EXPECT_TRUE(checked(2002));
    EXPECT_EQ(button(3001), 0x05);
    EXPECT_EQ(button(3003), 0x25);

    // Pressing 3 again, then Alt+3, changes nothing: the active layer stays shown.
    window.dispatchCommand(2002);
    window.dispatchCommand(2029);
    EXPECT_EQ(state().layout.ActiveLayer, 2);
    EXPECT_TRUE(state().layout.LayerShown[2]);
    EXPECT_TRUE(checked(2029));
    EXPECT_EQ(button(3003), 0x25);
}

TEST_F(MainWindowTest, ActivatingAHiddenLayerShowsIt) {
    window.dispatchCommand(2030);
    EXPECT_FALSE(state().layout.LayerShown[3]);
    EXPECT_FALSE(checked(2030));
    EXPECT_EQ(button(3004), 0x04);

    window.dispatchCommand(2003);
    EXPECT_TRUE(state().layout.LayerShown[3]);
    EXPECT_TRUE(checked(2030));
    EXPECT_TRUE(checked(2003));
    EXPECT_EQ(button(3004), 0x25);

    window.dispatchCommand(2030);
    EXPECT_TRUE(state().layout.LayerShown[3]);
}

TEST_F(MainWindowTest, ShowLayerTogglesAnInactiveLayer) {
    window.dispatchCommand(2033);
    EXPECT_FALSE(state().layout.LayerShown[6]);
    window.dispatchCommand(2033);
    EXPECT_TRUE(state().layout.LayerShown[6]);
    EXPECT_TRUE(checked(2033));
    EXPECT_EQ(button(3007), 0x05);
}

TEST_F(MainWindowTest, LayerButtonStatesFromTheToolbar) {
    const struct {
        int command;
        uint8_t state;
        int active;
        bool shown;
    } steps[] = {
        {3002, 0x04, 0, false}, // left click on a shown layer hides it
        {3002, 0x05, 0, true},  // and shows it again
        {3001, 0x24, 0, true},  // the active layer's button stays checked
        {3005, 0x85, 4, true},  // right click makes the layer active
        {3006, 0x84, 5, true},  // right click on a hidden-looking button shows the layer too
        {3006, 0xA5, 5, true},  // right click on the active layer changes nothing
    };
    for (const auto& step : steps) {
        window.dispatchCommand(step.command, step.state);
        const int layer = step.command - 3001;
        EXPECT_EQ(state().layout.ActiveLayer, step.active) << step.command;
        EXPECT_EQ(state().layout.LayerShown[layer], step.shown) << step.command;
        EXPECT_EQ(checked(2027 + layer), step.shown) << step.command;
        EXPECT_EQ(button(step.command) & 0x21,
                  (step.shown ? 0x01 : 0) | (layer == step.active ? 0x20 : 0))
            << step.command;
    }
    EXPECT_TRUE(checked(2005));
    EXPECT_EQ(button(3005), 0x05);
}

TEST_F(MainWindowTest, LayerButtonsThroughRealMouseClicks) {
    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(3003));
    EXPECT_FALSE(state().layout.LayerShown[2]);
    EXPECT_EQ(button(3003), 0x04);

    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(3001));
    EXPECT_TRUE(state().layout.LayerShown[0]);
    EXPECT_EQ(button(3001), 0x25);

    QTest::mousePress(window.toolbar(), Qt::RightButton, {}, buttonCentre(3003));
    QTest::mouseRelease(window.toolbar(), Qt::RightButton, {}, buttonCentre(3003));
    EXPECT_EQ(state().layout.ActiveLayer, 2);
    EXPECT_TRUE(state().layout.LayerShown[2]);
    EXPECT_EQ(button(3003), 0x25);
    EXPECT_EQ(button(3001), 0x05);
    EXPECT_TRUE(checked(2002));
}

TEST_F(MainWindowTest, SwitchAndModeButtonsThroughRealMouseClicks) {
    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(3018));
    EXPECT_FALSE(state().switches.ShowGrid);
    EXPECT_FALSE(checked(3018));
    EXPECT_EQ(button(3018), 0x04);

    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(3000));
    EXPECT_FALSE(state().switches.InsertMode);
    QTest::mouseClick(window.toolbar(), Qt::LeftButton, {}, buttonCentre(3019));
    EXPECT_TRUE(state().switches.InsertMode);
    EXPECT_EQ(button(3019), 0x05);
    EXPECT_EQ(button(3000), 0x04);
    EXPECT_EQ(action(2008)->text(), QStringLiteral("&Change"));
}

TEST_F(MainWindowTest, SwitchCommandsInvertTheSwitchItsCheckMarkAndItsButton) {
    const struct {
        int id;
        bool Switches::*flag;
        bool hasMenuItem;
    } switches[] = {
        {3011, &Switches::ShowCentres, false}, {3016, &Switches::ShowFrame, true},
        {3018, &Switches::ShowGrid, true},     {3020, &Switches::ShowBoxes, true},
        {3027, &Switches::ShowLegend, true},   {3028, &Switches::ShowNumbers, true},
        {3033, &Switches::ShowText, true},
    };
    for (const auto& row : switches) {
        const bool before = state().switches.*row.flag;
        window.dispatchCommand(row.id);
        EXPECT_EQ(state().switches.*row.flag, !before) << row.id;
        EXPECT_EQ(button(row.id), before ? 0x04 : 0x05) << row.id;
        if (row.hasMenuItem) {
            EXPECT_EQ(checked(row.id), !before) << row.id;
        }
    }
    window.dispatchCommand(2042);
    EXPECT_TRUE(state().switches.ThickTrack);
    EXPECT_TRUE(checked(2042));
}

TEST_F(MainWindowTest, ModeButtonsActAsTwoWaySelectors) {
    const struct {
        int id;
        bool Switches::*mode;
        bool on;
        int onButton;
        int offButton;
    } steps[] = {
        {3019, &Switches::InsertMode, true, 3019, 3000},
        {2008, &Switches::InsertMode, false, 3019, 3000},
        {2008, &Switches::InsertMode, true, 3019, 3000},
        {3000, &Switches::InsertMode, false, 3019, 3000},
        {3024, &Switches::Projected, true, 3024, 3029},
        {2045, &Switches::Projected, false, 3024, 3029},
        {2045, &Switches::Projected, true, 3024, 3029},
        {3029, &Switches::Projected, false, 3024, 3029},
        {2051, &Switches::ColorMode, false, 2052, 2051},
        {2050, &Switches::ColorMode, true, 2052, 2051},
        {2050, &Switches::ColorMode, false, 2052, 2051},
        {2052, &Switches::ColorMode, true, 2052, 2051},
    };
    for (const auto& step : steps) {
        window.dispatchCommand(step.id, 0x05);
        EXPECT_EQ(state().switches.*step.mode, step.on) << step.id;
        EXPECT_EQ(button(step.onButton), step.on ? 0x05 : 0x04) << step.id;
        EXPECT_EQ(button(step.offButton), step.on ? 0x04 : 0x05) << step.id;
    }
}

TEST_F(MainWindowTest, EditItemNamesTheModeThatChoosingItSwitchesTo) {
    EXPECT_EQ(action(2008)->text(), QStringLiteral("&Insert"));
    window.dispatchCommand(2008);
    EXPECT_EQ(action(2008)->text(), QStringLiteral("&Change"));
    state().switches.InsertMode = false;
    emit menu(1)->aboutToShow();
    EXPECT_EQ(action(2008)->text(), QStringLiteral("&Insert"));
}

TEST_F(MainWindowTest, UndoAndRedoItemsNameTheStepAndAreGreyedWithoutOne) {
    window.layoutChildren();
    EXPECT_FALSE(action(4001)->isEnabled());
    EXPECT_FALSE(action(4002)->isEnabled());
    EXPECT_EQ(action(4001)->text(), QStringLiteral("&Undo\tCtrl+Z"));
    state().layout.CurNode = state().layout.LayerRoot[0];
    LayPiece(state(), &state().library.TrackTypes[1]);
    emit menu(1)->aboutToShow();
    EXPECT_TRUE(action(4001)->isEnabled());
    EXPECT_EQ(action(4001)->text(), QStringLiteral("&Undo Lay Track\tCtrl+Z"));
    window.dispatchCommand(4001);
    EXPECT_FALSE(state().layout.Modified);
    EXPECT_FALSE(action(4001)->isEnabled());
    EXPECT_EQ(action(4002)->text(), QStringLiteral("Re&do Lay Track\tCtrl+Y"));
    EXPECT_EQ(action(4002)->shortcuts().size(), 2);
    window.dispatchCommand(4002);
    EXPECT_TRUE(state().layout.Modified);
    EXPECT_EQ(action(4002)->text(), QStringLiteral("Re&do\tCtrl+Y"));
}

TEST_F(MainWindowTest, MenusOpenWithLoadTrackAndProjectedFromTheState) {
    state().switches.TrackLibraryChangeable = false;
    state().switches.Projected = true;
    emit menu(0)->aboutToShow();
    emit menu(3)->aboutToShow();
    EXPECT_FALSE(action(2010)->isEnabled());
    EXPECT_TRUE(checked(2045));
    state().switches.TrackLibraryChangeable = true;
    emit menu(0)->aboutToShow();
    EXPECT_TRUE(action(2010)->isEnabled());
}

TEST_F(MainWindowTest, ColorCheckMarkFollowsTheColourMode) {
    window.dispatchCommand(2051);
    EXPECT_FALSE(checked(2050));
    window.dispatchCommand(2052);
    EXPECT_TRUE(checked(2050));
}

TEST_F(MainWindowTest, UnitsKeepExactlyOneCheckMark) {
    window.dispatchCommand(2062);
    EXPECT_TRUE(state().switches.InchUnits);
    EXPECT_TRUE(checked(2062));
    EXPECT_FALSE(checked(2061));
    window.dispatchCommand(2061);
    EXPECT_FALSE(state().switches.InchUnits);
    EXPECT_TRUE(checked(2061));
    EXPECT_FALSE(checked(2062));
}

TEST_F(MainWindowTest, ZoomMovesTheScaleCheckMark) {
    window.dispatchCommand(3030);
    EXPECT_NE(state().view.ScaleCmd, 2022);
    for (int id : {2021, 2022, 2023, 2024, 2025, 2026, 2047}) {
        EXPECT_EQ(checked(id), id == state().view.ScaleCmd) << id;
    }
    window.dispatchCommand(2026);
    EXPECT_EQ(state().view.ScaleCmd, 2026);
    EXPECT_TRUE(checked(2026));
}

TEST_F(MainWindowTest, PrintScaleMovesItsOwnCheckMarkOnly) {
    window.dispatchCommand(2019);
    EXPECT_EQ(state().print.PrintScaleCmd, 2019);
    EXPECT_TRUE(checked(2019));
    EXPECT_FALSE(checked(2015));
    EXPECT_TRUE(checked(2022));
}

TEST_F(MainWindowTest, UnknownAndInertCommandsChangeNothing) {
    for (int id : {0, 666, 2054, 2035, 2048, 9999}) {
        window.dispatchCommand(id);
    }
    EXPECT_EQ(state().layout.ActiveLayer, 0);
    EXPECT_EQ(button(3001), 0x25);
    EXPECT_TRUE(boxes.asked.empty());
}

TEST_F(MainWindowTest, MemoryShowsTheTrackTypeCountAndKeepsIt) {
    state().library.TrackTypeCount = 42;
    window.dispatchCommand(2038);
    EXPECT_EQ(pane(0), QStringLiteral("Menu: 42"));
    EXPECT_EQ(state().statusText, "Menu: 42");
}

TEST_F(MainWindowTest, MenuHelpShowsWhileBrowsingAndTheStatusComesBack) {
    SetStatusText(state(), "node 1 open end");
    emit menu(0)->hovered(action(3021));
    EXPECT_EQ(pane(0), QStringLiteral("Open layout file"));
    emit menu(1)->hovered(action(2060));
    EXPECT_EQ(pane(0), QString());
    emit menu(1)->aboutToHide();
    EXPECT_EQ(pane(0), QStringLiteral("node 1 open end"));
}

TEST_F(MainWindowTest, ToolbarHelpShowsWhileAButtonIsHeld) {
    SetStatusText(state(), "node 1 open end");
    QTest::mousePress(window.toolbar(), Qt::LeftButton, {}, buttonCentre(3010));
    EXPECT_EQ(pane(0), QStringLiteral("Calculator"));
    QTest::mouseMove(window.toolbar(), QPoint(2, 2));
    QTest::mouseRelease(window.toolbar(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(pane(0), QStringLiteral("node 1 open end"));
    EXPECT_FALSE(state().layout.Modified);
}

TEST_F(MainWindowTest, ToolbarButtonsShowTheirHelpAsATooltip) {
    const struct {
        int command;
        const char* tip;
    } cases[] = {{3021, "Open layout file"}, {3001, "Enable layer 1"}, {3033, ""}};
    const QString status = pane(0);
    for (const auto& c : cases) {
        const QPoint at = buttonCentre(c.command);
        QHelpEvent help(QEvent::ToolTip, at, window.toolbar()->mapToGlobal(at));
        QCoreApplication::sendEvent(window.toolbar(), &help);
        const bool shown = *c.tip != '\0';
        EXPECT_EQ(help.isAccepted(), shown) << c.command;
        if (shown) {
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip)) << c.command;
        }
    }
    EXPECT_EQ(pane(0), status);
}

TEST_F(MainWindowTest, NodePopupItemsReachTheCommandsWithTheirHelp) {
    SetStatusText(state(), "node 1 open end");
    emit window.layoutView()->commandHovered(2048);
    EXPECT_EQ(pane(0), QStringLiteral("Selected track node number"));
    emit window.layoutView()->popupClosed();
    EXPECT_EQ(pane(0), QStringLiteral("node 1 open end"));
    emit window.layoutView()->commandTriggered(2049);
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
    EXPECT_EQ(status.bottom(), client.bottom());
    EXPECT_EQ(status.width(), client.width());
    EXPECT_EQ(view.top(), toolbar.height());
    EXPECT_EQ(view.left(), 0);
    EXPECT_EQ(view.height(), client.height() - toolbar.height() - status.height());
    EXPECT_EQ(view.width(), client.width() - window.trkMenuWidth());
    EXPECT_EQ(menu.left(), view.right() + 1);
    EXPECT_EQ(menu.width(), window.trkMenuWidth());
    EXPECT_EQ(menu.height(), view.height());
    EXPECT_GE(window.trkMenuWidth(), 20 * window.fontMetrics().averageCharWidth() + 2);
}

TEST_F(MainWindowTest, HidingTheTrackMenuGivesTheViewTheFullWidth) {
    const int shownWidth = window.trkMenuWidth();
    window.dispatchCommand(2039);
    EXPECT_FALSE(checked(2039));
    EXPECT_EQ(window.trkMenuWidth(), 0);
    EXPECT_EQ(window.trackMenu(), nullptr);
    EXPECT_EQ(window.layoutView()->width(), window.clientArea()->width());
    window.dispatchCommand(2039);
    EXPECT_TRUE(checked(2039));
    EXPECT_EQ(window.trkMenuWidth(), shownWidth);
    EXPECT_TRUE(window.trackMenu()->isVisible());
}

TEST_F(MainWindowTest, AWideLibraryWidensTheTrackMenu) {
    state().library.LibraryMaxDx = 1201.9;
    window.layoutChildren();
    EXPECT_EQ(window.trkMenuWidth(), 600);
    EXPECT_EQ(window.layoutView()->width(), window.clientArea()->width() - 600);
}

TEST_F(MainWindowTest, ResizingTilesAgainOnceTheEventsAreThrough) {
    window.resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.layoutView()->width() + window.trkMenuWidth(), window.clientArea()->width());
    EXPECT_EQ(window.statusBarControl()->geometry().bottom(), window.clientArea()->rect().bottom());
}

TEST_F(MainWindowTest, ExitWithoutChangesAsksNothing) {
    window.dispatchCommand(3015);
    EXPECT_TRUE(boxes.asked.empty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, DiscardQuestionGuardsExitCloseNewAndTheSession) {
    state().layout.Modified = true;
    state().switches.TrackLibraryChangeable = false;
    window.dispatchCommand(3015);
    window.close();
    window.dispatchCommand(2013);
    EXPECT_FALSE(window.allowSessionEnd());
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
    EXPECT_FALSE(state().switches.TrackLibraryChangeable);

    boxes.answer = QMessageBox::Yes;
    EXPECT_TRUE(window.allowSessionEnd());
    window.dispatchCommand(2013);
    EXPECT_FALSE(state().layout.Modified);
    EXPECT_TRUE(state().switches.TrackLibraryChangeable);
    EXPECT_TRUE(action(2010)->isEnabled());
}

TEST_F(MainWindowTest, NewForgetsTheLayoutFile) {
    const int16_t oldNumber = state().layout.LayerRoot[0]->number;
    state().LayoutFileName = "/home/anna/yard.lot";
    window.setTitle(state().LayoutFileName);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferrovel - yard"));
    window.dispatchCommand(2013);
    EXPECT_TRUE(state().LayoutFileName.empty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferrovel - (untitled)"));
    EXPECT_GT(state().layout.LayerRoot[0]->number, oldNumber);
    EXPECT_EQ(state().layout.CurNode, state().layout.LayerRoot[0]);
}

TEST_F(MainWindowTest, CloseWithYesClosesOnce) {
    state().layout.Modified = true;
    boxes.answer = QMessageBox::Yes;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(boxes.asked.size(), 1u);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, AcceleratorsReachTheCommands) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_4);
    EXPECT_EQ(state().layout.ActiveLayer, 3);
    QTest::keyClick(&window, Qt::Key_2, Qt::AltModifier);
    EXPECT_FALSE(state().layout.LayerShown[1]);
    QTest::keyClick(&window, Qt::Key_Insert);
    EXPECT_TRUE(state().switches.InsertMode);
    QTest::keyClick(window.layoutView(), Qt::Key_Plus);
    EXPECT_EQ(state().view.ScaleCmd, 2025);
}

TEST_F(MainWindowTest, StandardKeysGoThroughTheirMenuCommands) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("ferrovel-keys-" + std::to_string(getpid()));
    state().LayoutFileName = saved.string();
    state().layout.Modified = true;
    QTest::keyClick(window.layoutView(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_FALSE(state().layout.Modified);
    std::filesystem::remove(saved);

    state().layout.Modified = true;
    QTest::keyClick(window.layoutView(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(window.layoutView(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(boxes.asked[1].text, QStringLiteral("Discard all editing?"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(state().LayoutFileName, saved.string());

    QTest::keyClick(window.layoutView(), Qt::Key_Home);
    EXPECT_TRUE(checked(state().view.ScaleCmd));
    for (const TrackNode* root : state().layout.LayerRoot) {
        EXPECT_GT(NodeWinX(state().view, *root), 0);
        EXPECT_LT(NodeWinX(state().view, *root), state().view.ViewWidth);
    }
}

TEST_F(MainWindowTest, KeysComeBackToTheMainWindowAfterACommand) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.dispatchCommand(2037);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.layoutView());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    EXPECT_EQ(state().view.ScaleCmd, 2024);
}

} // namespace
