// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/catalogue_command.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs the catalogue import inside the test process and checks its status, its two text streams
// and the library file it writes. Each test goes through import(), which gives RunCatalogueImport
// string streams and hands back what they caught; slurp() then reads the saved library where its
// text matters. Catalogues come from the test data folder or are written to the temp folder just
// before the run. In these tests status 0 goes with an empty or unchecked error stream, and status
// 1 with a message that starts with the program's name.
const std::string kData = FERROVEL_TEST_DATA "/catalogue/";

struct ImportRun {
    int status;
    std::string out;
    std::string err;
};

// The braced return fills ImportRun by position, and out and err are both strings, so swapping two
// fields of the struct would mix them up without a compile error. Leaving out the pattern passes
// nullopt, which filters nothing.
ImportRun import(const std::string& catalogue, const std::string& output,
                 std::optional<std::string> only = std::nullopt) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCatalogueImport(catalogue, output, only, out, err);
    return {status, out.str(), err.str()};
}

// TempDir() already ends in a separator, so the name is simply appended. The tests share this
// folder, so each one keeps to file names of its own.
std::string temp(const std::string& name) {
    return testing::TempDir() + name;
}

// Binary mode keeps line ends as they were written. A file that cannot be opened reads as an empty
// string, so a check that some text is absent needs a check beside it that other text is present.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(CatalogueCommand, ConvertsAndPrintsTheSummary) {
    const std::string output = temp("kinds.trk");
    const ImportRun run = import(kData + "kinds.xtp", output);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        "12 pieces converted, 0 left out\n12 chosen, using 29 of the library's 1024 places\n");
    EXPECT_NE(slurp(output).find("turntable \"TT8\" 100 45\n"), std::string::npos);

    // Writes to the same path as the run above, so the absence of WL below also depends on the old
    // library being replaced and not added to.
    const ImportRun some = import(kData + "kinds.xtp", output, "Turnouts\t.*right");
    EXPECT_EQ(some.status, 0) << some.err;
    const std::string text = slurp(output);
    EXPECT_NE(text.find("turnout \"WR\""), std::string::npos);
    EXPECT_EQ(text.find("turnout \"WL\""), std::string::npos);
    // The tab of the pattern shows as a blank in the header comment.
    EXPECT_NE(text.find("match \"Turnouts .*right\""), std::string::npos);
}

// The standard search recursed on a description this long until the stack ran out.
TEST(CatalogueCommand, PicksAmongPiecesOfAVeryLongDescription) {
    const std::string catalogue = temp("long.xtp");
    std::ofstream(catalogue) << "SUBCONTENTS Fine Track - Straight Track\nTURNOUT N \"T\t"
                             << std::string(50000, 'd')
                             << "\tS1\"\n\tE 0 0 270\n\tE 3.937008 0 90\n"
                                "\tS 0 0 0 0 3.937008 0\nEND\n";
    // The first pattern nests one repeat in another, so the long text can be split between them in
    // countless ways. The second matches from the front of the title up to a tab. Both have to
    // choose the single piece.
    for (const std::string pattern : {"^(.*)*$", "^Fine Track - (Straight Track|Turnouts)\t"}) {
        const ImportRun run = import(catalogue, temp("long.trk"), pattern);
        EXPECT_EQ(run.status, 0) << run.err;
        // 36 characters are the whole first line, 31 with its line end, and the first five of the
        // next: enough to see that one piece was both converted and chosen.
        EXPECT_EQ(run.out.substr(0, 36), "1 pieces converted, 0 left out\n1 cho") << pattern;
    }
}

TEST(CatalogueCommand, PrintsThePiecesLeftOutByReason) {
    // The list of reasons goes to the output stream even though the run fails for want of a piece;
    // the error stream holds just the final message.
    const ImportRun run = import(kData + "left_out.xtp", temp("left_out.trk"));
    EXPECT_NE(run.out.find("left out by reason:\n  1 S-curve or easement\n"), std::string::npos);
    EXPECT_NE(run.out.find("  KO Crossing a little off: geometry differs by 0.13 mm\n"),
              std::string::npos);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ferrovel: " + kData + "left_out.xtp: no piece to convert\n");
}

TEST(CatalogueCommand, FailuresNameTheFileAndWriteNothing) {
    const std::string nul = temp("nul.xtp");
    // The explicit length is needed because a string built from a bare literal would end at the
    // NUL, which is the 19th byte here. The unnamed stream closes at the end of the statement, so
    // the text is on disk before the import opens it.
    std::ofstream(nul) << std::string("TURNOUT N \"a\tb\tc\"\n\0\nEND\n", 21);
    const std::string header = temp("header.xtp");
    std::ofstream(header) << "TURNOUT N a b c\n\tE 0 0 270\nEND\n";
    std::string many;
    // 520 pieces are fewer than the 1024 places, but the message below counts 1043 places for
    // them, so the limit is tested on places and not on pieces.
    for (int i = 0; i < 520; ++i) {
        many += "TURNOUT N \"m\tcurve\t" + std::to_string(i) +
                "\"\n\tE 0 0 270\n\tE 3.937008 1.054914 60\nEND\n";
    }
    const std::string big = temp("many.xtp");
    std::ofstream(big) << many;
    const struct {
        std::string catalogue;
        std::optional<std::string> only;
        std::string message;
    } cases[] = {
        {nul, {}, nul + ": not a catalogue: holds a NUL byte"},
        {header, {}, header + ": no piece to convert"},
        {kData + "missing.xtp", {}, kData + "missing.xtp: cannot read: No such file or directory"},
        {kData, {}, kData + ": cannot read: not a regular file"},
        {big, {}, big + ": the pieces need 1043 places, and a library has 1024"},
        {kData + "kinds.xtp", "no such piece", kData + "kinds.xtp: no piece matches the pattern"},
        {kData + "kinds.xtp", "(", "--only (: not a pattern: a ( without its )"},
        {kData + "kinds.xtp", "(a)\\1", "--only (a)\\1: not a pattern: back-references are not"},
        {kData + "kinds.xtp", std::string(100000, '('),
         "--only " + std::string(60, '(') + ": not a pattern: groups nest more than 100 deep\n"},
    };
    for (const auto& c : cases) {
        // All cases share one output path, so it is cleared before each run; a file found
        // afterwards can then only come from that run. Removing a file that does not exist is no
        // error.
        const std::string output = temp("never.trk");
        std::filesystem::remove(output);
        const ImportRun run = import(c.catalogue, output, c.only);
        EXPECT_EQ(run.status, 1) << c.message;
        // rfind with position 0 matches at the very start or not at all, so each message is
        // compared as a prefix and the table may leave off its tail. The last case includes the
        // line end, which also proves that 60 of its 100000 brackets are quoted and no more.
        EXPECT_EQ(run.err.rfind("ferrovel: " + c.message, 0), 0u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(output)) << c.message;
    }
    const std::string nowhere = temp("no/such/folder/kinds.trk");
    const ImportRun unsaved = import(kData + "kinds.xtp", nowhere);
    EXPECT_EQ(unsaved.status, 1);
    EXPECT_EQ(unsaved.err,
              "ferrovel: " + nowhere + ": cannot save the library: the folder does not exist\n");
}
