// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_platform.h"

#include "controls/status_bar.h"
#include "platform/qt/core_texts.h"
#include "platform/qt/file_names.h"
#include "platform/qt/message_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Carries the core's requests to the window system over to Qt. Requests about the drawing go to
// the layout view and are dropped while there is none. Titles, program dialogs and catalogue
// imports go to handlers that the layers above install, so this layer need not know them. Both
// kinds of file dialog share runFileDialog, and the wait cursor is counted so that nested requests
// can overlap.
QString fromStd(const std::string& text) {
    return DisplayText(text);
}

// The message pane shows the core's texts; the other panes show figures and the library's name.
constexpr int kMessagePane = 0;

// Old layouts and libraries carry upper-case names, so the filter takes both spellings.
QString filterText(const Platform::FileDialog& dialog) {
    QString patterns = fromStd(dialog.filterPattern);
    // "*.lot" becomes "*.lot *.LOT", while a pattern without lower-case letters is left single
    // rather than listed twice.
    const QString upper = patterns.toUpper();
    if (upper != patterns) {
        patterns += QLatin1Char(' ') + upper;
    }
    return QStringLiteral("%1 (%2)").arg(ScreenText(dialog.filterName), patterns);
}

} // namespace

OverrideCursor::OverrideCursor(Qt::CursorShape shape) {
    // Qt stacks override cursors, so this call must be matched by exactly one restore. The
    // destructor does that, and copying is deleted to keep the pairing.
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

OverrideCursor::~OverrideCursor() {
    QGuiApplication::restoreOverrideCursor();
}

QtPlatform::QtPlatform(QWidget* owner) : owner_(owner) {}

void QtPlatform::showWarning(const std::string& text) {
    ShowMessage(owner_, ScreenText(text), kAppName, QMessageBox::Warning, QMessageBox::Ok);
}

void QtPlatform::showFatal(const std::string& text) {
    ShowMessage(owner_, ScreenText(text), kAppName, QMessageBox::Critical, QMessageBox::Ok);
}

bool QtPlatform::askYesNo(const std::string& text) {
    // Any answer but Yes counts as no.
    return ShowMessage(owner_, ScreenText(text), kAppName, QMessageBox::Warning,
                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtPlatform::showMessage(const std::string& text) {
    ShowMessage(owner_, ScreenText(text), kAppName, QMessageBox::NoIcon, QMessageBox::Ok);
}

void QtPlatform::beep() {
    // An installed handler replaces the sound altogether.
    if (beepHandler_) {
        beepHandler_();
        return;
    }
    QApplication::beep();
}

void QtPlatform::setStatusPart(int part, const std::string& text) {
    // A QPointer turns null when its widget is destroyed, so a late call while the window closes
    // is dropped. layoutView_ is guarded in the same way.
    if (statusBar_) {
        StatusBarSetText(statusBar_, part, part == kMessagePane ? ScreenText(text) : fromStd(text));
    }
}

void QtPlatform::invalidateView() {
    if (layoutView_) {
        layoutView_->invalidateView();
    }
}

void QtPlatform::drawFrom(TrackNode* node) {
    if (layoutView_) {
        layoutView_->drawFrom(node);
    }
}

void QtPlatform::notePieces(const std::vector<TrackNode*>& nodes) {
    if (layoutView_) {
        layoutView_->notePieces(nodes);
    }
}

void QtPlatform::redrawPieces(const std::vector<TrackNode*>& nodes) {
    if (layoutView_) {
        layoutView_->redrawPieces(nodes);
    }
}

void QtPlatform::relabelCurrent(TrackNode* previous) {
    if (layoutView_) {
        layoutView_->relabelCurrent(previous);
    }
}

void QtPlatform::relabelShift(TrackNode* previous) {
    if (layoutView_) {
        layoutView_->relabelShift(previous);
    }
}

void QtPlatform::setScrollThumb(bool vertical, int pos) {
    if (layoutView_) {
        layoutView_->setScrollThumb(vertical, pos);
    }
}

void QtPlatform::setWaitCursor(bool on) {
    // Requests nest: on, on, off leaves a depth of 1 and the cursor stays; the next off brings 0
    // and removes it.
    waitDepth_ += on ? 1 : -1;
    if (waitDepth_ > 0 && !waitCursor_) {
        waitCursor_.emplace(Qt::WaitCursor);
    } else if (waitDepth_ <= 0) {
        // A surplus off must not leave the depth at -1, or the next on would only reach 0 and show
        // no cursor.
        waitDepth_ = 0;
        waitCursor_.reset();
    }
}

void QtPlatform::checkMenuItem(int id, bool on) {
    // Searches all actions below the main window and sets each checkable one that carries the id.
    // setChecked emits toggled but not triggered, so code connected to triggered does not run.
    for (QAction* action : owner_->findChildren<QAction*>()) {
        if (action->isCheckable() && action->data().toInt() == id) {
            action->setChecked(on);
        }
    }
}

void QtPlatform::setHandCursor(bool on) {
    if (layoutView_) {
        layoutView_->setHandCursor(on);
    }
}

void QtPlatform::captureMouse(bool on) {
    if (layoutView_) {
        layoutView_->captureMouse(on);
    }
}

void QtPlatform::setTitle(const std::string& fileName) {
    if (titleHandler_) {
        titleHandler_(fileName);
    }
}

int QtPlatform::runDialog(const std::string& templateName) {
    // Without a runner the result is 0, which callers that compare with 1 take as not confirmed.
    return dialogRunner_ ? dialogRunner_(templateName) : 0;
}

std::optional<std::string> QtPlatform::runFileDialog(const FileDialog& dialog, bool open) {
    // The folders are remembered by the English title, which also names the dialog to scripts and
    // to the extras, so that neither depends on the language.
    const QString title = fromStd(dialog.title);
    const QString folder = folders_.recall ? folders_.recall(title) : QString();
    QFileDialog box(owner_, ScreenText(dialog.title), folder, filterText(dialog));
    box.setObjectName(title);
    box.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Opening accepts only a file that exists; saving also accepts a new name.
    box.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    box.setDefaultSuffix(fromStd(dialog.defaultExtension));
    // Called after the settings above, so that the extras find a finished dialog and can still
    // alter it before it opens.
    if (fileDialogExtras_) {
        fileDialogExtras_(box);
    }
    // A cancelled dialog returns no path and leaves the remembered folder unchanged.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = box.selectedFiles().constFirst();
    if (folders_.remember) {
        folders_.remember(title, QFileInfo(chosen).absolutePath());
    }
    return PathFromQt(chosen);
}

std::optional<std::string> QtPlatform::chooseOpenFile(const FileDialog& dialog) {
    return runFileDialog(dialog, true);
}

std::optional<std::string> QtPlatform::chooseSaveFile(const FileDialog& dialog) {
    return runFileDialog(dialog, false);
}

void QtPlatform::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(fromStd(text));
}

void QtPlatform::importCatalogue(const std::string& path) {
    if (catalogueImporter_) {
        catalogueImporter_(path);
    }
}
