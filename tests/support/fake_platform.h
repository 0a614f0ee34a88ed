#pragma once

#include "platform/platform.h"

#include <deque>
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
    void showFatal(const std::string& text) override { throw FatalReport(text); }
    bool askYesNo(const std::string& text) override {
        questions.push_back(text);
        return yesNoAnswer;
    }
    void beep() override { ++beeps; }
    void setStatusPart(int part, const std::string& text) override {
        if (part >= 0 && part < 4) {
            status[part] = text;
        }
    }
    void invalidateView() override { ++invalidations; }
    void drawFrom(TrackNode* node) override { drawnFrom.push_back(node); }
    std::optional<std::string> chooseOpenFile(const FileDialog& dialog) override {
        return nextFile(dialog);
    }
    std::optional<std::string> chooseSaveFile(const FileDialog& dialog) override {
        return nextFile(dialog);
    }
    void setClipboardText(const std::string& text) override { clipboard = text; }

    std::vector<std::string> warnings;
    std::vector<std::string> questions;
    bool yesNoAnswer = false;
    int beeps = 0;
    std::string status[4];
    int invalidations = 0;
    std::vector<TrackNode*> drawnFrom;
    std::deque<std::optional<std::string>> files;
    std::vector<FileDialog> fileDialogs;
    std::string clipboard;

private:
    std::optional<std::string> nextFile(const FileDialog& dialog) {
        fileDialogs.push_back(dialog);
        if (files.empty()) {
            return std::nullopt;
        }
        auto file = files.front();
        files.pop_front();
        return file;
    }
};
