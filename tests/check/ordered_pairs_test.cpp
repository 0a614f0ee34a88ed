// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/ordered_pairs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Checks the order in which VisitPairsInOrder hands out pairs from two lists sorted by number, or
// from one list paired with itself. The helper visited records the pairs as numbers and can stop
// the visit early. The expected pairs are built by brute force or written out, then compared
// whole, so a missing, repeated or misplaced pair fails.
struct Numbered {
    int number;
};

using Pairs = std::vector<std::pair<int, int>>;

Pairs visited(const std::vector<Numbered>& a, const std::vector<Numbered>& b, bool same,
              size_t most = SIZE_MAX) {
    Pairs pairs;
    VisitPairsInOrder(std::span<const Numbered>(a), std::span<const Numbered>(b), same,
                      [&](const Numbered& lower, const Numbered& higher) {
                          pairs.emplace_back(lower.number, higher.number);
                          // Asked after the pair is stored, so the pair that reaches the bound is
                          // kept: with most at 5, the fifth call returns false.
                          return pairs.size() < most;
                      });
    return pairs;
}

// Every pair once, the lower number first, in the order of (lower, higher), as the findings
// keep the worst of equal places; and nothing after visit says stop.
TEST(OrderedPairs, EachPairComesOnceInTheOrderOfItsNumbers) {
    const std::vector<Numbered> a = {{2}, {5}, {9}, {11}};
    const std::vector<Numbered> b = {{1}, {6}, {7}, {12}};
    Pairs all;
    for (const Numbered& x : a) {
        for (const Numbered& y : b) {
            all.emplace_back(std::min(x.number, y.number), std::max(x.number, y.number));
        }
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(visited(a, b, false), all);
    EXPECT_EQ(visited(b, a, false), all);
    EXPECT_EQ(visited(a, b, false, 5), Pairs(all.begin(), all.begin() + 5));

    const Pairs within = {{2, 5}, {2, 9}, {2, 11}, {5, 9}, {5, 11}, {9, 11}};
    // With same set, the second list is left empty and the four numbers pair among themselves, 4 *
    // 3 / 2 = 6 pairs.
    EXPECT_EQ(visited(a, {}, true), within);
    EXPECT_EQ(visited(a, {}, true, 4), Pairs(within.begin(), within.begin() + 4));
    EXPECT_TRUE(visited({{3}}, {}, true).empty());
    EXPECT_TRUE(visited(a, {}, false).empty());
}

} // namespace
