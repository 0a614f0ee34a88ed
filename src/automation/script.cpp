// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/script.h"

#include "library/line_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace {

// Turns the text of a batch script into checked actions, one line at a time. ReadScriptLine takes
// a line from the stream within the length and size limits; ParseScriptLine splits it into words,
// finds the verb's row in kVerbs, checks the number of words against that row and hands them to
// the row's reader. The reader fills a ScriptAction or returns the reason it cannot, and an empty
// reason means success. Readers index their required words without a bounds check, so the counts
// in the table must cover them. No state is kept between lines except the byte count, which the
// caller of ReadScriptLine holds.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The whole word must be the number: "12" gives 12, while "12a" stops at the a and gives nothing.
// std::from_chars also takes no leading blank or plus sign, and a value beyond int is refused, not
// clamped.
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
    // Without this test an empty word would read as 0, since strtod then leaves end at the start,
    // which is also the start plus a size of zero.
    if (word.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The end test refuses trailing text such as "12mm". The finite test refuses "inf" and "nan",
    // which strtod accepts, and "1e999", which it turns into infinity.
    if (end != word.c_str() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Compared exactly, case included, so "Ctrl+C" is a key and "ctrl+c" is not.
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
    "j",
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

// The usage text of the `answer` row spells out the same words, so the two change together.
constexpr std::array kAnswers = {"yes", "no", "ok", "cancel", "retry"};

template <size_t N> bool oneOf(const std::string& word, const std::array<const char*, N>& list) {
    for (const char* item : list) {
        if (word == item) {
            return true;
        }
    }
    return false;
}

// The rest of the line after the verb, for `eval`, whose expression may hold any characters.
std::string restAfterVerb(std::string_view line) {
    // `eval  xc + 1 ` gives "xc + 1": blanks within the expression stay as written, those around
    // it go. With nothing after the verb, i reaches the end of the line and the result is empty.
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

// The words after the verb, as a reader of one verb sees them.
struct Args {
    // Both the reference and the view borrow from ParseScriptLine, so an Args must not outlive
    // that call; readers copy what they keep.
    const std::vector<std::string>& words;
    std::string_view line;
    // What the verb takes, the reason for any line that does not fit it.
    std::string_view usage;

    // The vector must hold at least the verb, or the subtraction wraps round; ParseScriptLine
    // returns for a line without words before it builds an Args.
    size_t size() const { return words.size() - 1; }
    // Index 0 is the first word after the verb. There is no bounds check; the row's smallest count
    // is what makes the required indices valid.
    const std::string& operator[](size_t at) const { return words[at + 1]; }
    std::string refuse() const { return std::string(usage); }
};

// A reader fills the action from the words after the verb; the reason it cannot, else empty.
using Reader = std::string (*)(const Args&, ScriptAction&);

// The world point in mm of the two words from `at` on.
bool readPoint(const Args& args, size_t at, double& x, double& y) {
    // Both words are parsed before either output is written, so a failure leaves x and y as they
    // were.
    const auto first = parseReal(args[at]);
    const auto second = parseReal(args[at + 1]);
    if (!first || !second) {
        return false;
    }
    x = *first;
    y = *second;
    return true;
}

// Only the form is checked: any int, a negative one included, is cast to a Command, whether or not
// a command has that value.
std::string readCommandId(const std::string& word, ScriptAction& action) {
    const auto id = parseInt(word);
    if (!id) {
        return "not a command id: " + QuotedText(word);
    }
    action.command = static_cast<Command>(*id);
    return {};
}

// The pointer to member lets readFlag set whichever bool belongs to the matched word, so each
// reader only lists its pairs.
struct Flag {
    const char* word;
    bool ScriptAction::*member;
};

// The optional word at `at`, one of flags, which switches its member on.
std::string readFlag(const Args& args, size_t at, std::initializer_list<Flag> flags,
                     ScriptAction& action) {
    // The word is optional, so its absence is a success that leaves the flags off.
    if (args.size() <= at) {
        return {};
    }
    std::string expected;
    for (const Flag& flag : flags) {
        if (args[at] == flag.word) {
            action.*flag.member = true;
            return {};
        }
        // Collects the choices while they fail to match, so that `click 1 2 left` is answered with
        // "expected shift or right" and the word itself.
        expected += (expected.empty() ? "" : " or ") + std::string(flag.word);
    }
    return "expected " + expected + ": " + QuotedText(args[at]);
}

// Has no extra words to refuse, because a row with a largest count of 0 has already turned them
// away.
std::string readNothing(const Args&, ScriptAction&) {
    return {};
}

std::string readCommand(const Args& args, ScriptAction& action) {
    return readCommandId(args[0], action);
}

// The optional word is looked at only once the id is good, so the reason names the first word that
// is wrong.
std::string readToolbar(const Args& args, ScriptAction& action) {
    std::string error = readCommandId(args[0], action);
    return error.empty() ? readFlag(args, 1, {{"right", &ScriptAction::right}}, action) : error;
}

std::string readKey(const Args& args, ScriptAction& action) {
    if (!oneOf(args[0], kKeys)) {
        return args.refuse();
    }
    action.text = args[0];
    return {};
}

// Only the variant is checked here; the name goes into text as written, whatever it is.
std::string readTrackMenu(const Args& args, ScriptAction& action) {
    const auto variant = parseInt(args[1]);
    if (!variant || *variant < 0) {
        return "not a variant: " + QuotedText(args[1]);
    }
    action.text = args[0];
    action.variant = *variant;
    return {};
}

// The flags exclude each other: the row allows three words at most, so a click carries shift or
// right but not both.
std::string readClick(const Args& args, ScriptAction& action) {
    if (!readPoint(args, 0, action.x, action.y)) {
        return "not a world point";
    }
    return readFlag(args, 2, {{"shift", &ScriptAction::shift}, {"right", &ScriptAction::right}},
                    action);
}

std::string readWheel(const Args& args, ScriptAction& action) {
    if (!readPoint(args, 0, action.x, action.y)) {
        return "not a world point";
    }
    const auto notches = parseInt(args[2]);
    // The sign is the direction, so negative counts are valid and only zero, which would turn
    // nothing, is refused.
    if (!notches || *notches == 0) {
        return "not a count of notches: " + QuotedText(args[2]);
    }
    action.notches = *notches;
    return readFlag(args, 3, {{"ctrl", &ScriptAction::ctrl}, {"shift", &ScriptAction::shift}},
                    action);
}

std::string readSwipe(const Args& args, ScriptAction& action) {
    if (!readPoint(args, 0, action.x, action.y)) {
        return "not a world point";
    }
    // No screen is wider than this; the events' positions stay well within their range.
    constexpr int kSwipeReach = 10000;
    // Words 2 and 3 go to slideX and slideY in turn, so both pass through the same check.
    int* const slides[] = {&action.slideX, &action.slideY};
    for (size_t k = 0; k < 2; ++k) {
        const auto pixels = parseInt(args[2 + k]);
        if (!pixels || std::abs(*pixels) > kSwipeReach) {
            return "not a distance in pixels: " + QuotedText(args[2 + k]);
        }
        *slides[k] = *pixels;
    }
    return {};
}

std::string readDrag(const Args& args, ScriptAction& action) {
    // Words 0 and 1 are the start, 2 and 3 the end. If the second point fails, the first is
    // already stored, which does no harm because ParseScriptLine drops the action on any error.
    if (!readPoint(args, 0, action.x, action.y) || !readPoint(args, 2, action.x2, action.y2)) {
        return "not a world point";
    }
    return readFlag(args, 4, {{"middle", &ScriptAction::middle}}, action);
}

// A point whose words, when they are not numbers, do not fit the verb at all.
std::string readPointOnly(const Args& args, ScriptAction& action) {
    // Answers with the row's usage, not "not a world point", because the `profile` row shares this
    // reader and its pair is a station and a height.
    return readPoint(args, 0, action.x, action.y) ? std::string() : args.refuse();
}

std::string readSize(const Args& args, ScriptAction& action) {
    const auto width = parseInt(args[0]);
    const auto height = parseInt(args[1]);
    if (!width || !height || *width <= 0 || *height <= 0) {
        return args.refuse();
    }
    action.width = *width;
    action.height = *height;
    return {};
}

std::string readAnswer(const Args& args, ScriptAction& action) {
    if (!oneOf(args[0], kAnswers)) {
        return args.refuse();
    }
    action.text = args[0];
    return {};
}

std::string readPath(const Args& args, ScriptAction& action) {
    // An unquoted word has at least one character, so an empty path can only come from a pair of
    // quotes with nothing between them.
    if (args[0].empty()) {
        return args.refuse();
    }
    action.text = args[0];
    return {};
}

std::string readPrinter(const Args& args, ScriptAction& action) {
    std::string error = readPath(args, action);
    // Without the second word copies keeps its default of 1.
    if (error.empty() && args.size() == 2) {
        const auto copies = parseInt(args[1]);
        if (!copies || *copies < 1) {
            return "not a count of copies: " + QuotedText(args[1]);
        }
        action.copies = *copies;
    }
    return error;
}

std::string readSnapshot(const Args& args, ScriptAction& action) {
    if (args.size() == 2) {
        if (args[0].empty() || (args[1] != "profile" && args[1] != "check")) {
            return "snapshot takes a path and optionally profile or check";
        }
        // The variant tells the three forms apart: 0, the default, for a path alone, 1 for profile
        // and 2 for check.
        action.variant = args[1] == "profile" ? 1 : 2;
    }
    return readPath(args, action);
}

// Each word a control id, pressed, or ID=TEXT, typed.
std::string readDialog(const Args& args, ScriptAction& action) {
    // The steps keep the order of the words: `dialog 5 12=abc` presses 5, then types abc into 12.
    // No words at all is valid and gives no steps.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& token = args[i];
        const size_t equals = token.find('=');
        // Without an equals sign the position is npos, and substr then yields the whole token.
        const auto id = parseInt(token.substr(0, equals));
        if (!id) {
            return "not a control id: " + QuotedText(token);
        }
        ScriptAction::DialogStep step;
        step.id = *id;
        // Only the first equals sign divides, so 12=a=b types "a=b". "12=" types an empty text,
        // which setsText keeps apart from a press. Text with blanks needs the quotes around the
        // whole word, as in "12=a b".
        if (equals != std::string::npos) {
            step.setsText = true;
            step.text = token.substr(equals + 1);
        }
        action.steps.push_back(step);
    }
    return {};
}

std::string readPopup(const Args& args, ScriptAction& action) {
    if (args[0] == "none") {
        action.none = true;
        return {};
    }
    return readCommandId(args[0], action);
}

// With no word the pane keeps its default, so the action is the same as for `status 0`.
std::string readStatus(const Args& args, ScriptAction& action) {
    if (args.size() == 1) {
        const auto pane = parseInt(args[0]);
        if (!pane || *pane < 0 || *pane > 3) {
            return "not a status pane: " + QuotedText(args[0]);
        }
        action.pane = *pane;
    }
    return {};
}

std::string readEval(const Args& args, ScriptAction& action) {
    // Taken from the raw line because splitting loses the quotes and the spacing. The expression
    // itself is not checked here.
    action.text = restAfterVerb(args.line);
    return {};
}

// No count of words can exceed this, so the upper check in ParseScriptLine never fails for such a
// row.
constexpr size_t kAnyNumber = std::numeric_limits<size_t>::max();

// One row per verb: its name, the action it makes, how many words follow it, what it takes
// (the reason for a line that does not fit) and the reader of those words.
struct VerbRow {
    std::string_view name;
    ScriptAction::Verb verb;
    // Both counts are inclusive and leave out the verb. This one must be at least the number of
    // words the reader indexes without asking for size().
    size_t fewest;
    size_t most;
    std::string_view usage;
    Reader read;
};

// Looked up by exact name, so the order of rows has no effect while names are unique. `wheel`
// shows how the counts fit: readWheel always reads words 0 to 2, hence 3, and word 3 goes through
// readFlag, hence 4.
constexpr VerbRow kVerbs[] = {
    {"command", ScriptAction::Command, 1, 1, "command takes a command id", readCommand},
    {"key", ScriptAction::Key, 1, 1, "unknown key", readKey},
    {"toolbar", ScriptAction::Toolbar, 1, 2, "toolbar takes a command id", readToolbar},
    {"trackmenu", ScriptAction::TrackMenu, 2, 2, "trackmenu takes a name and a variant",
     readTrackMenu},
    {"click", ScriptAction::Click, 2, 3, "click takes x, y and an optional shift or right",
     readClick},
    {"wheel", ScriptAction::Wheel, 3, 4,
     "wheel takes x, y, a count of notches and an optional ctrl or shift", readWheel},
    {"swipe", ScriptAction::Swipe, 4, 4,
     "swipe takes x, y and the pixels the fingers travel right and down", readSwipe},
    {"drag", ScriptAction::Drag, 4, 5, "drag takes x1, y1, x2, y2 and an optional middle",
     readDrag},
    {"drop", ScriptAction::Drop, 1, 1, "drop takes a path", readPath},
    {"where", ScriptAction::Where, 2, 2, "where takes a world point", readPointOnly},
    {"size", ScriptAction::Size, 2, 2, "size takes a width and a height in pixels", readSize},
    {"answer", ScriptAction::Answer, 1, 1, "answer takes yes, no, ok, cancel or retry", readAnswer},
    {"file", ScriptAction::File, 1, 1, "file takes a path", readPath},
    {"printer", ScriptAction::Printer, 1, 2,
     "printer takes a PDF path and an optional count of copies", readPrinter},
    {"dialog", ScriptAction::Dialog, 0, kAnyNumber, "", readDialog},
    {"popup", ScriptAction::Popup, 1, 1, "popup takes a command id or none", readPopup},
    {"status", ScriptAction::Status, 0, 1, "status takes an optional pane", readStatus},
    {"title", ScriptAction::Title, 0, 0, "title takes nothing", readNothing},
    {"eval", ScriptAction::Eval, 0, kAnyNumber, "", readEval},
    {"dump", ScriptAction::Dump, 0, 0, "dump takes nothing", readNothing},
    {"snapshot", ScriptAction::Snapshot, 1, 2, "snapshot takes a path", readSnapshot},
    {"profile", ScriptAction::ProfileClick, 2, 2, "profile takes a station and a height in mm",
     readPointOnly},
    {"pixel", ScriptAction::Pixel, 2, 2, "pixel takes a world point", readPointOnly},
};

} // namespace

bool ReadScriptLine(std::istream& in, std::string& line, size_t& taken, std::string& error) {
    // Cleared first, so that false with an empty error can only mean the end of the script.
    error.clear();
    // Room for the longest line, its CR LF and one byte more, which shows that it is longer.
    const int consumed = ReadLine(in, line, static_cast<int>(kScriptLineLimit) + 3);
    if (consumed == 0) {
        return false;
    }
    taken += static_cast<size_t>(consumed);
    // A line of exactly 8192 bytes passes and one of 8193 does not.
    if (line.size() > kScriptLineLimit) {
        error = "the line is longer than " + std::to_string(kScriptLineLimit) + " bytes";
    } else if (line.find('\0') != std::string::npos) {
        error = "the line holds a NUL byte";
    } else if (taken > kScriptSizeLimit) {
        // The limit is 4 << 20 bytes, so shifting back by 20 prints 4. A total equal to the limit
        // still passes.
        error = "the script is larger than " + std::to_string(kScriptSizeLimit >> 20) + " MB";
    }
    return error.empty();
}

// A quote opens a quoted word only at the word's start; further in it is an ordinary character, so
// a"b is one word. There is no escape, so a quoted word cannot hold a quote.
std::optional<std::vector<std::string>> SplitScriptWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        // A line of blanks ends here with an empty vector, which the caller must tell from the
        // nullopt of a malformed line.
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
            // A closing quote must end the word: "a"b is refused, not split into two words.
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

// Exactly one of blank, action and error is set on return.
ScriptParse ParseScriptLine(std::string_view line) {
    ScriptParse parse;
    const auto words = SplitScriptWords(line);
    if (!words) {
        parse.error = "unclosed quote";
        return parse;
    }
    // Only a # that starts the first word makes a comment; in a later word it is ordinary text.
    if (words->empty() || words->front().starts_with('#')) {
        parse.blank = true;
        return parse;
    }
    const std::string& name = words->front();
    const auto row = std::ranges::find(kVerbs, name, &VerbRow::name);
    if (row == std::end(kVerbs)) {
        parse.error = "unknown action: " + QuotedText(name);
        return parse;
    }
    const Args args{*words, line, row->usage};
    if (args.size() < row->fewest || args.size() > row->most) {
        parse.error = args.refuse();
        return parse;
    }
    // Starts from the defaults for every line, so optional words that are left out cannot inherit
    // values from an earlier action.
    ScriptAction action;
    action.verb = row->verb;
    parse.error = row->read(args, action);
    // A reader may fail halfway, so the action is handed over only when there is no error.
    if (parse.error.empty()) {
        parse.action = std::move(action);
    }
    return parse;
}
