// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

#include <deque>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown by FakePlatform::showFatal so that tests can observe a fatal report without exiting.
struct FatalReport : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Records what the core asked of the window system; answers come from queues.
class FakePlatform : public Platform {
public:
    void showWarning(const std::string& text) override { warnings.push_back(text); }
    // Control leaves by the exception, so the caller's code after a fatal report does not run, and
    // a test reads the text from what().
    void showFatal(const std::string& text) override { throw FatalReport(text); }
    // Each question gets the current yesNoAnswer, which is no until a test changes it.
    bool askYesNo(const std::string& text) override {
        questions.push_back(text);
        return yesNoAnswer;
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void beep() override { ++beeps; }
    void setStatusPart(int part, const std::string& text) override {
        // Parts outside 0 to 3 are dropped silently, which keeps the write inside the four strings
        // of status.
        if (part >= 0 && part < 4) {
            status[part] = text;
        }
    }
    void invalidateView() override { ++invalidations; }
    void setTitle(const std::string& fileName) override { titles.push_back(fileName); }
    void setWaitCursor(bool on) override {
        // Calls nest: on, on, off leaves a depth of 1, and an off without an on shows as -1.
        waitCursorDepth += on ? 1 : -1;
        ++waitCursorCalls;
    }
    void setScrollThumb(bool vertical, int pos) override { thumb[vertical ? 1 : 0] = pos; }
    void checkMenuItem(int id, bool on) override {
        // The set holds just the items ticked now, so ticking twice leaves one entry and clearing
        // an unticked item changes nothing.
        if (on) {
            checkedItems.insert(id);
        } else {
            checkedItems.erase(id);
        }
    }
    void setHandCursor(bool on) override { handCursor = on; }
    void captureMouse(bool on) override { mouseCaptured = on; }
    // Only the pointer is kept: a test may compare it with a node but must not follow it once that
    // node is gone.
    void drawFrom(TrackNode* node) override { drawnFrom.push_back(node); }
    void relabelCurrent(TrackNode* previous) override { relabelledCurrent.push_back(previous); }
    void relabelShift(TrackNode* previous) override { relabelledShift.push_back(previous); }
    std::optional<std::string> chooseOpenFile(const FileDialog& dialog) override {
        return nextFile(dialog);
    }
    std::optional<std::string> chooseSaveFile(const FileDialog& dialog) override {
        return nextFile(dialog);
    }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void importCatalogue(const std::string& path) override { imports.push_back(path); }
    int runDialog(const std::string& templateName) override {
        dialogs.push_back(templateName);
        // The name is already in dialogs when onDialog runs. Without a callback the dialog ends
        // with 0.
        return onDialog ? onDialog(templateName) : 0;
    }

    std::vector<std::string> warnings;
    std::vector<std::string> imports;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    bool yesNoAnswer = false;
    int beeps = 0;
    std::string status[4];
    int invalidations = 0;
    std::vector<std::string> titles;
    // Back to 0 once every wait cursor shown has been taken away again.
    int waitCursorDepth = 0;
    int waitCursorCalls = 0;
    // Horizontal and vertical thumb positions as last set, -1 before.
    int thumb[2] = {-1, -1};
    std::set<int> checkedItems;
    bool handCursor = false;
    bool mouseCaptured = false;
    std::vector<TrackNode*> drawnFrom;
    std::vector<TrackNode*> relabelledCurrent;
    std::vector<TrackNode*> relabelledShift;
    // Open and save dialogs take from this one queue in call order. A nullopt entry gives the same
    // result as an empty queue.
    std::deque<std::optional<std::string>> files;
    std::vector<FileDialog> fileDialogs;
    std::string clipboard;
    std::vector<std::string> dialogs;
    // Plays the user's part in a dialog (may change state) and gives its end value.
    std::function<int(const std::string&)> onDialog;

private:
    std::optional<std::string> nextFile(const FileDialog& dialog) {
        // The request is recorded before the queue is looked at, so a dialog that gets no file
        // still leaves its trace.
        fileDialogs.push_back(dialog);
        if (files.empty()) {
            return std::nullopt;
        }
        // This has to be a copy, since pop_front destroys the element that front refers to.
        auto file = files.front();
        files.pop_front();
        return file;
    }
};
