// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/command_line.h"

#include <gtest/gtest.h>

// Checks how the words after --export become ExportOptions. The output file comes first and its
// extension sets the format, the options follow in any order, and the layout comes last. The
// format then decides which options are allowed, so several refusals below concern a valid option
// paired with the wrong kind of file. The three tests cover values and defaults, the drawing style
// and labels, and the words an error must mention.
TEST(ExportArguments, OptionsInAnyOrderBetweenTheFileAndTheLayout) {
    const CommandLine line = ParseCommandLine(
        {"--export", "plan.png", "--dpi", "300", "--layers", "1,3", "--scale", "1:5", "y.lot"});
    ASSERT_EQ(line.mode, CommandLine::Export) << line.error;
    EXPECT_EQ(line.output, "plan.png");
    EXPECT_EQ(line.layout, "y.lot");
    // Only a reference into line, which lives to the end of the test.
    const ExportOptions& o = line.exportOptions;
    EXPECT_EQ(o.format, ExportFormat::Png);
    EXPECT_EQ(o.dpi, 300);
    // The scale is stored as the number after the colon, so 1:5 becomes 5.0.
    EXPECT_EQ(o.scale, 5.0);
    // Layers are numbered from 1 but stored from index 0, so 1,3 sets entries 0 and 2. The extra
    // parentheses are needed because the macro would otherwise split its arguments at the commas
    // inside the braces.
    EXPECT_EQ(o.layers,
              (std::array<bool, 8>{true, false, true, false, false, false, false, false}));
    EXPECT_FALSE(o.grid || o.frame);

    const CommandLine plain = ParseCommandLine({"--export", "plan.pdf", "y.lot"});
    ASSERT_EQ(plain.mode, CommandLine::Export);
    // 10.0 is the scale when none is given, and without --layers all eight layers are exported.
    EXPECT_EQ(plain.exportOptions.scale, 10.0);
    EXPECT_EQ(plain.exportOptions.sheets, PosterPaper::None);
    EXPECT_EQ(plain.exportOptions.layers,
              (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
    EXPECT_EQ(
        ParseCommandLine({"--export", "p.pdf", "--sheets", "A3", "y.lot"}).exportOptions.sheets,
        PosterPaper::A3);
    // fit is stored as 0.0, a value that cannot be typed as a ratio because 1:0 is refused.
    EXPECT_EQ(
        ParseCommandLine({"--export", "p.pdf", "--scale", "fit", "y.lot"}).exportOptions.scale,
        0.0);

    // The extension is matched without regard to case, and --layers is accepted for a 3D model
    // too, although --scale and --dpi are not.
    const CommandLine model = ParseCommandLine({"--export", "m.STL", "--layers", "2", "y.lot"});
    ASSERT_EQ(model.mode, CommandLine::Export) << model.error;
    EXPECT_EQ(model.exportOptions.format, ExportFormat::Stl);
    EXPECT_EQ(model.exportOptions.layers,
              (std::array<bool, 8>{false, true, false, false, false, false, false, false}));
    EXPECT_EQ(ParseCommandLine({"--export", "m.glb", "y.lot"}).exportOptions.format,
              ExportFormat::Glb);
}

TEST(ExportArguments, StyleAndLabelsAnywhereAmongTheOptions) {
    struct Case {
        std::vector<std::string> args;
        bool rails;
        bool labels;
        double scale;
    };
    // --labels is a bare switch, so the word after it must be read as the next option or as the
    // layout. --style line gives the same result as no style at all.
    const Case cases[] = {
        {{"--export", "p.pdf", "y.lot"}, false, false, 10.0},
        {{"--export", "p.pdf", "--style", "rails", "y.lot"}, true, false, 10.0},
        {{"--export", "p.pdf", "--style", "line", "y.lot"}, false, false, 10.0},
        {{"--export", "p.pdf", "--labels", "y.lot"}, false, true, 10.0},
        {{"--export", "p.svg", "--labels", "--scale", "1:1", "y.lot"}, false, true, 1.0},
        {{"--export", "p.png", "--scale", "1:2", "--labels", "--style", "rails", "y.lot"},
         true,
         true,
         2.0},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        ASSERT_EQ(line.mode, CommandLine::Export) << line.error;
        EXPECT_EQ(line.layout, "y.lot");
        EXPECT_EQ(line.exportOptions.rails, c.rails) << testing::PrintToString(c.args);
        EXPECT_EQ(line.exportOptions.labels, c.labels) << testing::PrintToString(c.args);
        EXPECT_EQ(line.exportOptions.scale, c.scale) << testing::PrintToString(c.args);
    }
}

TEST(ExportArguments, BadArgumentsAreNamed) {
    // The second string is the part of the message that tells the user which word is at fault. For
    // an option that does not suit the format that is the file: --sheets is refused for plan.svg,
    // --dpi for plan.pdf and --labels for parts.csv. Likewise fit works for a PDF above but not
    // for an SVG. Layer 9 lies beyond the eight there are, and 1,,2 has an empty entry. In the
    // last row the switch comes after the layout, which has to be the final word.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--export", "plan.pdf"}, "--export"},
        {{"--export", "plan.txt", "y.lot"}, "plan.txt"},
        {{"--export", "plan.pdf", "--scale", "y.lot"}, "--scale"},
        {{"--export", "plan.pdf", "--scale", "10", "y.lot"}, "10"},
        {{"--export", "plan.pdf", "--scale", "1:0", "y.lot"}, "1:0"},
        {{"--export", "plan.pdf", "--scale", "1:5x", "y.lot"}, "1:5x"},
        {{"--export", "plan.pdf", "--sheets", "A5", "y.lot"}, "A5"},
        {{"--export", "plan.svg", "--sheets", "A4", "y.lot"}, "plan.svg"},
        {{"--export", "plan.pdf", "--layers", "1,9", "y.lot"}, "1,9"},
        {{"--export", "plan.pdf", "--layers", "1,,2", "y.lot"}, "1,,2"},
        {{"--export", "plan.png", "--dpi", "5", "y.lot"}, "5"},
        {{"--export", "plan.pdf", "--dpi", "300", "y.lot"}, "plan.pdf"},
        {{"--export", "parts.csv", "--scale", "1:5", "y.lot"}, "parts.csv"},
        {{"--export", "model.glb", "--scale", "1:5", "y.lot"}, "3D model model.glb"},
        {{"--export", "model.stl", "--dpi", "300", "y.lot"}, "3D model model.stl"},
        {{"--export", "plan.svg", "--scale", "fit", "y.lot"}, "fit"},
        {{"--export", "plan.pdf", "--scale", "1:5", "--scale", "1:2", "y.lot"}, "twice"},
        {{"--export", "plan.pdf", "--colour", "red", "y.lot"}, "--colour"},
        {{"--export", "plan.pdf", "y.lot", "z.lot"}, "y.lot"},
        {{"--export", "plan.pdf", "--style", "thick", "y.lot"}, "thick"},
        {{"--export", "plan.pdf", "--style", "y.lot"}, "--style"},
        {{"--export", "plan.pdf", "--labels", "--labels", "y.lot"}, "twice"},
        {{"--export", "parts.csv", "--labels", "y.lot"}, "parts.csv"},
        {{"--export", "parts.csv", "--style", "rails", "y.lot"}, "parts.csv"},
        {{"--export", "plan.pdf", "y.lot", "--labels"}, "--labels"},
    };
    for (const auto& [args, named] : cases) {
        const CommandLine line = ParseCommandLine(args);
        EXPECT_EQ(line.mode, CommandLine::Invalid) << testing::PrintToString(args);
        // Looks for the word anywhere in the message, so the rest of the wording can change
        // without touching the table.
        EXPECT_NE(line.error.find(named), std::string::npos) << line.error;
    }
    EXPECT_NE(UsageText().find("--export OUT"), std::string::npos);
}
