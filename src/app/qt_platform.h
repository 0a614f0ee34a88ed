// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/status_bar.h"
#include "platform/platform.h"
#include "view/qt/layout_view.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QFileDialog;

// Restores the previous cursor when it goes out of scope.
class OverrideCursor {
public:
    explicit OverrideCursor(Qt::CursorShape shape);
    ~OverrideCursor();
    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;
};

// The window system as the core sees it, made of Qt: boxes owned by the main window, the
// program's status bar, the layout view and the standard file dialogs.
class QtPlatform : public Platform {
public:
    explicit QtPlatform(QWidget* owner);

    void setStatusBar(StatusBarControl* bar) { statusBar_ = bar; }
    void setLayoutView(LayoutView* view) { layoutView_ = view; }
    void setTitleHandler(std::function<void(const std::string&)> handler) {
        titleHandler_ = std::move(handler);
    }
    // Runs a dialog by template name; the program's dialogs are above this layer.
    void setDialogRunner(std::function<int(const std::string&)> runner) {
        dialogRunner_ = std::move(runner);
    }
    // Where each file dialog starts, by its title, and what it learns from the file chosen.
    struct FolderMemory {
        std::function<QString(const QString& dialog)> recall;
        std::function<void(const QString& dialog, const QString& folder)> remember;
    };
    void setFolderMemory(FolderMemory memory) { folders_ = std::move(memory); }
    // Adds to a file dialog before it opens, such as the libraries beside "Load track".
    void setFileDialogExtras(std::function<void(QFileDialog&)> extras) {
        fileDialogExtras_ = std::move(extras);
    }
    // Runs the import of a catalogue; the import dialog is above this layer.
    void setCatalogueImporter(std::function<void(const std::string&)> importer) {
        catalogueImporter_ = std::move(importer);
    }
    // Stands in for the sound, where there is nobody to hear it (batch runs).
    void setBeepHandler(std::function<void()> handler) { beepHandler_ = std::move(handler); }
    bool waitCursorShown() const { return waitCursor_.has_value(); }

    void showWarning(const std::string& text) override;
    void showFatal(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void showMessage(const std::string& text) override;
    void beep() override;
    void setStatusPart(int part, const std::string& text) override;
    void invalidateView() override;
    void drawFrom(TrackNode* node) override;
    void notePieces(const std::vector<TrackNode*>& nodes) override;
    void redrawPieces(const std::vector<TrackNode*>& nodes) override;
    void relabelCurrent(TrackNode* previous) override;
    void relabelShift(TrackNode* previous) override;
    void setWaitCursor(bool on) override;
    void setScrollThumb(bool vertical, int pos) override;
    void checkMenuItem(int id, bool on) override;
    void setHandCursor(bool on) override;
    void captureMouse(bool on) override;
    void setTitle(const std::string& fileName) override;
    int runDialog(const std::string& templateName) override;
    std::optional<std::string> chooseOpenFile(const FileDialog& dialog) override;
    std::optional<std::string> chooseSaveFile(const FileDialog& dialog) override;
    void setClipboardText(const std::string& text) override;
    void importCatalogue(const std::string& path) override;

private:
    std::optional<std::string> runFileDialog(const FileDialog& dialog, bool open);

    QWidget* owner_;
    QPointer<StatusBarControl> statusBar_;
    QPointer<LayoutView> layoutView_;
    std::function<void(const std::string&)> titleHandler_;
    std::function<int(const std::string&)> dialogRunner_;
    std::function<void()> beepHandler_;
    FolderMemory folders_;
    std::function<void(QFileDialog&)> fileDialogExtras_;
    std::function<void(const std::string&)> catalogueImporter_;
    int waitDepth_ = 0;
    std::optional<OverrideCursor> waitCursor_;
};
