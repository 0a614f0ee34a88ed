// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "automation/script.h"
#include "platform/qt/message_box.h"

#include <QObject>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QDialog;
class QFileDialog;
class QMenu;
class QPrinter;

// What a script has queued for the boxes, dialogs and popups to come, and the one place that
// answers them while the script runs. Every message box is written to the error stream and
// takes the queued answer or its default button; a modal dialog, the file dialogs, the print
// dialog and the node popup take their queued actions, or are cancelled and reported.
class ScriptAnswers : public QObject {
    Q_OBJECT

public:
    explicit ScriptAnswers(std::ostream& err, QObject* parent = nullptr);
    ~ScriptAnswers() override;

    void queueAnswer(const std::string& button) { answers_.push_back(button); }
    void queueFile(const std::string& path) { files_.push_back(path); }
    void queueDialog(const std::vector<ScriptAction::DialogStep>& steps) {
        dialogs_.push_back(steps);
    }
    void queuePopup(std::optional<int> id) { popups_.push_back(id); }
    void queuePrinter(const std::string& pdfPath, int copies) {
        printers_.push_back({pdfPath, copies});
    }

    // The item of the node popup to choose: the one queued, or none; a popup with nothing
    // queued is cancelled, as a dialog is.
    QAction* choosePopup(QMenu& menu);

    // Why the last queued item or step could not be carried out, once; empty when all went.
    std::string takeFailure() { return std::exchange(failure_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerDialog(QDialog* dialog);
    void answerFileDialog(QFileDialog* dialog);
    bool choosePrinter(QPrinter& printer, QWidget* owner);
    void playSteps(QDialog* dialog, const std::vector<ScriptAction::DialogStep>& steps);

    std::ostream& err_;
    std::string failure_;
    MessageBoxHook previousHook_;
    std::deque<std::string> answers_;
    std::deque<std::string> files_;
    std::deque<std::vector<ScriptAction::DialogStep>> dialogs_;
    std::deque<std::optional<int>> popups_;
    struct Printer {
        std::string pdfPath;
        int copies;
    };
    std::deque<Printer> printers_;
};
