// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/command_line.h"

#include <gtest/gtest.h>

// Runs argument lists through ParseCommandLine and checks the mode and operand fields of the
// result. Accepted lists are compared field by field, while refused ones must give the Invalid
// mode together with an error text. The import mode has its own test because it fills fields that
// the table of simple modes has no columns for.
TEST(CommandLine, ModesAndOperands) {
    struct Case {
        std::vector<std::string> args;
        CommandLine::Mode mode;
        std::string script;
        std::string layout;
    };
    // An empty list gives Gui, so the arguments come without the program's own name. A lone dash
    // is the script operand of --batch, not an option.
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
    // The layout may follow the script, as in --batch run.txt yard.lot, but a layout before
    // --batch is refused.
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

TEST(CommandLine, ImportTakesACatalogueALibraryAndAPattern) {
    const CommandLine line =
        ParseCommandLine({"--import", "c.xtp", "--only", "^Straight", "-o", "out.trk"});
    EXPECT_EQ(line.mode, CommandLine::Import);
    EXPECT_EQ(line.catalogue, "c.xtp");
    EXPECT_EQ(line.output, "out.trk");
    EXPECT_EQ(line.only, "^Straight");
    EXPECT_FALSE(ParseCommandLine({"--import", "c.xtp", "-o", "o.trk"}).only.has_value());
    // An import needs -o with a file, and an option that ends the list without its value is
    // refused rather than ignored.
    const std::vector<std::string> bad[] = {
        {"--import"},
        {"--import", "c.xtp"},
        {"--import", "c.xtp", "-o"},
        {"--import", "c.xtp", "-o", "o.trk", "--only"},
        {"--import", "c.xtp", "-o", "o.trk", "--frobnicate", "x"},
    };
    for (const auto& args : bad) {
        const CommandLine refused = ParseCommandLine(args);
        EXPECT_EQ(refused.mode, CommandLine::Invalid) << testing::PrintToString(args);
        EXPECT_FALSE(refused.error.empty());
    }
}
