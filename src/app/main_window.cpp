// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"

#include "app/catalogue_commands.h"
#include "app/command_state.h"
#include "app/command_table.h"
#include "app/confirm_discard.h"
#include "app/dropped_file.h"
#include "app/language_commands.h"
#include "app/main_menu.h"
#include "app/window_title.h"
#include "check/qt/check_window.h"
#include "check/qt/profile_window.h"
#include "controls/program_controls.h"
#include "controls/status_bar.h"
#include "controls/tool_bar.h"
#include "dialogs/library_chooser.h"
#include "dialogs/run_dialog.h"
#include "files/layout_commands.h"
#include "geometry/placement.h"
#include "library/library_file.h"
#include "library/line_reader.h"
#include "model/nodes.h"
#include "platform/file_search.h"
#include "platform/qt/core_texts.h"
#include "platform/qt/file_names.h"
#include "platform/reports.h"
#include "scene/qt/scene_view.h"
#include "trackmenu/qt/track_menu.h"
#include "units/numbers.h"
#include "view/frame_file.h"
#include "view/node_info.h"
#include "view/recompute.h"
#include "view/view_transform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QUrl>
#include <filesystem>

namespace {

// Runs the main window: it builds the actions and menus, tiles the client area and turns user
// input into commands. Menu items, shortcuts and toolbar buttons meet in dispatchCommand, which
// calls the handler from the command table and then syncControls, so the controls follow the
// state. The toolbar, status bar and panes are made by the first tiling, not by the constructor,
// so code that may run earlier checks their pointers for null. Tiling starts from a resize of
// client_ or from a call to layoutChildren or layoutChildrenAfter. What would drop unsaved work
// asks through confirmDiscard first.
constexpr int kTrackMenuMinChars = 20;

// Gives the screen's size in whole millimetres, rounded, and then in pixels, both width before
// height.
DisplayMetrics displayMetrics(const QWidget& window) {
    const QScreen* screen = window.screen();
    const QSizeF mm = screen->physicalSize();
    const QSize px = screen->geometry().size();
    return {ClampedSize(qRound(mm.width())), ClampedSize(qRound(mm.height())),
            ClampedSize(px.width()), ClampedSize(px.height())};
}

// The first local file of a drag that the window takes, or an empty path.
std::string droppedPath(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    // Files of other kinds are passed over, so a drag of several files yields the first usable one
    // and the rest are ignored.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            const std::string path = PathFromUrl(url);
            if (DroppedFileKind(path) != DroppedKind::None) {
                return path;
            }
        }
    }
    return {};
}

// The command of a menu item; none for a separator.
Command commandOf(const QAction* action) {
    // An action without data gives 0 here, which is the number of kSeparator.
    return static_cast<Command>(action->data().toInt());
}

} // namespace

// The members are built in the order of their declaration: platform_ comes before state_, which
// takes it, and state_ before clipboardFile_ and recovery_, which take state_. Moving the
// declarations in the header would hand out objects that are not built yet.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), platform_(this), state_(platform_), clipboardFile_(state_),
      recovery_(state_), client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Ferrovel"));
    setWindowIcon(QIcon(QStringLiteral(":/ferrovel.svg")));
    setCentralWidget(client_);
    // A sensible size for window managers that do not maximize, or when the user restores it.
    if (const QScreen* screen = this->screen()) {
        // On a free area of 1920 by 1040 this gives 1440 by 780.
        resize(screen->availableGeometry().size() * 3 / 4);
    }
    InitView(state_.view, ClampedSize(client_->width()), ClampedSize(client_->height()),
             displayMetrics(*this));
    // The tiling hangs on this filter: eventFilter sees the resizes of client_ and schedules the
    // layout.
    client_->installEventFilter(this);
    platform_.setTitleHandler([this](const std::string& fileName) { setTitle(fileName); });
    platform_.setDialogRunner([this](const std::string& templateName) {
        const int result = RunDialog(this, state_, templateName);
        takeKeysBack();
        return result;
    });
    platform_.setFolderMemory({[this](const QString& dialog) { return settings_.folder(dialog); },
                               [this](const QString& dialog, const QString& folder) {
                                   settings_.setFolder(dialog, folder);
                               }});
    platform_.setFileDialogExtras([](QFileDialog& dialog) { AddLibraryChooser(dialog); });
    platform_.setCatalogueImporter(
        [this](const std::string& path) { ImportCatalogueAndLoad(*this, path); });
    // From here the order matters: makeMenus and syncControls look actions up with at(), so
    // makeActions must have filled actions_ before them.
    setAcceptDrops(true);
    makeActions();
    makeMenus();
    setTitle({});
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // Unsaved work keeps the session alive when the user may not even be asked.
        if (state_.layout.Modified && !(manager.allowsInteraction() && allowSessionEnd())) {
            manager.cancel();
        }
    });
    syncControls();
}

// Takes back the two pointers that the tiling gave to platform_. client_ and its child widgets are
// deleted by the Qt base class, after the members of this class are gone.
MainWindow::~MainWindow() {
    platform_.setStatusBar(nullptr);
    platform_.setLayoutView(nullptr);
}

void MainWindow::makeActions() {
    for (const CommandRow& command : CommandTable()) {
        // A row with neither text nor key gets no action; commandAction returns null for it, while
        // dispatchCommand can still run it by id.
        if (command.text == nullptr && command.key == nullptr) {
            continue;
        }
        auto* action = new QAction(this);
        if (command.text != nullptr) {
            action->setText(QCoreApplication::translate("Command", command.text));
        }
        // Adding the action to the window itself lets its shortcut work even when no menu holds
        // it.
        if (command.key != nullptr) {
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(command.key)));
            addAction(action);
        }
        action->setData(CommandId(command.id));
        // Whether an item can be checked is settled once, here; syncControls later sets only the
        // mark.
        action->setCheckable(MenuCheck(state_, command.id).has_value());
        const Command id = command.id;
        connect(action, &QAction::triggered, this, [this, id] { dispatchCommand(id); });
        actions_[id] = action;
    }
}

// Builds the menu bar from FerrovelMenu() with the shared actions of actions_, so a change made to
// an action in syncControls shows in its menu without a rebuild.
void MainWindow::makeMenus() {
    for (const MenuLayout& layout : FerrovelMenu()) {
        QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("Menu", layout.title));
        // Only the items given a tooltip of their own show one: the greyed ones say why.
        menu->setToolTipsVisible(true);
        for (Command id : layout.items) {
            if (id == kSeparator) {
                menu->addSeparator();
            } else {
                menu->addAction(actions_.at(id));
            }
            // The submenu hangs on the Language action itself, and it needs its own hovered
            // connection to show help for its items.
            if (id == Command::Language) {
                auto* languages = new QMenu(this);
                actions_.at(id)->setMenu(languages);
                FillLanguageMenu(
                    *languages, [this](Command item) { return actions_.at(item); }, settings_);
                connect(languages, &QMenu::hovered, this,
                        [this](QAction* action) { showHelp(commandOf(action)); });
            }
            if (id == Command::RecentFiles) {
                recentMenu_ = new QMenu(this);
                actions_.at(id)->setMenu(recentMenu_);
                // The list is read anew whenever the parent menu opens, so files opened since the
                // last time appear.
                connect(menu, &QMenu::aboutToShow, this, &MainWindow::refreshRecentMenu);
                connect(recentMenu_, &QMenu::hovered, this,
                        [this](QAction* action) { showHelp(commandOf(action)); });
            }
        }
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::syncControls);
        connect(menu, &QMenu::hovered, this,
                [this](QAction* action) { showHelp(commandOf(action)); });
        connect(menu, &QMenu::aboutToHide, this, &MainWindow::restoreStatus);
    }
}

// Rebuilds the submenu from the settings; clear() also deletes the old items, which the menu owns,
// and their connections go with them.
void MainWindow::refreshRecentMenu() {
    recentMenu_->clear();
    const std::vector<std::string> paths = settings_.recentFiles();
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        QString path = DisplayText(paths[i]);
        // A single & would mark a shortcut letter and vanish from the text: "R&D" must be passed
        // as "R&&D" to read as "R&D".
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number goes in before the path, so a "%2" inside a path is not taken for a
        // placeholder. The first item becomes "&1 " and its path, with 1 as its key.
        QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
        const Command id = NthCommand(Command::RecentFile1, i);
        item->setData(CommandId(id));
        connect(item, &QAction::triggered, this, [this, id] { dispatchCommand(id); });
    }
    actions_.at(Command::RecentFiles)->setEnabled(!paths.empty());
}

// Opens the entry at a zero-based index of the recent files. An index outside the list does
// nothing, and a missing file is taken off the list before the user is asked about unsaved work.
void MainWindow::openRecentFile(int index) {
    const std::vector<std::string> paths = settings_.recentFiles();
    if (index < 0 || index >= static_cast<int>(paths.size())) {
        return;
    }
    const std::string path = paths[index];
    // With the error_code overload a failed query counts as a missing file instead of throwing.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) {
        settings_.removeRecentFile(path);
        ReportError(platform_, "Missing file: %s (taken off the recent files)", path.c_str());
        return;
    }
    // True means that the user keeps the present layout, so the opening stops here.
    if (confirmDiscard()) {
        return;
    }
    // The count must be read before the opening, so that layoutChildrenAfter can tell whether the
    // layout was placed in the meantime.
    const uint32_t placements = state_.layout.placements;
    OpenLayoutFile(state_, path);
    layoutChildrenAfter(placements);
}

QAction* MainWindow::commandAction(Command id) const {
    const auto found = actions_.find(id);
    return found != actions_.end() ? found->second : nullptr;
}

TrackMenu* MainWindow::trackMenu() const {
    return state_.trackMenu.TrackMenuShown ? trackMenu_ : nullptr;
}

// Looks the row up, runs its handler, then brings the controls in line with the new state and
// returns the keyboard focus to the window. An unknown id or a row without a handler ends before
// any of this.
void MainWindow::dispatchCommand(Command id, uint8_t toolbarState) {
    const CommandRow* command = FindCommand(id);
    if (command == nullptr || command->handler == nullptr) {
        return;
    }
    command->handler(*this, {command->id, toolbarState});
    syncControls();
    takeKeysBack();
}

// A closed dialog may leave no window active on some desktops, and the next key would be lost.
void MainWindow::takeKeysBack() {
    // While a modal dialog or a popup is open it needs the keys itself, and a window that is
    // closing or hidden must not be activated.
    if (closing_ || !isVisible() || QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr) {
        return;
    }
    if (!isActiveWindow()) {
        activateWindow();
    }
    QWidget* focus = QApplication::focusWidget();
    // Focus already inside this window stays where it is; only missing focus, or focus in another
    // window, moves to the layout view.
    if ((focus == nullptr || focus->window() != this) && layoutView_ != nullptr) {
        layoutView_->setFocus(Qt::OtherFocusReason);
    }
}

// A drag that is not accepted here leads to no drop, so dropEvent gets only drags with a usable
// file.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedPath(event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::string path = droppedPath(event->mimeData());
    if (path.empty()) {
        return;
    }
    event->acceptProposedAction();
    const uint32_t placements = state_.layout.placements;
    // A layout replaces the work, so it asks first.
    const bool refused = DroppedFileKind(path) == DroppedKind::Layout && confirmDiscard();
    if (!refused && OpenDroppedFile(state_, path)) {
        layoutChildrenAfter(placements);
    }
    syncControls();
    takeKeysBack();
}

// Pulls the state into the actions, the toolbar and the side windows. It runs after commands, when
// a menu opens and after picks in the panes, so it must stay cheap and must not start commands
// itself.
void MainWindow::syncControls() {
    for (const auto& [id, action] : actions_) {
        if (const std::optional<bool> checked = MenuCheck(state_, id)) {
            // setChecked emits toggled but not triggered, and dispatchCommand hangs on triggered,
            // so setting a mark here does not run the command.
            action->setChecked(*checked);
        }
    }
    actions_.at(Command::ToggleInsertMode)
        ->setText(state_.editMode.InsertMode ? QCoreApplication::translate("Command", "&Change")
                                             : QCoreApplication::translate("Command", "&Insert"));
    // The tooltip carries the reason for a greyed item; makeMenus has turned tooltips on for the
    // menus.
    for (const Command id : {Command::LoadTrack, Command::ImportTrack}) {
        QAction* action = actions_.at(id);
        action->setEnabled(state_.libraryLock.TrackLibraryChangeable);
        action->setToolTip(ScreenText(WhyGreyed(state_, id)));
    }
    const LayoutHistory& history = state_.history;
    // The menu text without its key, from the command table, and the step's name as the
    // screen shows the core's texts.
    const auto named = [](const char* command, const char* step, const char* key) {
        // Cuts the key off at the tab so that the step's name can go between: "&Undo\tCtrl+Z" with
        // a step shown as "Rotate" gives "&Undo Rotate\tCtrl+Z". Without a step the key is simply
        // put back.
        const QString item =
            QCoreApplication::translate("Command", command).section(QLatin1Char('\t'), 0, 0);
        return step ? QStringLiteral("%1 %2\t%3").arg(item, ScreenText(step), key)
                    : QStringLiteral("%1\t%2").arg(item, key);
    };
    actions_.at(Command::Undo)->setText(named("&Undo\tCtrl+Z", history.undoName(), "Ctrl+Z"));
    actions_.at(Command::Undo)->setEnabled(history.canUndo());
    actions_.at(Command::Redo)->setText(named("Re&do\tCtrl+Y", history.redoName(), "Ctrl+Y"));
    actions_.at(Command::Redo)->setEnabled(history.canRedo());
    // The constructor calls this method before the first tiling has made a toolbar.
    if (toolbar_ != nullptr) {
        SyncToolbar(*toolbar_, state_);
    }
    // Hidden windows are skipped, so showProfile and show3DView have to bring their window up to
    // date when they show it again.
    if (profile_ != nullptr && profile_->isVisible()) {
        profile_->refresh();
    }
    if (scene_ != nullptr && scene_->isVisible()) {
        scene_->refresh();
    }
}

// Makes the window on first use and keeps it afterwards. A null node leaves out lookAt.
void MainWindow::show3DView(const TrackNode* at) {
    if (scene_ == nullptr) {
        scene_ = new SceneView(state_, this);
        // With a parent and no such flag the view would be drawn inside the main window instead of
        // in a window of its own.
        scene_->setWindowFlag(Qt::Window);
        connect(scene_, &SceneView::step, this,
                [this](Command command) { dispatchCommand(command); });
    } else {
        scene_->refresh();
    }
    if (at != nullptr) {
        scene_->lookAt(*at);
    }
    scene_->show();
    scene_->raise();
}

void MainWindow::showProfile(const TrackNode* node) {
    if (profile_ == nullptr) {
        profile_ = new ProfileWindow(state_, this);
        connect(profile_, &ProfileWindow::nodeChosen, this, &MainWindow::chooseNode);
        // Placed only when it is made, so a place chosen by the user later is kept. With a right
        // edge at 1400, a track menu of 200 and a profile 500 wide, the left edge is 1400 - 200 -
        // 500 - 16 = 684, just left of the track menu.
        const QRect frame = geometry();
        profile_->move(frame.right() - trkMenuWidth_ - profile_->width() - 16, frame.top() + 80);
    }
    profile_->showFrom(node);
    profile_->show();
    profile_->raise();
}

void MainWindow::showCheck() {
    if (check_ == nullptr) {
        check_ = new CheckWindow(state_, this);
        connect(check_, &CheckWindow::nodeChosen, this, &MainWindow::chooseNode);
        const QRect frame = geometry();
        check_->move(frame.left() + 40, frame.bottom() - check_->height() - 60);
    }
    // The check runs again on each call, also when the window is open already.
    check_->runCheck();
    check_->show();
    check_->raise();
}

// An unknown number leaves the current node as it is.
void MainWindow::chooseNode(int32_t number) {
    TrackNode* node = FindNodeByNumber(state_.layout, number);
    if (node == nullptr) {
        return;
    }
    // relabelCurrent needs the old node as well as the new one, so the old pointer is saved before
    // CurNode changes.
    TrackNode* previous = state_.layout.CurNode;
    state_.layout.CurNode = node;
    platform_.relabelCurrent(previous);
    ShowNodeStatus(state_, node);
    syncControls();
}

// The reason why a command is greyed takes the place of its help text.
void MainWindow::showHelp(Command id) {
    const std::string greyed = WhyGreyed(state_, id);
    platform_.setStatusPart(0, greyed.empty() ? CommandHelp(id) : greyed);
}

// Puts back the text that showHelp covered; state_.statusText is not touched by the help.
void MainWindow::restoreStatus() {
    platform_.setStatusPart(0, state_.statusText);
}

// Pressing a button shows its help and releasing it restores the status; other codes are ignored.
void MainWindow::toolbarNotification(int command, int code) {
    if (code == ToolBarNotifyDown) {
        showHelp(static_cast<Command>(command));
    } else if (code == ToolBarNotifyUp) {
        restoreStatus();
    }
}

// The title changes exactly when a file becomes the layout's own, by Open or Save, or when the
// layout gives up its file.
void MainWindow::setTitle(const std::string& fileName) {
    setWindowTitle(WindowTitle(fileName));
    // The path is stored absolute and without dots, so it holds in a later run started elsewhere:
    // "../a/b" from /home/work becomes /home/a/b. An empty name, for an untitled layout, adds
    // nothing.
    if (!fileName.empty()) {
        settings_.addRecentFile(std::filesystem::absolute(fileName).lexically_normal().string());
    }
    // With unsaved changes the recovery copy must stay; offerRecovery relies on this by setting
    // Modified before it calls setTitle.
    if (!state_.layout.Modified) {
        recovery_.remove();
    }
}

void MainWindow::exitProgram() {
    // The flag is set first because closeEvent then skips the question.
    closing_ = true;
    close();
}

bool MainWindow::allowSessionEnd() {
    // confirmDiscard returns true when the user keeps the work, which is the opposite of this
    // method's result.
    if (confirmDiscard()) {
        return false;
    }
    recovery_.remove();
    return true;
}

// The recovery copy stays until the work is really gone: an open that is cancelled or refused
// keeps the layout with its changes.
bool MainWindow::confirmDiscard() {
    return ConfirmDiscard(state_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closing_ && confirmDiscard()) {
        event->ignore();
        takeKeysBack();
        return;
    }
    // Also stops takeKeysBack from activating the window again while it goes away.
    closing_ = true;
    // Without a showRemembered call the stored place is left as it was.
    if (rememberWindow_) {
        settings_.setWindow(saveGeometry(), isMaximized());
    }
    recovery_.remove();
    event->accept();
}

void MainWindow::showRemembered() {
    rememberWindow_ = true;
    const QByteArray geometry = settings_.windowGeometry();
    // The order counts: restoreGeometry runs before the maximized flag is read, so a maximized
    // window still has its old normal size to return to.
    if (geometry.isEmpty() || !restoreGeometry(geometry) || settings_.windowMaximized()) {
        showMaximized();
    } else {
        show();
    }
}

// Goes through the copies until one is opened: a refused one is deleted, one that fails to open is
// kept, and after a success the rest wait for the next start.
void MainWindow::offerRecovery() {
    for (const RecoveryCopy::Left& copy : recovery_.leftBehind()) {
        const std::string name =
            copy.layoutFile.empty() ? std::string("(untitled)") : BaseName(copy.layoutFile);
        const std::string when =
            copy.written.toString(QStringLiteral("yyyy-MM-dd hh:mm")).toStdString();
        const bool open = platform_.askYesNo(
            FormatText("Ferrovel did not end normally. Open the recovery copy of %s from %s?\n"
                       "No deletes the copy.",
                       name.c_str(), when.c_str()));
        if (!open) {
            RecoveryCopy::discard(copy);
            continue;
        }
        const uint32_t placements = state_.layout.placements;
        // The library and frame lie beside the user's file, not beside the copy.
        const std::string path = PathFromQt(copy.path);
        if (!OpenLayoutFile(state_, path, FolderOf(copy.layoutFile))) {
            ReportError(platform_,
                        "The recovery copy of %s is kept as %s: the next start offers it again.",
                        name.c_str(), path.c_str());
            continue;
        }
        // Keeps the copy itself out of the recent files, where the opening may have put it as if
        // it were a file of the user's.
        settings_.removeRecentFile(PathFromQt(QFileInfo(copy.path).absoluteFilePath()));
        // The work is unsaved: it belongs to the user's file, not to the copy.
        state_.layout.Modified = true;
        state_.LayoutFileName = copy.layoutFile;
        setTitle(state_.LayoutFileName);
        layoutChildrenAfter(placements);
        // The old copy goes only once the work is shown and kept safe by a copy of this run.
        recovery_.writeNow();
        RecoveryCopy::discard(copy);
        return;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        // The event is only noted here and still goes on to the base class.
        needsLayout_ = true;
        scheduleLayout();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Tiling waits for the event loop, so that a burst of size changes tiles once.
void MainWindow::scheduleLayout() {
    // Of three resizes in a row the first queues a call and the other two return here, so one
    // tiling runs with the final size.
    if (layoutScheduled_) {
        return;
    }
    layoutScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the tiling, so a resize caused by it can queue another. If a direct
            // layoutChildrenAfter call has tiled in the meantime, needsLayout_ is false and
            // nothing is left to do.
            layoutScheduled_ = false;
            if (needsLayout_) {
                layoutChildren();
            }
        },
        Qt::QueuedConnection);
}

void MainWindow::createToolbar() {
    // The layer state is set before SyncToolbar reads it at the end of this method.
    state_.layout.ActiveLayer = 0;
    state_.layout.LayerShown.fill(true);
    toolbar_ = ToolBarCreate(client_, ToolbarControlId, ToolbarGlyphCount,
                             QString::fromLatin1(ToolbarGlyphResource), ProgramToolbarButtons);
    toolbar_->setToolTipSource([](int command) {
        return QString::fromStdString(CommandHelp(static_cast<Command>(command)));
    });
    connect(toolbar_, &ToolBarControl::notification, this, &MainWindow::toolbarNotification);
    connect(toolbar_, &ToolBarControl::commandTriggered, this, [this](int command, int state) {
        // Only the low byte is passed on: a state of 0x101 arrives as 1.
        dispatchCommand(static_cast<Command>(command), state & 0xFF);
    });
    toolbar_->setCommandText([](int command) {
        QString text = QString::fromStdString(CommandHelp(static_cast<Command>(command)));
        const CommandRow* row = FindCommand(static_cast<Command>(command));
        // A command without help text falls back on its menu text, with the & marks taken out.
        if (text.isEmpty() && row != nullptr && row->text != nullptr) {
            text = QCoreApplication::translate("Command", row->text).remove(QLatin1Char('&'));
        }
        return text;
    });
    toolbar_->show();
    SyncToolbar(*toolbar_, state_);
}

void MainWindow::createPanes() {
    layoutView_ = new LayoutView(state_, client_);
    connect(layoutView_, &LayoutView::commandTriggered, this,
            [this](int id) { dispatchCommand(static_cast<Command>(id)); });
    connect(layoutView_, &LayoutView::commandHovered, this,
            [this](int id) { showHelp(static_cast<Command>(id)); });
    connect(layoutView_, &LayoutView::popupClosed, this, &MainWindow::restoreStatus);
    connect(layoutView_, &LayoutView::nodePicked, this, &MainWindow::syncControls);
    platform_.setLayoutView(layoutView_);
    trackMenu_ = new TrackMenu(state_, client_);
    trackMenu_->setWindowTitle(TrackMenu::tr("Tracks"));
    connect(trackMenu_, &TrackMenu::clicked, this, &MainWindow::syncControls);
    // Comes last, because loading the defaults may already need both panes and the view known to
    // platform_.
    viewFirstCreate();
}

// The defaults are read once per run, when the layout view first appears.
void MainWindow::viewFirstCreate() {
    if (!state_.window.ViewFirstCreate) {
        return;
    }
    // Cleared before the loading, so a tiling started by it does not load the defaults again.
    state_.window.ViewFirstCreate = false;
    LoadDefaultLibrary(state_);
    LoadDefaultFrame(state_);
    NewLayout(state_);
}

void MainWindow::layoutChildren() {
    // With the present count the layout is recomputed unless the tiling itself places it.
    layoutChildrenAfter(state_.layout.placements);
}

// Tiles the client area and makes the missing parts on the first call. The argument is the value
// of layout.placements before the caller's change: if it was 7 and is now 8, the layout has been
// placed since and the recompute at the end is left out.
void MainWindow::layoutChildrenAfter(uint32_t placements) {
    needsLayout_ = false;
    if (statusBar_ == nullptr) {
        statusBar_ = StatusBarCreate(client_, StatusFontPoints, StatusPaneWidths);
        platform_.setStatusBar(statusBar_);
        statusBar_->show();
    } else {
        StatusBarResize(statusBar_);
    }
    // Both bar heights must be known before the panes, which get what is left between them.
    const int statusHeight = StatusBarHeight(statusBar_);
    if (toolbar_ == nullptr) {
        createToolbar();
    }
    const int toolbarHeight = toolbar_->frameGeometry().height();

    // The panes come first so that the first tiling already measures the default library.
    if (layoutView_ == nullptr) {
        createPanes();
    }

    trkMenuWidth_ = 0;
    if (state_.trackMenu.TrackMenuShown) {
        const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // The pane's own scroll bar must not eat into the 20 characters for the piece names.
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // With characters 7 wide, a border of 1 and a scroll bar of 16 this is 20 * 7 + 2 + 2 + 16
        // = 160.
        trkMenuWidth_ =
            kTrackMenuMinChars * fontMetrics().averageCharWidth() + 2 * border + 2 + scrollBar;
        const int maxx = GetLibraryMaxDx(state_.library);
        DebugPrintf("TrkMenuWidth = %d, maxx=%d\n", trkMenuWidth_, maxx);
        // Half the widest library piece may widen the pane but not narrow it: against 160, a maxx
        // of 500 gives 250, while 300 gives 150 and leaves 160.
        if (maxx / 2 > trkMenuWidth_) {
            trkMenuWidth_ = maxx / 2;
        }
        DebugPrintf("TrkMenuWidth = %d\n", trkMenuWidth_);
    }

    // A hidden track menu has width 0 here, so the layout view takes the full width. From a client
    // height of 800, bars of 40 and 25 leave 735.
    const int width = client_->width();
    const int height = client_->height() - toolbarHeight - statusHeight;
    layoutView_->setGeometry(0, toolbarHeight, width - trkMenuWidth_, height);
    layoutView_->show();
    trackMenu_->setGeometry(width - trkMenuWidth_, toolbarHeight, trkMenuWidth_, height);
    trackMenu_->setVisible(state_.trackMenu.TrackMenuShown);
    trackMenu_->repaintMenu();

    PlaceScrollThumbs(state_);
    // A new size of the layout view has placed and repainted the layout already.
    if (state_.layout.placements == placements) {
        RecomputeLayout(state_);
        platform_.invalidateView();
    }
}
