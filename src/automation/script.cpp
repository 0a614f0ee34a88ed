// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/script.h"

#include "library/line_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<int> parseInt(const std::string& word) {
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || word.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseReal(const std::string& word) {
    if (word.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

constexpr std::array kKeys = {
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "Alt+1",
    "Alt+2",
    "Alt+3",
    "Alt+4",
    "Alt+5",
    "Alt+6",
    "Alt+7",
    "Alt+8",
    "Insert",
    "Delete",
    "Up",
    "Down",
    "Left",
    "Right",
    "h",
    "m",
    "+",
    "-",
    "Ctrl+C",
    "Ctrl+X",
    "Ctrl+V",
    "Ctrl+N",
    "Ctrl+O",
    "Ctrl+S",
    "Ctrl+Shift+S",
    "Ctrl+P",
    "Ctrl+Q",
    "F1",
    "Home",
    "Ctrl+Z",
    "Ctrl+Y",
    "Ctrl+Shift+Z",
};

constexpr std::array kAnswers = {"yes", "no", "ok", "cancel", "retry"};

template <size_t N> bool oneOf(const std::string& word, const std::array<const char*, N>& list) {
    for (const char* item : list) {
        if (word == item) {
            return true;
        }
    }
    return false;
}

ScriptParse fail(std::string reason) {
    ScriptParse parse;
    parse.error = std::move(reason);
    return parse;
}

ScriptParse ok(ScriptAction action) {
    ScriptParse parse;
    parse.action = std::move(action);
    return parse;
}

// The rest of the line after the verb, for `eval`, whose expression may hold any characters.
std::string restAfterVerb(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && isBlank(line[i])) {
        ++i;
    }
    while (i < line.size() && !isBlank(line[i])) {
        ++i;
    }
    while (i < line.size() && isBlank(line[i])) {
        ++i;
    }
    size_t end = line.size();
    while (end > i && isBlank(line[end - 1])) {
        --end;
    }
    return std::string(line.substr(i, end - i));
}

} // namespace

bool ReadScriptLine(std::istream& in, std::string& line, size_t& taken, std::string& error) {
    error.clear();
    // Room for the longest line, its CR LF and one byte more, which shows that it is longer.
    const int consumed = ReadLine(in, line, static_cast<int>(kScriptLineLimit) + 3);
    if (consumed == 0) {
        return false;
    }
    taken += static_cast<size_t>(consumed);
    if (line.size() > kScriptLineLimit) {
        error = "the line is longer than " + std::to_string(kScriptLineLimit) + " bytes";
    } else if (line.find('\0') != std::string::npos) {
        error = "the line holds a NUL byte";
    } else if (taken > kScriptSizeLimit) {
        error = "the script is larger than " + std::to_string(kScriptSizeLimit >> 20) + " MB";
    }
    return error.empty();
}

std::optional<std::vector<std::string>> SplitScriptWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        if (i == line.size()) {
            return words;
        }
        std::string word;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            word = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
            if (i < line.size() && !isBlank(line[i])) {
                return std::nullopt;
            }
        } else {
            while (i < line.size() && !isBlank(line[i])) {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
}

ScriptParse ParseScriptLine(std::string_view line) {
    const auto split = SplitScriptWords(line);
    if (!split) {
        return fail("unclosed quote");
    }
    const std::vector<std::string>& w = *split;
    if (w.empty() || w[0].starts_with('#')) {
        ScriptParse parse;
        parse.blank = true;
        return parse;
    }
    const std::string& verb = w[0];
    const size_t args = w.size() - 1;
    ScriptAction action;
    auto wantArgs = [&](size_t min, size_t max) { return args >= min && args <= max; };

    if (verb == "command" || verb == "toolbar") {
        action.verb = verb == "command" ? ScriptAction::Command : ScriptAction::Toolbar;
        const size_t max = verb == "toolbar" ? 2 : 1;
        if (!wantArgs(1, max)) {
            return fail(verb + " takes a command id");
        }
        const auto id = parseInt(w[1]);
        if (!id) {
            return fail("not a command id: " + QuotedText(w[1]));
        }
        action.id = *id;
        if (args == 2) {
            if (w[2] != "right") {
                return fail("expected right: " + QuotedText(w[2]));
            }
            action.right = true;
        }
        return ok(action);
    }
    if (verb == "key") {
        if (!wantArgs(1, 1) || !oneOf(w[1], kKeys)) {
            return fail("unknown key");
        }
        action.verb = ScriptAction::Key;
        action.text = w[1];
        return ok(action);
    }
    if (verb == "trackmenu") {
        if (!wantArgs(2, 2)) {
            return fail("trackmenu takes a name and a variant");
        }
        const auto variant = parseInt(w[2]);
        if (!variant || *variant < 0) {
            return fail("not a variant: " + QuotedText(w[2]));
        }
        action.verb = ScriptAction::TrackMenu;
        action.text = w[1];
        action.variant = *variant;
        return ok(action);
    }
    if (verb == "click") {
        if (!wantArgs(2, 3)) {
            return fail("click takes x, y and an optional shift or right");
        }
        const auto x = parseReal(w[1]);
        const auto y = parseReal(w[2]);
        if (!x || !y) {
            return fail("not a world point");
        }
        action.verb = ScriptAction::Click;
        action.x = *x;
        action.y = *y;
        if (args == 3) {
            if (w[3] == "shift") {
                action.shift = true;
            } else if (w[3] == "right") {
                action.right = true;
            } else {
                return fail("expected shift or right: " + QuotedText(w[3]));
            }
        }
        return ok(action);
    }
    if (verb == "wheel") {
        if (!wantArgs(3, 4)) {
            return fail("wheel takes x, y, a count of notches and an optional ctrl or shift");
        }
        const auto x = parseReal(w[1]);
        const auto y = parseReal(w[2]);
        if (!x || !y) {
            return fail("not a world point");
        }
        const auto steps = parseInt(w[3]);
        if (!steps || *steps == 0) {
            return fail("not a count of notches: " + QuotedText(w[3]));
        }
        action.verb = ScriptAction::Wheel;
        action.x = *x;
        action.y = *y;
        action.notches = *steps;
        if (args == 4) {
            if (w[4] == "ctrl") {
                action.ctrl = true;
            } else if (w[4] == "shift") {
                action.shift = true;
            } else {
                return fail("expected ctrl or shift: " + QuotedText(w[4]));
            }
        }
        return ok(action);
    }
    if (verb == "where" || verb == "pixel") {
        const auto x = args == 2 ? parseReal(w[1]) : std::nullopt;
        const auto y = args == 2 ? parseReal(w[2]) : std::nullopt;
        if (!x || !y) {
            return fail(verb + " takes a world point");
        }
        action.verb = verb == "where" ? ScriptAction::Where : ScriptAction::Pixel;
        action.x = *x;
        action.y = *y;
        return ok(action);
    }
    if (verb == "drag") {
        if (!wantArgs(4, 5)) {
            return fail("drag takes x1, y1, x2, y2 and an optional middle");
        }
        std::optional<double> at[4];
        for (size_t i = 0; i < 4; ++i) {
            at[i] = parseReal(w[i + 1]);
            if (!at[i]) {
                return fail("not a world point");
            }
        }
        action.verb = ScriptAction::Drag;
        action.x = *at[0];
        action.y = *at[1];
        action.x2 = *at[2];
        action.y2 = *at[3];
        if (args == 5) {
            if (w[5] != "middle") {
                return fail("expected middle: " + QuotedText(w[5]));
            }
            action.middle = true;
        }
        return ok(action);
    }
    if (verb == "size") {
        const auto width = args == 2 ? parseInt(w[1]) : std::nullopt;
        const auto height = args == 2 ? parseInt(w[2]) : std::nullopt;
        if (!width || !height || *width <= 0 || *height <= 0) {
            return fail("size takes a width and a height in pixels");
        }
        action.verb = ScriptAction::Size;
        action.width = *width;
        action.height = *height;
        return ok(action);
    }
    if (verb == "answer") {
        if (!wantArgs(1, 1) || !oneOf(w[1], kAnswers)) {
            return fail("answer takes yes, no, ok, cancel or retry");
        }
        action.verb = ScriptAction::Answer;
        action.text = w[1];
        return ok(action);
    }
    if (verb == "snapshot" && args == 2) {
        if (w[1].empty() || (w[2] != "profile" && w[2] != "check")) {
            return fail("snapshot takes a path and optionally profile or check");
        }
        action.verb = ScriptAction::Snapshot;
        action.text = w[1];
        action.variant = w[2] == "profile" ? 1 : 2;
        return ok(action);
    }
    if (verb == "profile") {
        const std::optional<double> station = args == 2 ? parseReal(w[1]) : std::nullopt;
        const std::optional<double> z = args == 2 ? parseReal(w[2]) : std::nullopt;
        if (!station || !z) {
            return fail("profile takes a station and a height in mm");
        }
        action.verb = ScriptAction::ProfileClick;
        action.x = *station;
        action.y = *z;
        return ok(action);
    }
    if (verb == "file" || verb == "snapshot" || verb == "drop") {
        if (!wantArgs(1, 1) || w[1].empty()) {
            return fail(verb + " takes a path");
        }
        action.verb = verb == "file"       ? ScriptAction::File
                      : verb == "snapshot" ? ScriptAction::Snapshot
                                           : ScriptAction::Drop;
        action.text = w[1];
        return ok(action);
    }
    if (verb == "printer") {
        if (!wantArgs(1, 2) || w[1].empty()) {
            return fail("printer takes a PDF path and an optional count of copies");
        }
        action.verb = ScriptAction::Printer;
        action.text = w[1];
        if (args == 2) {
            const auto copies = parseInt(w[2]);
            if (!copies || *copies < 1) {
                return fail("not a count of copies: " + QuotedText(w[2]));
            }
            action.copies = *copies;
        }
        return ok(action);
    }
    if (verb == "dialog") {
        action.verb = ScriptAction::Dialog;
        for (size_t i = 1; i < w.size(); ++i) {
            const std::string& token = w[i];
            const size_t equals = token.find('=');
            ScriptAction::DialogStep step;
            const auto id = parseInt(token.substr(0, equals));
            if (!id) {
                return fail("not a control id: " + QuotedText(token));
            }
            step.id = *id;
            if (equals != std::string::npos) {
                step.setsText = true;
                step.text = token.substr(equals + 1);
            }
            action.steps.push_back(step);
        }
        return ok(action);
    }
    if (verb == "popup") {
        if (!wantArgs(1, 1)) {
            return fail("popup takes a command id or none");
        }
        action.verb = ScriptAction::Popup;
        if (w[1] == "none") {
            action.none = true;
            return ok(action);
        }
        const auto id = parseInt(w[1]);
        if (!id) {
            return fail("not a command id: " + QuotedText(w[1]));
        }
        action.id = *id;
        return ok(action);
    }
    if (verb == "status") {
        action.verb = ScriptAction::Status;
        if (!wantArgs(0, 1)) {
            return fail("status takes an optional pane");
        }
        if (args == 1) {
            const auto pane = parseInt(w[1]);
            if (!pane || *pane < 0 || *pane > 3) {
                return fail("not a status pane: " + QuotedText(w[1]));
            }
            action.pane = *pane;
        }
        return ok(action);
    }
    if (verb == "title" || verb == "dump") {
        if (args != 0) {
            return fail(verb + " takes nothing");
        }
        action.verb = verb == "title" ? ScriptAction::Title : ScriptAction::Dump;
        return ok(action);
    }
    if (verb == "eval") {
        action.verb = ScriptAction::Eval;
        action.text = restAfterVerb(line);
        return ok(action);
    }
    return fail("unknown action: " + QuotedText(verb));
}
