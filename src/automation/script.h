// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a batch script, checked and decoded; the runner in automation/qt/ carries it out
// against the live main window. A verb is a row of the parser's table with the reader of its
// words, and a case of the runner.
struct ScriptAction {
    enum Verb {
        Command,
        Key,
        Toolbar,
        TrackMenu,
        Click,
        Wheel,
        Swipe,
        Drag,
        Drop,
        Where,
        Size,
        Answer,
        File,
        Printer,
        Dialog,
        Popup,
        Status,
        Title,
        Eval,
        Dump,
        Snapshot,
        ProfileClick,
        Pixel,
    };

    struct DialogStep {
        int id = 0;
        bool setsText = false;
        std::string text;
    };

    Verb verb = Command;
    // The command of `command`, `toolbar` and `popup`, which may name no command at all.
    ::Command command{};
    int variant = 0;
    int width = 0;
    int height = 0;
    int pane = 0;
    int copies = 1;
    double x = 0.0;
    double y = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    int notches = 0;
    // Pixels to the right and down, of `swipe`.
    int slideX = 0;
    int slideY = 0;
    bool right = false;
    bool shift = false;
    bool ctrl = false;
    bool middle = false;
    bool none = false;
    std::string text;
    std::vector<DialogStep> steps;
};

struct ScriptParse {
    bool blank = false;
    std::optional<ScriptAction> action;
    std::string error;
};

// A line is one action, and no action needs more than a long path and a few words; a script
// of the largest size holds a few hundred thousand actions.
constexpr size_t kScriptLineLimit = 8192;
constexpr size_t kScriptSizeLimit = size_t{4} << 20;

// Reads the next line of a script into line (without its line end); taken counts the bytes
// read so far. False at the end of the script, and false with the reason in error when the
// line is too long, holds a NUL byte or passes the script's size limit.
bool ReadScriptLine(std::istream& in, std::string& line, size_t& taken, std::string& error);

// Words are separated by blanks; a word in double quotes may hold blanks.
std::optional<std::vector<std::string>> SplitScriptWords(std::string_view line);

// A blank or comment line gives `blank`; a malformed one an error reason without the line number.
ScriptParse ParseScriptLine(std::string_view line);
