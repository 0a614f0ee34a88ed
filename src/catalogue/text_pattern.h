// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A regular expression of the ECMAScript kind, searched for in a text of bytes: literals and
// escapes (\t, \n, \xHH, \d, \w, \s and their capitals, \b, \B), `.`, bracket expressions with
// ranges and [:name:] classes, ^ and $ at the ends of the text, groups ( ) and (?: ),
// alternatives and the quantifiers * + ? {n} {n,} {n,m}, lazy or not. A search takes time in
// proportion to the length of the text times the size of the pattern and never recurses, so no
// text can make it crash or run for ages; back-references and lookahead, which no search of
// that kind can follow, are refused with the reason.
class TextPattern {
public:
    // None, with the reason in error, for a pattern that it does not take.
    static std::optional<TextPattern> compile(std::string_view pattern, std::string& error);

    // True when some part of text matches, as a regex_search would find.
    bool foundIn(std::string_view text) const;

private:
    friend class PatternCompiler;

    enum class Op : uint8_t { Byte, Set, Split, Jump, Begin, End, WordEdge, NotWordEdge, Match };
    struct Step {
        Op op = Op::Match;
        uint8_t byte = 0;
        // Set: the index of its set; Jump: where to go on; Split: both `target` and `other`.
        int target = 0;
        int other = 0;
    };

    TextPattern() = default;

    std::vector<Step> steps_;
    std::vector<std::bitset<256>> sets_;
};
