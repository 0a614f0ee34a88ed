// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/script.h"

#include <gtest/gtest.h>
#include <sstream>

// Tests the script language from raw text to decoded action. SplitScriptWords cuts a line into
// words, ParseScriptLine turns a line into an action, a blank or an error, and ReadScriptLine
// draws lines from a stream within a limit on the line and on the whole script. The tables pin the
// exact error texts, so a change of wording in the parser needs the same change here. No action is
// carried out; the tests stop at the decoded fields.
TEST(ScriptWords, QuotesHoldBlanks) {
    const auto words = SplitScriptWords("trackmenu  \"R1 30\"\t0 ");
    ASSERT_TRUE(words);
    EXPECT_EQ(*words, (std::vector<std::string>{"trackmenu", "R1 30", "0"}));
    EXPECT_FALSE(SplitScriptWords("file \"open"));
    // Three quotes leave one without a partner, so the whole line is refused and not just its last
    // word.
    EXPECT_FALSE(SplitScriptWords("file \"a\"b"));
}

TEST(ScriptLine, DecodesEveryVerb) {
    // The same variable takes each result in turn. ASSERT_TRUE comes before the fields are read
    // because reading an empty optional is undefined.
    auto parse = ParseScriptLine("click 100.5 -20 shift");
    ASSERT_TRUE(parse.action);
    EXPECT_EQ(parse.action->verb, ScriptAction::Click);
    EXPECT_DOUBLE_EQ(parse.action->x, 100.5);
    EXPECT_DOUBLE_EQ(parse.action->y, -20);
    EXPECT_TRUE(parse.action->shift);

    // A step with an equals sign sets text and a bare id does not. To put a blank into the text,
    // the quotes go around the whole step, id included.
    parse = ParseScriptLine("dialog 101=12.5 1 \"102=a b\"");
    ASSERT_TRUE(parse.action);
    ASSERT_EQ(parse.action->steps.size(), 3u);
    EXPECT_EQ(parse.action->steps[0].id, 101);
    EXPECT_EQ(parse.action->steps[0].text, "12.5");
    EXPECT_FALSE(parse.action->steps[1].setsText);
    EXPECT_EQ(parse.action->steps[2].text, "a b");

    // eval keeps the rest of the line as one text: the blanks around it are dropped and those
    // inside remain.
    parse = ParseScriptLine("eval  sqrt(2) * x1 ");
    ASSERT_TRUE(parse.action);
    EXPECT_EQ(parse.action->text, "sqrt(2) * x1");

    parse = ParseScriptLine("printer out.pdf 3");
    ASSERT_TRUE(parse.action);
    EXPECT_EQ(parse.action->copies, 3);

    parse = ParseScriptLine("wheel 10 -20.5 -3 ctrl");
    ASSERT_TRUE(parse.action);
    EXPECT_EQ(parse.action->verb, ScriptAction::Wheel);
    EXPECT_DOUBLE_EQ(parse.action->y, -20.5);
    EXPECT_EQ(parse.action->notches, -3);
    EXPECT_TRUE(parse.action->ctrl);

    // The point may have fractions, but the two distances are whole pixels and carry a sign.
    parse = ParseScriptLine("swipe 10 -20.5 -35 120");
    ASSERT_TRUE(parse.action);
    EXPECT_EQ(parse.action->verb, ScriptAction::Swipe);
    EXPECT_DOUBLE_EQ(parse.action->y, -20.5);
    EXPECT_EQ(parse.action->slideX, -35);
    EXPECT_EQ(parse.action->slideY, 120);

    parse = ParseScriptLine("drag 0 0 30.5 -40 middle");
    ASSERT_TRUE(parse.action);
    EXPECT_EQ(parse.action->verb, ScriptAction::Drag);
    EXPECT_DOUBLE_EQ(parse.action->x2, 30.5);
    EXPECT_DOUBLE_EQ(parse.action->y2, -40);
    EXPECT_TRUE(parse.action->middle);

    parse = ParseScriptLine("drop \"my yard.lot\"");
    ASSERT_TRUE(parse.action);
    EXPECT_EQ(parse.action->verb, ScriptAction::Drop);
    EXPECT_EQ(parse.action->text, "my yard.lot");

    // Only acceptance is checked here. Keys come from a limited set: F1 is known, while F2 is
    // refused in the next test.
    for (const char* key : {"key Ctrl+Shift+S", "key F1", "key Home", "key Ctrl+Q"}) {
        EXPECT_TRUE(ParseScriptLine(key).action) << key;
    }

    parse = ParseScriptLine("popup none");
    ASSERT_TRUE(parse.action);
    EXPECT_TRUE(parse.action->none);

    // Comments and empty lines are neither an action nor an error, so a caller can skip them by
    // testing blank.
    EXPECT_TRUE(ParseScriptLine("   # a comment").blank);
    EXPECT_TRUE(ParseScriptLine("").blank);
}

TEST(ScriptLine, RefusesMalformedLines) {
    const char* bad[] = {
        "command",
        "command abc",
        "key F2",
        "toolbar 3001 left",
        "trackmenu R1",
        "click 1",
        "click 1 2 ctrl",
        "size 0 10",
        "answer maybe",
        "printer",
        "printer a.pdf 0",
        "dialog x=1",
        "popup",
        "status 4",
        "title now",
        "jump 3",
        "file",
        "wheel 1 2",
        "wheel 1 2 0",
        "wheel 1 2 1 alt",
        "wheel 1 2 1.5",
        "drag 1 2 3",
        "drag 1 2 3 4 right",
        "drop",
        "where 1",
    };
    for (const char* line : bad) {
        // A refused line must have no action and must give a reason; the exact texts are checked
        // in a later table.
        const ScriptParse parse = ParseScriptLine(line);
        EXPECT_FALSE(parse.action) << line;
        EXPECT_FALSE(parse.error.empty()) << line;
    }
}

namespace {

// Reads the whole script; the lines read, and the line number and reason of a refusal.
struct ReadScript {
    std::vector<std::string> lines;
    int refusedAt = 0;
    std::string error;
};

// Calls ReadScriptLine until it returns false, which happens both at the end of the input and on a
// refusal; the error text tells the two apart. The variable taken lives outside the loop, so what
// one call leaves in it reaches the next.
ReadScript readScript(const std::string& text) {
    std::istringstream in(text);
    ReadScript read;
    std::string line;
    size_t taken = 0;
    while (ReadScriptLine(in, line, taken, read.error)) {
        read.lines.push_back(line);
    }
    if (!read.error.empty()) {
        read.refusedAt = static_cast<int>(read.lines.size()) + 1;
    }
    return read;
}

} // namespace

TEST(ScriptReading, RefusesALineBeyondTheLimitAndANulByte) {
    const std::string longest(kScriptLineLimit, 'x');
    // A carriage return before the line end does not count towards the limit, so a line of exactly
    // the longest length passes with either ending. One more byte is refused. The block of three
    // million NUL bytes has no line end and is reported as too long, not for its NULs, so the
    // length is what counts first. The explicit length 14 in the last case keeps the NUL that a
    // bare literal would end at.
    const struct {
        std::string text;
        size_t lines;
        int refusedAt;
        const char* error;
    } cases[] = {
        {"status\r\ntitle", 2, 0, ""},
        {longest + "\r\n" + longest + "\n" + longest, 3, 0, ""},
        {"title\n" + longest + "x\n", 1, 2, "the line is longer than 8192 bytes"},
        {std::string(3'000'000, '\0'), 0, 1, "the line is longer than 8192 bytes"},
        {std::string("title\nstatus\0\n", 14), 1, 2, "the line holds a NUL byte"},
    };
    for (const auto& c : cases) {
        const ReadScript read = readScript(c.text);
        EXPECT_EQ(read.lines.size(), c.lines) << c.error;
        EXPECT_EQ(read.refusedAt, c.refusedAt) << c.error;
        EXPECT_EQ(read.error, c.error);
    }
    // The last line has no line end and must still come back whole.
    EXPECT_EQ(readScript("title\n" + longest).lines.back(), longest);
}

TEST(ScriptReading, RefusesTheLineThatPassesTheSizeLimit) {
    const std::string line = "status 1\n";
    std::string script;
    // Adds lines for as long as one more still fits. Each is 9 bytes with its line end, so the
    // script stops at most 8 bytes short of the limit and the next line must pass it.
    while (script.size() + line.size() <= kScriptSizeLimit) {
        script += line;
    }
    const size_t fitting = script.size() / line.size();
    EXPECT_EQ(readScript(script).lines.size(), fitting);
    EXPECT_TRUE(readScript(script).error.empty());

    // Every line before the extra one is still delivered, so the refusal falls on the line after
    // the last that fits.
    const ReadScript over = readScript(script + line);
    EXPECT_EQ(over.refusedAt, static_cast<int>(fitting) + 1);
    EXPECT_EQ(over.error, "the script is larger than 4 MB");
}

TEST(ScriptLine, QuotesAtMostSixtyBytesOfAWord) {
    // The 1000 digits are cut to 60, so the control byte at the end never reaches the message.
    const ScriptParse parse = ParseScriptLine("command " + std::string(1000, '7') + "\x01");
    EXPECT_EQ(parse.error, "not a command id: " + std::string(60, '7'));
    EXPECT_EQ(ParseScriptLine(std::string(100, 'v') + "\x1b").error,
              "unknown action: " + std::string(60, 'v'));
    // A control byte within the quoted part is shown as a question mark. Printed raw, this escape
    // would change the colour of a terminal.
    EXPECT_EQ(ParseScriptLine("\x1b[31m").error, "unknown action: ?[31m");
}

TEST(ScriptLine, NamesTheReasonOfEachMalformedLine) {
    // The order of the checks shows where a line has two faults: in wheel x 2 0 the point is
    // named, not the count of notches. Names are matched with their case, so Title and None are
    // refused. A good first step does not save a dialog line whose second step is bad. The quotes
    // are checked for eval as well, although its text is otherwise taken as it stands.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"file \"open", "unclosed quote"},
        {"command", "command takes a command id"},
        {"command 2013 right", "command takes a command id"},
        {"command 20x", "not a command id: 20x"},
        {"toolbar", "toolbar takes a command id"},
        {"toolbar 3001 right up", "toolbar takes a command id"},
        {"toolbar x right", "not a command id: x"},
        {"toolbar 3001 left", "expected right: left"},
        {"key", "unknown key"},
        {"key 1 2", "unknown key"},
        {"key ctrl+c", "unknown key"},
        {"trackmenu R1", "trackmenu takes a name and a variant"},
        {"trackmenu R1 -1", "not a variant: -1"},
        {"click 1", "click takes x, y and an optional shift or right"},
        {"click 1 2 shift right", "click takes x, y and an optional shift or right"},
        {"click 1 inf", "not a world point"},
        {"click 1 2 ctrl", "expected shift or right: ctrl"},
        {"wheel 1 2", "wheel takes x, y, a count of notches and an optional ctrl or shift"},
        {"wheel x 2 0", "not a world point"},
        {"wheel 1 2 0", "not a count of notches: 0"},
        {"wheel 1 2 1.5", "not a count of notches: 1.5"},
        {"wheel 1 2 1 alt", "expected ctrl or shift: alt"},
        {"swipe 1 2 3", "swipe takes x, y and the pixels the fingers travel right and down"},
        {"swipe 1 2 3 4 5", "swipe takes x, y and the pixels the fingers travel right and down"},
        {"swipe 1 2 3.5 4", "not a distance in pixels: 3.5"},
        {"swipe 1 2 3 10001", "not a distance in pixels: 10001"},
        {"drag 1 2 3", "drag takes x1, y1, x2, y2 and an optional middle"},
        {"drag 1 2 3 nan", "not a world point"},
        {"drag 1 2 3 4 right", "expected middle: right"},
        {"where 1", "where takes a world point"},
        {"where 1 y", "where takes a world point"},
        {"pixel", "pixel takes a world point"},
        {"pixel 1 2 3", "pixel takes a world point"},
        {"size 0 10", "size takes a width and a height in pixels"},
        {"size 10", "size takes a width and a height in pixels"},
        {"size 10 1.5", "size takes a width and a height in pixels"},
        {"answer", "answer takes yes, no, ok, cancel or retry"},
        {"answer maybe", "answer takes yes, no, ok, cancel or retry"},
        {"answer yes no", "answer takes yes, no, ok, cancel or retry"},
        {"file", "file takes a path"},
        {"file \"\"", "file takes a path"},
        {"file a b", "file takes a path"},
        {"drop", "drop takes a path"},
        {"snapshot", "snapshot takes a path"},
        {"snapshot \"\"", "snapshot takes a path"},
        {"snapshot a.png profile 1", "snapshot takes a path"},
        {"snapshot a.png window", "snapshot takes a path and optionally profile or check"},
        {"snapshot \"\" check", "snapshot takes a path and optionally profile or check"},
        {"profile 10", "profile takes a station and a height in mm"},
        {"profile 10 z", "profile takes a station and a height in mm"},
        {"printer", "printer takes a PDF path and an optional count of copies"},
        {"printer \"\" 2", "printer takes a PDF path and an optional count of copies"},
        {"printer a.pdf 2 3", "printer takes a PDF path and an optional count of copies"},
        {"printer a.pdf 0", "not a count of copies: 0"},
        {"dialog 1 x=1", "not a control id: x=1"},
        {"dialog =5", "not a control id: =5"},
        {"popup", "popup takes a command id or none"},
        {"popup none 1", "popup takes a command id or none"},
        {"popup None", "not a command id: None"},
        {"status 1 2", "status takes an optional pane"},
        {"status 4", "not a status pane: 4"},
        {"status -1", "not a status pane: -1"},
        {"title now", "title takes nothing"},
        {"dump all", "dump takes nothing"},
        {"jump 3", "unknown action: jump"},
        {"Title", "unknown action: Title"},
        {"eval \"1", "unclosed quote"},
    };
    for (const auto& c : cases) {
        const ScriptParse parse = ParseScriptLine(c.line);
        // The three outcomes exclude each other: a line with an error is neither an action nor a
        // blank.
        EXPECT_FALSE(parse.action) << c.line;
        EXPECT_FALSE(parse.blank) << c.line;
        EXPECT_EQ(parse.error, c.error) << c.line;
    }
}

TEST(ScriptLine, ReadsEachVerbsWordsIntoItsAction) {
    // Records a failure if the line is refused and then returns a default action, so the checks
    // that follow can read its fields without touching an empty optional.
    const auto parsed = [](const char* line) {
        const ScriptParse parse = ParseScriptLine(line);
        EXPECT_TRUE(parse.action) << line << ": " << parse.error;
        return parse.action.value_or(ScriptAction{});
    };
    // Scripts name commands by number: 2013 decodes to Command::New and 3003 below to
    // Command::LayerButton3.
    ScriptAction action = parsed("command 2013");
    EXPECT_EQ(action.verb, ScriptAction::Command);
    EXPECT_EQ(action.command, Command::New);

    action = parsed("toolbar 3003 right");
    EXPECT_EQ(action.verb, ScriptAction::Toolbar);
    EXPECT_EQ(action.command, Command::LayerButton3);
    EXPECT_TRUE(action.right);
    EXPECT_FALSE(parsed("toolbar 3003").right);

    action = parsed("popup 4203");
    EXPECT_EQ(action.verb, ScriptAction::Popup);
    EXPECT_EQ(action.command, Command::ProfileFromSelected);
    EXPECT_FALSE(action.none);

    action = parsed("key Alt+3");
    EXPECT_EQ(action.verb, ScriptAction::Key);
    EXPECT_EQ(action.text, "Alt+3");

    // An empty name in quotes is accepted here, whereas file, snapshot and printer refuse an empty
    // path.
    action = parsed("trackmenu \"\" 2");
    EXPECT_EQ(action.verb, ScriptAction::TrackMenu);
    EXPECT_EQ(action.text, "");
    EXPECT_EQ(action.variant, 2);

    action = parsed("click 3 4 right");
    EXPECT_TRUE(action.right);
    EXPECT_FALSE(action.shift);

    action = parsed("wheel 1 2 5 shift");
    EXPECT_EQ(action.notches, 5);
    EXPECT_TRUE(action.shift);
    EXPECT_FALSE(action.ctrl);

    // std::pair deduces its text as a plain pointer, so entries with texts of different lengths
    // have one type and fit in a single list.
    for (const auto& [line, verb] : {std::pair{"where 1.5 -2", ScriptAction::Where},
                                     std::pair{"pixel 1.5 -2", ScriptAction::Pixel},
                                     std::pair{"profile 1.5 -2", ScriptAction::ProfileClick}}) {
        action = parsed(line);
        EXPECT_EQ(action.verb, verb) << line;
        EXPECT_DOUBLE_EQ(action.x, 1.5) << line;
        EXPECT_DOUBLE_EQ(action.y, -2) << line;
    }

    action = parsed("size 640 480");
    EXPECT_EQ(action.verb, ScriptAction::Size);
    EXPECT_EQ(action.width, 640);
    EXPECT_EQ(action.height, 480);

    action = parsed("answer retry");
    EXPECT_EQ(action.verb, ScriptAction::Answer);
    EXPECT_EQ(action.text, "retry");

    action = parsed("file \"my yard.lot\"");
    EXPECT_EQ(action.verb, ScriptAction::File);
    EXPECT_EQ(action.text, "my yard.lot");

    action = parsed("printer out.pdf");
    EXPECT_EQ(action.verb, ScriptAction::Printer);
    EXPECT_EQ(action.text, "out.pdf");
    // One copy is the default when the count is left out.
    EXPECT_EQ(action.copies, 1);

    // A dialog line without steps is valid and gives an empty list.
    action = parsed("dialog");
    EXPECT_EQ(action.verb, ScriptAction::Dialog);
    EXPECT_TRUE(action.steps.empty());
    // With nothing after the equals sign the step still sets text, namely the empty one, which
    // clears the field; a bare 410 would not set text at all.
    action = parsed("dialog 410=");
    ASSERT_EQ(action.steps.size(), 1u);
    EXPECT_TRUE(action.steps[0].setsText);
    EXPECT_EQ(action.steps[0].text, "");

    // Without a number the pane is 0. Panes run up to 3, as 4 is refused above.
    action = parsed("status");
    EXPECT_EQ(action.verb, ScriptAction::Status);
    EXPECT_EQ(action.pane, 0);
    EXPECT_EQ(parsed("status 3").pane, 3);

    EXPECT_EQ(parsed("title").verb, ScriptAction::Title);
    EXPECT_EQ(parsed("dump").verb, ScriptAction::Dump);

    // eval accepts an empty text, so a missing expression is not an error at this stage.
    action = parsed("eval");
    EXPECT_EQ(action.verb, ScriptAction::Eval);
    EXPECT_EQ(action.text, "");

    // The optional word after the path is stored in variant: 0 for none, 1 for profile and 2 for
    // check.
    for (const auto& [line, variant] :
         {std::pair{"snapshot a.png", 0}, std::pair{"snapshot a.png profile", 1},
          std::pair{"snapshot a.png check", 2}}) {
        action = parsed(line);
        EXPECT_EQ(action.verb, ScriptAction::Snapshot) << line;
        EXPECT_EQ(action.text, "a.png") << line;
        EXPECT_EQ(action.variant, variant) << line;
    }

    // The quotes are removed before the line is tested for a comment, so quoting a first word that
    // starts with # does not turn it into an action.
    EXPECT_TRUE(ParseScriptLine("\"#quoted\" comment").blank);
}
