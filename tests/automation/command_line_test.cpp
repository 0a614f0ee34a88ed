// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/command_line.h"

#include <gtest/gtest.h>

// Checks how ParseCommandLine picks the mode of a run and sorts the remaining words into script,
// layout, language, catalogue, output and pattern. Tables of argument lists go through the parser
// one by one, and nothing is opened or run. A list it cannot accept must give the mode Invalid
// together with a text in error.
TEST(CommandLine, ModesAndOperands) {
    struct Case {
        std::vector<std::string> args;
        CommandLine::Mode mode;
        std::string script;
        std::string layout;
    };
    // No arguments at all still open the window, with an empty layout. The script name - is passed
    // on as it stands.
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
    // The last list has a valid option in the wrong place: once a layout has been read, --batch
    // may not follow it.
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

TEST(CommandLine, LangChoosesTheLanguageOfTheWindowAndOfABatchRun) {
    struct Case {
        std::vector<std::string> args;
        CommandLine::Mode mode;
        std::string language;
        std::string layout;
    };
    // --lang may stand before --batch or after the script name, but ahead of the layout. The last
    // row shows that the language stays empty when none is given.
    const Case cases[] = {
        {{"--lang", "de", "yard.lot"}, CommandLine::Gui, "de", "yard.lot"},
        {{"--lang", "fr_CA"}, CommandLine::Gui, "fr_CA", ""},
        {{"--lang", "nl", "--batch", "-"}, CommandLine::Batch, "nl", ""},
        {{"--batch", "run.txt", "--lang", "en", "yard.lot"}, CommandLine::Batch, "en", "yard.lot"},
        {{"--batch", "run.txt", "yard.lot"}, CommandLine::Batch, "", "yard.lot"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.mode, c.mode) << testing::PrintToString(c.args);
        EXPECT_EQ(line.language, c.language) << testing::PrintToString(c.args);
        EXPECT_EQ(line.layout, c.layout) << testing::PrintToString(c.args);
    }
    // The region must be in capitals, so de_de is refused where fr_CA passes, and ../x fails
    // because it does not have the form of a code. In the last row the layout comes first, so the
    // words after it are taken for further layouts and the message speaks of those instead of the
    // language.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--lang"}, "--lang needs a language code"},
        {{"--lang", "German"}, "--lang takes a language code such as de or fr_CA, not German"},
        {{"--lang", "de_de"}, "--lang takes a language code such as de or fr_CA, not de_de"},
        {{"--lang", "../x"}, "--lang takes a language code such as de or fr_CA, not ../x"},
        {{"--lang", "de", "--batch", "-", "--lang", "fr"}, "--lang is given twice"},
        {{"yard.lot", "--lang", "de"}, "only one layout can be opened"},
    };
    for (const auto& [args, error] : refused) {
        const CommandLine line = ParseCommandLine(args);
        EXPECT_EQ(line.mode, CommandLine::Invalid) << testing::PrintToString(args);
        EXPECT_EQ(line.error, error) << testing::PrintToString(args);
    }
}

TEST(CommandLine, ImportTakesACatalogueALibraryAndAPattern) {
    // --only stands before -o here; the call further down leaves it out.
    const CommandLine line =
        ParseCommandLine({"--import", "c.xtp", "--only", "^Straight", "-o", "out.trk"});
    EXPECT_EQ(line.mode, CommandLine::Import);
    EXPECT_EQ(line.catalogue, "c.xtp");
    EXPECT_EQ(line.output, "out.trk");
    // Comparing the optional directly with text fails cleanly if it is empty, with no need to
    // unwrap it first.
    EXPECT_EQ(line.only, "^Straight");
    // A missing pattern must be an empty optional and not an empty string, because the import
    // takes an optional and filters only when it holds something.
    EXPECT_FALSE(ParseCommandLine({"--import", "c.xtp", "-o", "o.trk"}).only.has_value());
    // The output is required: a catalogue alone is refused, as is -o or --only without its value.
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
