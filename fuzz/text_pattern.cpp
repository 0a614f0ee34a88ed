// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/text_pattern.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

namespace {

// The standard library reads some patterns otherwise than the pattern language does: \cK as K
// where it means the control character 11, and [. .] and [= =] in brackets as collating
// elements where they are brackets, dots and equals signs. Those are searched by the matcher
// alone.
bool readOtherwise(std::string_view pattern) {
    if (pattern.find("[.") != std::string_view::npos ||
        pattern.find("[=") != std::string_view::npos) {
        return true;
    }
    for (size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] == '\\') {
            if (pattern[i + 1] == 'c') {
                return true;
            }
            ++i;
        }
    }
    return false;
}

// The standard search follows the empty steps of a pattern by recursion, so counted repeats
// within counted repeats such as ((){391}^){74} run its stack out; the product of the counts
// bounds how deep it goes.
bool repeatsTooDeep(std::string_view pattern) {
    unsigned long product = 1;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            continue;
        }
        unsigned long largest = 0;
        unsigned long count = 0;
        for (++i; i < pattern.size() && pattern[i] != '}'; ++i) {
            if (pattern[i] >= '0' && pattern[i] <= '9') {
                count = std::min(count * 10 + static_cast<unsigned long>(pattern[i] - '0'), 1000UL);
            } else {
                count = 0;
            }
            largest = std::max(largest, count);
        }
        product = std::min(product * std::max(largest, 1UL), 1000000UL);
    }
    return product > 1000;
}

} // namespace

// The first line is a pattern, the rest the text to search. Any pattern is taken or refused
// with a reason, and any text searched; on short inputs, where the standard search does not
// run out of stack, a pattern that both take finds what the standard search finds. The standard
// search runs in its polynomial mode: backtracking takes exponential time on short patterns such
// as (k||){35}q, and whether a match exists is the same either way.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t end = input.find('\n');
    const std::string pattern(input.substr(0, end));
    const std::string text(end == std::string_view::npos ? std::string_view()
                                                         : input.substr(end + 1));
    std::string error;
    const std::optional<TextPattern> compiled = TextPattern::compile(pattern, error);
    if (compiled.has_value() == !error.empty()) {
        std::abort();
    }
    if (!compiled) {
        return 0;
    }
    const bool found = compiled->foundIn(text);
    if (pattern.size() > 24 || text.size() > 64 || readOtherwise(pattern) ||
        repeatsTooDeep(pattern)) {
        return 0;
    }
    std::regex standard;
    try {
        standard.assign(pattern, std::regex::ECMAScript | std::regex_constants::__polynomial);
    } catch (const std::regex_error&) {
        return 0;
    }
    try {
        if (std::regex_search(text, standard) != found) {
            std::abort();
        }
    } catch (const std::regex_error&) {
    }
    return 0;
}
