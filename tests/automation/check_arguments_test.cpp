// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/command_line.h"

#include <gtest/gtest.h>

// Feeds argument lists for a layout check to ParseCommandLine and compares the parsed limits, or
// the complete refusal text. The layout has to come straight after --check, and the options follow
// it in any order, each with a value and each at most once. The first test covers accepted lines
// and the values that stand when an option is left out; the second covers refusals, where the mode
// turns to Invalid and the error names the option and the value.
TEST(CheckArguments, OptionsFollowTheLayoutInAnyOrder) {
    struct Case {
        std::vector<std::string> args;
        double maxGrade;
        double clearance;
        // Rows that stop before these two fields expect the parser's defaults: 1000 findings and
        // no board margin.
        size_t maxFindings = 1000;
        double boardMargin = 0.0;
    };
    // Without options the grade is 3.0 and the clearance is -1.0. A given clearance of 0 must stay
    // 0.0, so that it can be told apart from one that was not given.
    const Case cases[] = {
        {{"--check", "yard.lot"}, 3.0, -1.0},
        {{"--check", "yard.lot", "--max-grade", "2.5"}, 2.5, -1.0},
        {{"--check", "yard.lot", "--clearance", "60", "--max-grade", "4"}, 4.0, 60.0},
        {{"--check", "yard.lot", "--clearance", "0"}, 3.0, 0.0},
        {{"--check", "yard.lot", "--max-findings", "25", "--max-grade", "2"}, 2.0, -1.0, 25},
        {{"--check", "yard.lot", "--max-findings", "0"}, 3.0, -1.0, 0},
        {{"--check", "yard.lot", "--max-findings", "100000"}, 3.0, -1.0, 100000},
        {{"--check", "yard.lot", "--board-margin", "25.5", "--max-grade", "2"},
         2.0,
         -1.0,
         1000,
         25.5},
        {{"--check", "yard.lot", "--board-margin", "0"}, 3.0, -1.0, 1000, 0.0},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        // ASSERT ends the test at the first refused line and prints the parser's reason, as the
        // limits of a refused line mean nothing here.
        ASSERT_EQ(line.mode, CommandLine::Check) << line.error;
        EXPECT_EQ(line.layout, "yard.lot");
        EXPECT_EQ(line.checkLimits.maxGrade, c.maxGrade);
        EXPECT_EQ(line.checkLimits.clearance, c.clearance);
        EXPECT_EQ(line.checkLimits.maxFindings, c.maxFindings);
        EXPECT_EQ(line.boardMargin, c.boardMargin);
    }
}

TEST(CheckArguments, BadArgumentsAreRefusedWithTheReason) {
    // 100001 findings are refused while the test above accepts 100000, so the upper bound is
    // included. 1e3 would be 1000, well within 0 to 10000, so it is refused for the way it is
    // written. A word such as -3 after an option counts as its value and not as another option,
    // and repeating an option is refused even when both values agree.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--check"}, "--check needs a layout"},
        {{"--check", "--max-grade", "3", "yard.lot"}, "--check needs a layout"},
        {{"--check", "yard.lot", "--max-grade"}, "--max-grade needs a value"},
        {{"--check", "yard.lot", "--max-grade", "0"},
         "--max-grade takes a percentage above 0 up to 100, not 0"},
        {{"--check", "yard.lot", "--max-grade", "-3"},
         "--max-grade takes a percentage above 0 up to 100, not -3"},
        {{"--check", "yard.lot", "--clearance", "1e3"},
         "--clearance takes a height in mm from 0 to 10000, not 1e3"},
        {{"--check", "yard.lot", "--clearance", "nan"},
         "--clearance takes a height in mm from 0 to 10000, not nan"},
        {{"--check", "yard.lot", "--clearance", "5", "--clearance", "6"},
         "--clearance is given twice"},
        {{"--check", "yard.lot", "--max-findings", "2.5"},
         "--max-findings takes a whole number from 0 to 100000, not 2.5"},
        {{"--check", "yard.lot", "--max-findings", "100001"},
         "--max-findings takes a whole number from 0 to 100000, not 100001"},
        {{"--check", "yard.lot", "--max-findings", "-1"},
         "--max-findings takes a whole number from 0 to 100000, not -1"},
        {{"--check", "yard.lot", "--max-findings", "5", "--max-findings", "5"},
         "--max-findings is given twice"},
        {{"--check", "yard.lot", "other.lot"}, "unknown check option other.lot"},
        {{"--check", "yard.lot", "--board-margin", "-5"},
         "--board-margin takes a distance in mm from 0 to 10000, not -5"},
        {{"--check", "yard.lot", "--board-margin", "20000"},
         "--board-margin takes a distance in mm from 0 to 10000, not 20000"},
        {{"--check", "yard.lot", "--board-margin"}, "--board-margin needs a value"},
    };
    for (const auto& [args, error] : cases) {
        const CommandLine line = ParseCommandLine(args);
        EXPECT_EQ(line.mode, CommandLine::Invalid) << testing::PrintToString(args);
        // Compares the whole text, so a change of wording or of a range in the parser has to be
        // made in this table as well.
        EXPECT_EQ(line.error, error);
    }
}
