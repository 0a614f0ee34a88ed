// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "automation/qt/script_answers.h"
#include "automation/script.h"

#include <QPoint>
#include <QtCore/qnamespace.h>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

class MainWindow;

// Plays a batch script against the live main window, through the same widgets and events as
// a user at the desktop. What the script asks to see goes to out; messages, beeps and dialog
// reports go to err.
class ScriptRunner {
public:
    ScriptRunner(MainWindow& window, std::ostream& out, std::ostream& err);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Checks every line, command ids included; false after reporting the first malformed one as
    // "script:LINE: reason", or one beyond the script's limits as "script:LINE: NAME: reason".
    bool load(std::istream& script, const std::string& name);
    // Runs the lines in order. The exit status: 0 at the end, 2 after reporting a line that
    // cannot be carried out, as for a malformed one; a queued popup item or dialog control that
    // is not there counts against the line that opened the popup or dialog.
    int run();

private:
    // An empty result when the action was carried out, else the reason it could not be.
    std::string perform(const ScriptAction& action);
    std::string clickTrackMenu(const std::string& name, int variant);
    std::string clickToolbar(Command command, bool right);
    std::string clickView(double x, double y, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers);
    // The layout view's window pixel of a world point in mm.
    QPoint viewPoint(double x, double y) const;
    void settle();

    struct Line {
        int number;
        ScriptAction action;
    };

    std::vector<Line> lines_;
    MainWindow& window_;
    std::ostream& out_;
    std::ostream& err_;
    ScriptAnswers answers_;
};
