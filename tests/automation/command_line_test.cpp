// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/command_line.h"

#include <gtest/gtest.h>

TEST(CommandLine, ModesAndOperands) {
    struct Case {
        std::vector<std::string> args;
        CommandLine::Mode mode;
        std::string script;
        std::string layout;
    };
    const Case cases[] = {
        {{}, CommandLine::Gui, "", ""},
        {{"yard.lot"}, CommandLine::Gui, "", "yard.lot"},
        {{"--batch", "-"}, CommandLine::Batch, "-", ""},
        {{"--batch", "run.txt", "yard.lot"}, CommandLine::Batch, "run.txt", "yard.lot"},
        {{"--help"}, CommandLine::Help, "", ""},
        {{"--version"}, CommandLine::Version, "", ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.mode, c.mode) << testing::PrintToString(c.args);
        EXPECT_EQ(line.script, c.script);
        EXPECT_EQ(line.layout, c.layout);
    }
}

TEST(CommandLine, RefusesWhatItCannotDo) {
    const std::vector<std::string> bad[] = {
        {"--batch"},        {"--frobnicate"},          {"a.lot", "b.lot"},
        {"--version", "x"}, {"a.lot", "--batch", "s"},
    };
    for (const auto& args : bad) {
        const CommandLine line = ParseCommandLine(args);
        EXPECT_EQ(line.mode, CommandLine::Invalid) << testing::PrintToString(args);
        EXPECT_FALSE(line.error.empty());
    }
}
