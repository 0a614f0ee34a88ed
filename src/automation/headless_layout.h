// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct FilesContext;

// The window system of a command without a window: message boxes become lines for the caller,
// and there is nobody to answer a question or fill in a dialog, so each is cancelled and says so
// on err as "ferrovel: cancelled: NAME" (a question by its text).
class StreamPlatform : public Platform {
public:
    explicit StreamPlatform(std::ostream& err) : err_(err) {}

    void showWarning(const std::string& text) override { warnings.push_back(text); }
    void showFatal(const std::string& text) override { err_ << "ferrovel: " << text << '\n'; }
    void showMessage(const std::string& text) override { warnings.push_back(text); }
    bool askYesNo(const std::string& text) override;
    int runDialog(const std::string& templateName) override;
    std::optional<std::string> chooseOpenFile(const FileDialog& dialog) override;
    std::optional<std::string> chooseSaveFile(const FileDialog& dialog) override;
    void importCatalogue(const std::string& path) override;

    std::vector<std::string> warnings;

private:
    void cancelled(const std::string& name);

    std::ostream& err_;
};

// A message of several lines as one line of standard error.
std::string OneLine(const std::string& text);

// Why a file named on the command line is not one to read: "no such file", "a folder" or
// "not a regular file" (a device or a pipe); empty for a regular file.
std::string NotAFileToRead(const std::string& path);

// Opens the layout named on the command line as the window does (the default library and frame
// first, so that a layout naming neither still opens), placed and numbered. The reader's
// warnings go to err, each naming the file; false, after a message naming the file, when it
// cannot be read.
bool OpenHeadlessLayout(FilesContext& state, StreamPlatform& platform, const std::string& name,
                        std::ostream& err);
