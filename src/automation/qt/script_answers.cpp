// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/qt/script_answers.h"

#include "platform/qt/control_id.h"
#include "platform/qt/file_names.h"
#include "platform/qt/message_box.h"
#include "print/qt/print_layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {

// Answers the message boxes, dialogs and popups that come up while a script runs, from queues
// filled beforehand. The constructor installs a message box hook, a print dialog runner and an
// application-wide event filter, and the destructor takes them out again. When the filter sees a
// modal dialog shown, it posts a call to answerDialog, which rejects it, picks a file or plays the
// queued steps. Each queue is used from the front, so answers must be queued in the order the
// boxes appear. A step or popup item that cannot be carried out leaves its reason in failure_.
std::string oneLine(const QString& text) {
    std::string line = text.toStdString();
    // Each newline becomes a backslash and an n, so that a message stays on one line of output;
    // the search goes on after both.
    for (size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 2)) {
        line.replace(at, 1, "\\n");
    }
    return line;
}

QMessageBox::StandardButton buttonNamed(const std::string& name) {
    if (name == "yes") {
        return QMessageBox::Yes;
    }
    if (name == "no") {
        return QMessageBox::No;
    }
    if (name == "cancel") {
        return QMessageBox::Cancel;
    }
    if (name == "retry") {
        return QMessageBox::Retry;
    }
    // Any other name, "ok" or a misspelt one, ends up here.
    return QMessageBox::Ok;
}

std::string dialogName(const QDialog* dialog) {
    const QString name = dialog->objectName();
    return (name.isEmpty() ? dialog->windowTitle() : name).toStdString();
}

} // namespace

ScriptAnswers::ScriptAnswers(std::ostream& err, QObject* parent) : QObject(parent), err_(err) {
    previousHook_ = SetMessageBoxHook([this](const MessageBoxRequest& request) {
        err_ << "message: " << oneLine(request.text) << '\n';
        QMessageBox::StandardButton answer = UnattendedAnswer(request.buttons);
        if (!answers_.empty()) {
            const QMessageBox::StandardButton queued = buttonNamed(answers_.front());
            // The queued answer is used up even if the box has no such button: "retry" queued for
            // a box with only Ok is dropped, and the unattended answer stands.
            answers_.pop_front();
            if (request.buttons.testFlag(queued)) {
                answer = queued;
            }
        }
        return answer;
    });
    SetPrintDialogRunner([this](QPrinter& printer, QWidget* owner, const QString&) {
        return choosePrinter(printer, owner);
    });
    qApp->installEventFilter(this);
}

ScriptAnswers::~ScriptAnswers() {
    qApp->removeEventFilter(this);
    // The runner and the hook both capture this object, so neither may stay installed once it is
    // gone.
    SetPrintDialogRunner({});
    SetMessageBoxHook(std::move(previousHook_));
}

QAction* ScriptAnswers::choosePopup(QMenu& menu) {
    if (popups_.empty()) {
        const QString name = menu.objectName();
        err_ << "cancelled: " << (name.isEmpty() ? menu.title() : name).toStdString() << '\n';
        return nullptr;
    }
    const std::optional<int> id = popups_.front();
    popups_.pop_front();
    // An entry queued without an id closes the popup with no choice and no report, unlike an empty
    // queue.
    if (!id) {
        return nullptr;
    }
    for (QAction* action : menu.actions()) {
        // A disabled item counts as absent, and only the menu's own items are searched, not those
        // of submenus.
        if (action->data().toInt() == *id && action->isEnabled()) {
            return action;
        }
    }
    failure_ = "no item " + std::to_string(*id) + " in the node popup";
    return nullptr;
}

bool ScriptAnswers::choosePrinter(QPrinter& printer, QWidget* owner) {
    if (printers_.empty()) {
        err_ << "cancelled: Print\n";
        return false;
    }
    const Printer queued = printers_.front();
    printers_.pop_front();
    return PrintToPdfFile(QString::fromStdString(queued.pdfPath), queued.copies)(printer, owner,
                                                                                 {});
}

// A dialog that exec() runs is answered from its own event loop, once it has started. The print
// progress dialog only shuts off its owner and must stay open while the pages go out.
bool ScriptAnswers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isWindow() &&
            dialog->windowModality() == Qt::ApplicationModal) {
            // Show arrives before exec() has started its loop, so the answer is queued to run
            // inside it. By then the dialog may be hidden or deleted, hence the guard.
            QMetaObject::invokeMethod(
                this,
                [this, guard = QPointer<QDialog>(dialog)] {
                    if (guard && guard->isVisible()) {
                        answerDialog(guard);
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScriptAnswers::answerDialog(QDialog* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        // A message box that gets here takes nothing from answers_; it is reported and rejected.
        err_ << "message: " << oneLine(box->text()) << '\n';
        box->reject();
        return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        answerFileDialog(files);
        return;
    }
    const std::string name = dialogName(dialog);
    if (dialogs_.empty()) {
        err_ << "cancelled: " << name << '\n';
        dialog->reject();
        return;
    }
    // The steps are taken off the queue before they are played, because a step can open another
    // dialog, which then finds its own steps at the front.
    const std::vector<ScriptAction::DialogStep> steps = std::move(dialogs_.front());
    dialogs_.pop_front();
    const QPointer<QDialog> guard = dialog;
    playSteps(dialog, steps);
    // Steps that do not close the dialog would leave its exec() waiting for good, so it is
    // rejected here.
    if (guard && guard->isVisible()) {
        err_ << "still open: " << name << '\n';
        guard->reject();
    }
}

void ScriptAnswers::answerFileDialog(QFileDialog* dialog) {
    const std::string name = dialogName(dialog);
    if (files_.empty()) {
        err_ << "cancelled: " << name << '\n';
        dialog->reject();
        return;
    }
    const QString path = QFileInfo(PathToQt(files_.front())).absoluteFilePath();
    files_.pop_front();
    const QPointer<QFileDialog> guard = dialog;
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // The dialog leaves its name box alone while that has the focus, as the user may be typing
    // there, and once shown it may have taken the focus already.
    if (QWidget* focused = dialog->focusWidget()) {
        focused->clearFocus();
    }
    dialog->selectFile(path);
    // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
    if (guard && guard->isVisible()) {
        err_ << "still open: " << name << '\n';
        guard->reject();
    }
}

void ScriptAnswers::playSteps(QDialog* dialog, const std::vector<ScriptAction::DialogStep>& steps) {
    const QPointer<QDialog> guard = dialog;
    for (const ScriptAction::DialogStep& step : steps) {
        // A step such as pressing OK may close or delete the dialog; the steps left over are then
        // dropped without a failure.
        if (!guard || !guard->isVisible()) {
            return;
        }
        QWidget* control = FindControl(dialog, step.id);
        // A user cannot type into or press a disabled control either; the steps after it were
        // meant for a dialog in another state, so they are not played.
        if (control != nullptr && !control->isEnabled()) {
            failure_ =
                "control " + std::to_string(step.id) + " of " + dialogName(dialog) + " is disabled";
            return;
        }
        auto* button = qobject_cast<QAbstractButton*>(control);
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (step.setsText && button != nullptr && button->isCheckable()) {
            // Text "1" asks for checked and any other text for unchecked. The button is clicked
            // only if its state differs, since a click on one already right would turn it over.
            if (button->isChecked() != (step.text == "1")) {
                button->click();
            }
        } else if (step.setsText && edit != nullptr) {
            edit->setFocus(Qt::TabFocusReason);
            // Inserting over the whole selection replaces the old text and passes the edit's
            // validator, which setText would skip.
            edit->selectAll();
            edit->insert(QString::fromStdString(step.text));
        } else if (!step.setsText && button != nullptr) {
            button->click();
        } else {
            // A control of the wrong kind also ends here, such as text meant for a push button
            // that cannot be checked.
            failure_ = "no such control in " + dialogName(dialog) + ": " + std::to_string(step.id);
            return;
        }
    }
}
