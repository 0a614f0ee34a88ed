// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app_state.h"
#include "app/qt_platform.h"
#include "app/recovery_copy.h"
#include "app/user_settings.h"
#include "files/clipboard_transfer.h"
#include "platform/command.h"

#include <QMainWindow>
#include <cstdint>
#include <map>
#include <string>

class CheckWindow;
class LayoutView;
class ProfileWindow;
class QAction;
class QMenu;
class StatusBarControl;
class ToolBarControl;
class TrackMenu;

// The program's one top-level window. Its client area is tiled by the toolbar along the top,
// the status bar along the bottom, the layout view on the left and the track menu on the right;
// every menu item, accelerator and toolbar button reaches it as a command id.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return state_; }
    QtPlatform& platform() { return platform_; }
    UserSettings& settings() { return settings_; }
    RecoveryCopy& recovery() { return recovery_; }

    // Carries out the command of that id through the command table; ids without a row and rows
    // without a handler are ignored. toolbarState is a toolbar button's state byte.
    void dispatchCommand(int id, uint8_t toolbarState = 0);

    // Places the children for the current client size, making those that do not exist yet.
    void layoutChildren();
    // The same after a command that may have placed the whole layout again: the layout is only
    // placed and repainted once more when neither that command nor the new tiling did so since
    // Layout::placements was `placements`.
    void layoutChildrenAfter(uint32_t placements);
    // The title for the layout file's path; empty means "(untitled)".
    void setTitle(const std::string& fileName);
    // Closes the window without asking again.
    void exitProgram();
    // Whether the session may end now; asks when the layout has changes.
    bool allowSessionEnd();
    // The discard question: true when the caller must not go on. Work given up takes its
    // recovery copy with it.
    bool confirmDiscard();
    // Shows the window where the user left it last time, or maximized; from then on its place
    // is remembered at exit.
    void showRemembered();
    // Offers to open each recovery copy that a run which did not end normally left behind.
    void offerRecovery();
    // The recent file at that place in the list, after the discard question; a file that is
    // gone is taken off the list.
    void openRecentFile(int index);
    // Check marks, the mode-dependent menu items and the toolbar buttons from the state, and
    // the profile, which follows every change.
    void syncControls();
    // The profile window from that node, made and placed beside the view the first time.
    void showProfile(const TrackNode* node);
    // The layout check's window, with the layout checked as it is now.
    void showCheck();
    // Makes the node of that number current, as a click on it in the view does.
    void chooseNode(int32_t number);
    ProfileWindow* profileWindow() const { return profile_; }
    CheckWindow* checkWindow() const { return check_; }

    QAction* commandAction(int id) const;
    QWidget* clientArea() const { return client_; }
    ToolBarControl* toolbar() const { return toolbar_; }
    StatusBarControl* statusBarControl() const { return statusBar_; }
    LayoutView* layoutView() const { return layoutView_; }
    // The track menu pane while it is shown, else null.
    TrackMenu* trackMenu() const;
    int trkMenuWidth() const { return trkMenuWidth_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void makeActions();
    void makeMenus();
    void refreshRecentMenu();
    void showHelp(Command id);
    void restoreStatus();
    void toolbarNotification(int command, int code);
    void createToolbar();
    void createPanes();
    void viewFirstCreate();
    void scheduleLayout();
    void takeKeysBack();

    QtPlatform platform_;
    AppState state_;
    ClipboardFile clipboardFile_;
    UserSettings settings_;
    RecoveryCopy recovery_;
    std::map<Command, QAction*> actions_;
    QMenu* recentMenu_ = nullptr;
    bool rememberWindow_ = false;
    QWidget* client_;
    ToolBarControl* toolbar_ = nullptr;
    StatusBarControl* statusBar_ = nullptr;
    LayoutView* layoutView_ = nullptr;
    TrackMenu* trackMenu_ = nullptr;
    ProfileWindow* profile_ = nullptr;
    CheckWindow* check_ = nullptr;
    bool needsLayout_ = true;
    bool layoutScheduled_ = false;
    int trkMenuWidth_ = 0;
    bool closing_ = false;
};
