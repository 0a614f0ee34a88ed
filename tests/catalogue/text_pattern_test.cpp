// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/text_pattern.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// Tests TextPattern by what it finds, how it copes with long texts and costly patterns, and what
// it refuses. The tests of searching go through found, which compiles the pattern anew on each
// call and fails the running test if that gives nothing. The first test takes its expected answers
// from std::regex_search; the later ones state their own, because there the standard search runs
// out of stack, takes too long or reads the pattern otherwise. The test of refusals calls compile
// directly, since it needs the error text.
bool found(const std::string& pattern, const std::string& text) {
    std::string error;
    const std::optional<TextPattern> compiled = TextPattern::compile(pattern, error);
    EXPECT_TRUE(compiled) << pattern << ": " << error;
    return compiled && compiled->foundIn(text);
}

} // namespace

// Every pattern here is one that std::regex takes; what it finds in each text must stay.
TEST(TextPattern, FindsWhatTheStandardSearchFinds) {
    const std::string patterns[] = {
        "^Tomix N-Scale Fine Track - (Straight Track|Curved Track|Turnouts)\t",
        "^Tomix N-Scale Fine Track - (Straight( PC)? Track|Curved( PC)? Track|Turnouts|"
        "Crossings|Turn Table)\t",
        "Turnouts\t.*right",
        "^Straight",
        "no such piece",
        "",
        "^$",
        "a|b|",
        "(?:ab)+c",
        "x*",
        "a{2}",
        "a{2,}b",
        "a{1,3}?b$",
        "(a|ab)(c|bcd)(d*)",
        "[a-c]+\\d",
        "[^\t]*\t[^\t]*\t1",
        "[]x]",
        "[^]",
        "[-a]z",
        "[a-]z",
        "[[:digit:][:upper:]]{2}",
        "[\\d.]+ mm",
        "\\bR1\\b",
        "\\Bum",
        "\\w+\\s\\W",
        "\\S+\\D$",
        "\\x52\\u0031",
        "a.c",
        "\\.\\*\\(\\)\\[\\]\\{\\}\\|\\\\\\^\\$",
        "}]",
        "(((a)))*b",
        "(a*)*$",
        "^(.*)*$",
        "C\\-?\\d{3}",
    };
    // Each text is tried with every pattern, so one that suits a single pattern is a near miss for
    // others. "Curved Track 2" has its 2 where the first pattern wants the tab, and "Straight PC
    // Track" is found by the second pattern, with its optional PC, but not by the first.
    const std::string texts[] = {
        "",
        "Tomix N-Scale Fine Track - Straight Track\tS140 Straight\t91011",
        "Tomix N-Scale Fine Track - Straight PC Track\tS70-PC\t1012",
        "Tomix N-Scale Fine Track - Turnouts\tN-PR541-15 right\t1271",
        "Tomix N-Scale Fine Track - Curved Track 2\tC280",
        "Turnouts\tWL left\t11",
        "Straight\tG1 Straight 230 mm\t24230",
        "aab",
        "abcd",
        "abcbcdd",
        "ababc",
        "x]z",
        "-z az 9",
        "R1 R12 xR1",
        "drum um",
        "foo bar!",
        "R1",
        "a\nc abc",
        ".*()[]{}|\\^$",
        "}] C-123 C12",
        "aaab",
        "\t\t1",
        "2.5 mm",
    };
    for (const std::string& pattern : patterns) {
        // The constructor throws on a pattern that it refuses, which would end the test before the
        // later patterns are tried.
        const std::regex standard(pattern);
        for (const std::string& text : texts) {
            EXPECT_EQ(found(pattern, text), std::regex_search(text, standard))
                << "pattern \"" << pattern << "\" in \"" << text << "\"";
        }
    }
}

// The standard search recursed on these until the stack ran out.
TEST(TextPattern, SearchesALongTextWithoutRecursion) {
    const std::string description(50000, 'x');
    const std::string text = "Tomix N-Scale Fine Track - Straight Track\t" + description + "\t1";
    // The inner repeat can match nothing, so the outer one could go round without using up any
    // text.
    EXPECT_TRUE(found("^(.*)*$", text));
    EXPECT_TRUE(
        found("^Tomix N-Scale Fine Track - (Straight Track|Curved Track|Turnouts)\t", text));
    EXPECT_TRUE(found("\t(x|y)*\t", text));
    // There is no y to find, yet the x's can be shared out among the repeats in a vast number of
    // ways, and a backtracking search would try them all. The next pattern does the same with a's
    // cut into ones and twos before a final b.
    EXPECT_FALSE(found("(x+x+)+y", description));
    EXPECT_FALSE(found("^(a|aa)*$", std::string(50000, 'a') + "b"));
    // 1000 is the highest count that compile takes; 1001 is among the refusals below.
    EXPECT_TRUE(found("x{1000}\t1$", text));
}

// A backtracking search tries every way through the empty alternatives and optional letters
// before it gives up on these, which takes longer than anyone waits; the standard search's
// recursion through the empty steps of the counted repeats runs the stack out.
TEST(TextPattern, AnswersAtOnceWhereBacktrackingWouldNot) {
    // The pattern with a{30} needs thirty a's, as its optional ones may take none, and its two
    // texts lie on either side of that. In the last two, 391 empty groups repeated 74 times make
    // 28,934 steps that use no character; the ^ after them holds at the start of the empty text
    // but not behind an x.
    const struct {
        const char* pattern;
        const char* text;
        bool found;
    } cases[] = {
        {"(k||){35}\\q", "", false},
        {"(k||){35}\\q", "kkk", false},
        {"(k||){35}\\q", "q", true},
        {"(k||){35}\\q", "xkkq", true},
        {"(?:a?){30}a{30}", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
        {"(?:a?){30}a{30}", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", true},
        {"((){391}(^)^){74}(^){13}", "", true},
        {"x((){391}(^)^){74}(^){13}", "x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(found(c.pattern, c.text), c.found)
            << "pattern \"" << c.pattern << "\" in \"" << c.text << "\"";
    }
}

// \cK is the control character 11, as the pattern language has it; the standard library's
// search took it for the letter K.
TEST(TextPattern, ReadsAControlEscapeAsTheControlCharacter) {
    // The letter's code modulo 32 gives the character, so its case does not matter: k is 107 and
    // leaves 11, the vertical tab; J is 74 and leaves 10, the line feed.
    EXPECT_TRUE(found("Pr\\ck", "Pr\v"));
    EXPECT_TRUE(found("[\\cJ]", "a\nb"));
    EXPECT_FALSE(found("Pr\\ck", "hkPrkc\\tngT"));
    EXPECT_FALSE(found("\\ck", "k"));
    EXPECT_TRUE(found("\\\\ck", "\\ck"));
}

// A [ in brackets is a member, not the start of a collating element as the standard library's
// search took it.
TEST(TextPattern, TakesABracketInBracketsAsAMember) {
    // The set ends at the first ], so it holds [, . and l, and the second ] is an ordinary
    // character that must follow. That is why ".]" is found and a lone "l" is not.
    EXPECT_TRUE(found("^[[.l.]]$", ".]"));
    EXPECT_FALSE(found("^[[.l.]]$", "l"));
    EXPECT_TRUE(found("[[=e=]]", "=]"));
    EXPECT_TRUE(found("][[.l.]\\xff[[2$.l.]", "][\xff$"));
}

// The reasons are compared word for word, so a message reworded in compile has to change here too.
TEST(TextPattern, RefusesAPatternItCannotTakeWithTheReason) {
    // Counts that are allowed one by one can still be too much together: a{1000} repeated 1000
    // times stands for a million a's. An empty group repeated as often is refused as well.
    const struct {
        std::string pattern;
        const char* reason;
    } cases[] = {
        {"(", "a ( without its )"},
        {"a)", "a ) without its ("},
        {"[a-", "a [ without its ]"},
        {"[z-a]", "a range in brackets is malformed"},
        {"[\\d-z]", "a range in brackets is malformed"},
        {"[[:letter:]]", "no class [:letter:]"},
        {"*a", "nothing to repeat before *"},
        {"a|+", "nothing to repeat before +"},
        {"a**", "nothing to repeat before *"},
        {"^*", "an anchor cannot repeat"},
        {"a{2", "a count in braces is malformed"},
        {"a{3,2}", "a count in braces is malformed"},
        {"a{x}", "a count in braces is malformed"},
        {"a{1001}", "a count above 1000"},
        {"(a)\\1", "back-references are not supported"},
        {"a(?=b)", "lookahead is not supported"},
        {"a\\", "a \\ at the end of the pattern"},
        {"\\x4", "\\x needs 2 hex digits"},
        {"\\u0100", "\\u above \\u00ff is no single byte"},
        {"(a{1000}){1000}", "the pattern is too large"},
        {"((){1000}){1000}", "the pattern is too large"},
        {std::string(101, '(') + std::string(101, ')'), "groups nest more than 100 deep"},
        {std::string(100000, '('), "groups nest more than 100 deep"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(TextPattern::compile(c.pattern, error)) << c.pattern;
        EXPECT_EQ(error, c.reason) << c.pattern.substr(0, 40);
    }
    // The old text shows that a successful compile clears the error. A depth of 100 is the deepest
    // accepted; 101 is refused above.
    std::string error = "old";
    EXPECT_TRUE(TextPattern::compile(std::string(100, '(') + std::string(100, ')'), error));
    EXPECT_EQ(error, "");
}
