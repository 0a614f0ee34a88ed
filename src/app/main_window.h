// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app_state.h"
#include "app/command_window.h"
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
class SceneView;
class QAction;
class QMenu;
class StatusBarControl;
class ToolBarControl;
class TrackMenu;

// The program's one top-level window. Its client area is tiled by the toolbar along the top,
// the status bar along the bottom, the layout view on the left and the track menu on the right;
// every menu item, accelerator and toolbar button reaches it as a command id.
class MainWindow : public QMainWindow, public CommandWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() override { return state_; }
    QWidget& dialogParent() override { return *this; }
    QtPlatform& platform() { return platform_; }
    UserSettings& settings() override { return settings_; }
    RecoveryCopy& recovery() { return recovery_; }

    // Carries out the command through the command table; commands without a row and rows
    // without a handler are ignored. toolbarState is a toolbar button's state byte.
    void dispatchCommand(Command id, uint8_t toolbarState = 0);

    void layoutChildren() override;
    void layoutChildrenAfter(uint32_t placements) override;
    void setTitle(const std::string& fileName) override;
    void exitProgram() override;
    // Whether the session may end now; asks when the layout has changes.
    bool allowSessionEnd();
    bool confirmDiscard() override;
    // Shows the window where the user left it last time, or maximized; from then on its place
    // is remembered at exit.
    void showRemembered();
    // Offers to open each recovery copy that a run which did not end normally left behind.
    void offerRecovery();
    void openRecentFile(int index) override;
    // Check marks, the mode-dependent menu items and the toolbar buttons from the state, and
    // the profile, which follows every change.
    void syncControls();
    void showProfile(const TrackNode* node) override;
    void show3DView(const TrackNode* at) override;
    void showCheck() override;
    // Makes the node of that number current, as a click on it in the view does.
    void chooseNode(int32_t number);
    ProfileWindow* profileWindow() const { return profile_; }
    SceneView* sceneView() const { return scene_; }
    CheckWindow* checkWindow() const { return check_; }

    QAction* commandAction(Command id) const;
    QWidget* clientArea() const { return client_; }
    ToolBarControl* toolbar() const { return toolbar_; }
    StatusBarControl* statusBarControl() const { return statusBar_; }
    LayoutView* layoutView() const override { return layoutView_; }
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
    SceneView* scene_ = nullptr;
    CheckWindow* check_ = nullptr;
    bool needsLayout_ = true;
    bool layoutScheduled_ = false;
    int trkMenuWidth_ = 0;
    bool closing_ = false;
};
