// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/script.h"

#include <gtest/gtest.h>

// Checks the two stages of reading a script: SplitScriptWords cuts a line into words, and
// ParseScriptLine turns a line into an action. A parsed line ends in one of three ways: an action,
// the blank flag, or an error text without an action.
TEST(ScriptWords, QuotesHoldBlanks) {
    const auto words = SplitScriptWords("trackmenu  \"R1 30\"\t0 ");
    ASSERT_TRUE(words);
    EXPECT_EQ(*words, (std::vector<std::string>{"trackmenu", "R1 30", "0"}));
    // An unclosed quote fails the split, and so does text directly after a closing quote.
    EXPECT_FALSE(SplitScriptWords("file \"open"));
    EXPECT_FALSE(SplitScriptWords("file \"a\"b"));
}

TEST(ScriptLine, DecodesEveryVerb) {
    auto parse = ParseScriptLine("click 100.5 -20 shift");
    // The action is optional, so each check of its fields must come after this assertion.
    ASSERT_TRUE(parse.action);
    EXPECT_EQ(parse.action->verb, ScriptAction::Click);
    EXPECT_DOUBLE_EQ(parse.action->x, 100.5);
    EXPECT_DOUBLE_EQ(parse.action->y, -20);
    EXPECT_TRUE(parse.action->shift);

    // A word with an equals sign sets a control's text, and a bare id such as 1 does not. Quotes
    // go round the whole word when the text holds a blank.
    parse = ParseScriptLine("dialog 101=12.5 1 \"102=a b\"");
    ASSERT_TRUE(parse.action);
    ASSERT_EQ(parse.action->steps.size(), 3u);
    EXPECT_EQ(parse.action->steps[0].id, 101);
    EXPECT_EQ(parse.action->steps[0].text, "12.5");
    EXPECT_FALSE(parse.action->steps[1].setsText);
    EXPECT_EQ(parse.action->steps[2].text, "a b");

    // eval takes the rest of the line as one text and trims only its ends, so the blanks inside
    // the expression survive.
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
    // Many of these are one step away from a valid line: wheel accepts ctrl but click does not,
    // and the notches of a wheel must be a whole number other than 0.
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
