// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/script.h"

#include <gtest/gtest.h>
#include <sstream>

TEST(ScriptWords, QuotesHoldBlanks) {
    const auto words = SplitScriptWords("trackmenu  \"R1 30\"\t0 ");
    ASSERT_TRUE(words);
    EXPECT_EQ(*words, (std::vector<std::string>{"trackmenu", "R1 30", "0"}));
    EXPECT_FALSE(SplitScriptWords("file \"open"));
    EXPECT_FALSE(SplitScriptWords("file \"a\"b"));
}

TEST(ScriptLine, DecodesEveryVerb) {
    auto parse = ParseScriptLine("click 100.5 -20 shift");
    ASSERT_TRUE(parse.action);
    EXPECT_EQ(parse.action->verb, ScriptAction::Click);
    EXPECT_DOUBLE_EQ(parse.action->x, 100.5);
    EXPECT_DOUBLE_EQ(parse.action->y, -20);
    EXPECT_TRUE(parse.action->shift);

    parse = ParseScriptLine("dialog 101=12.5 1 \"102=a b\"");
    ASSERT_TRUE(parse.action);
    ASSERT_EQ(parse.action->steps.size(), 3u);
    EXPECT_EQ(parse.action->steps[0].id, 101);
    EXPECT_EQ(parse.action->steps[0].text, "12.5");
    EXPECT_FALSE(parse.action->steps[1].setsText);
    EXPECT_EQ(parse.action->steps[2].text, "a b");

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

    for (const char* key : {"key Ctrl+Shift+S", "key F1", "key Home", "key Ctrl+Q"}) {
        EXPECT_TRUE(ParseScriptLine(key).action) << key;
    }

    parse = ParseScriptLine("popup none");
    ASSERT_TRUE(parse.action);
    EXPECT_TRUE(parse.action->none);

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
    EXPECT_EQ(readScript("title\n" + longest).lines.back(), longest);
}

TEST(ScriptReading, RefusesTheLineThatPassesTheSizeLimit) {
    const std::string line = "status 1\n";
    std::string script;
    while (script.size() + line.size() <= kScriptSizeLimit) {
        script += line;
    }
    const size_t fitting = script.size() / line.size();
    EXPECT_EQ(readScript(script).lines.size(), fitting);
    EXPECT_TRUE(readScript(script).error.empty());

    const ReadScript over = readScript(script + line);
    EXPECT_EQ(over.refusedAt, static_cast<int>(fitting) + 1);
    EXPECT_EQ(over.error, "the script is larger than 4 MB");
}

TEST(ScriptLine, QuotesAtMostSixtyBytesOfAWord) {
    const ScriptParse parse = ParseScriptLine("command " + std::string(1000, '7') + "\x01");
    EXPECT_EQ(parse.error, "not a command id: " + std::string(60, '7'));
    EXPECT_EQ(ParseScriptLine(std::string(100, 'v') + "\x1b").error,
              "unknown action: " + std::string(60, 'v'));
    EXPECT_EQ(ParseScriptLine("\x1b[31m").error, "unknown action: ?[31m");
}
