// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/worst_findings.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Findings by value, the larger the worse; listed in rising order.
using Largest = WorstFindings<int, std::greater<int>>;

std::vector<int> taken(Largest& findings) {
    return findings.take(std::less<int>());
}

TEST(WorstFindings, AllOfThemInTheListedOrderOrTheWorstWorstFirst) {
    Largest findings;
    findings.reset(4);
    for (const int value : {5, 1, 9, 3}) {
        findings.add(value);
    }
    EXPECT_EQ(findings.found(), 4U);
    EXPECT_EQ(taken(findings), (std::vector<int>{1, 3, 5, 9}));

    findings.reset(3);
    for (const int value : {5, 1, 9, 3, 7, 2, 8}) {
        findings.add(value);
    }
    EXPECT_EQ(findings.found(), 7U);
    EXPECT_EQ(taken(findings), (std::vector<int>{9, 8, 7}));

    findings.reset(0);
    findings.add(1);
    findings.add(2);
    EXPECT_EQ(findings.found(), 2U);
    EXPECT_TRUE(taken(findings).empty());
}

TEST(WorstFindings, RunsMergedKeepTheWorstOfAllOfThem) {
    // However the findings are shared out among the runs, the same are kept.
    const std::vector<int> values{4, 17, 8, 15, 16, 23, 42, 1, 12, 30};
    for (size_t split = 0; split <= values.size(); ++split) {
        Largest one, other, all;
        for (Largest* run : {&one, &other, &all}) {
            run->reset(4);
        }
        for (size_t k = 0; k < values.size(); ++k) {
            (k < split ? one : other).add(values[k]);
        }
        all.merge(one);
        all.merge(other);
        EXPECT_EQ(all.found(), values.size());
        // More after a merge still put out the least bad.
        all.add(40);
        EXPECT_EQ(all.found(), values.size() + 1);
        EXPECT_EQ(taken(all), (std::vector<int>{42, 40, 30, 23})) << split;
    }
}

} // namespace
