#pragma once

#include "files/clipboard_transfer.h"
#include "model/app_state.h"
#include "platform/qt/qt_platform.h"

#include <QMainWindow>
#include <cstdint>
#include <map>
#include <string>

class LayoutView;
class QAction;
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

    // Carries out the command of that id through the command table; ids without a row and rows
    // without a handler are ignored. toolbarState is a toolbar button's state byte.
    void dispatchCommand(int id, uint8_t toolbarState = 0);

    // Places the children for the current client size, making those that do not exist yet.
    void layoutChildren();
    // The title for the layout file's path; empty means "(untitled)".
    void setTitle(const std::string& fileName);
    // Closes the window without asking again.
    void exitProgram();
    // Whether the session may end now; asks when the layout has changes.
    bool allowSessionEnd();
    // Check marks, the mode-dependent menu items and the toolbar buttons from the state.
    void syncControls();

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
    void showHelp(int id);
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
    std::map<int, QAction*> actions_;
    QWidget* client_;
    ToolBarControl* toolbar_ = nullptr;
    StatusBarControl* statusBar_ = nullptr;
    LayoutView* layoutView_ = nullptr;
    TrackMenu* trackMenu_ = nullptr;
    bool needsLayout_ = true;
    bool layoutScheduled_ = false;
    int trkMenuWidth_ = 0;
    bool closing_ = false;
};
