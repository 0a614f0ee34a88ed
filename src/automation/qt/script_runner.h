#pragma once

#include "automation/qt/script_answers.h"
#include "automation/script.h"

#include <QtCore/qnamespace.h>
#include <istream>
#include <ostream>
#include <string>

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

    // Checks every line first, then runs them in order. The exit status: 0 at the end, 2 for a
    // malformed line or one that cannot be carried out, reported as "script:LINE: reason".
    int run(std::istream& script);

private:
    // An empty result when the action was carried out, else the reason it could not be.
    std::string perform(const ScriptAction& action);
    std::string clickTrackMenu(const std::string& name, int variant);
    std::string clickToolbar(int id, bool right);
    void clickView(double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void settle();

    MainWindow& window_;
    std::ostream& out_;
    std::ostream& err_;
    ScriptAnswers answers_;
};
