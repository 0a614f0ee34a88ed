// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "platform/file_search.h"
#include "support/fake_platform.h"
#include "view/frame_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

using namespace std::string_literals;

namespace {

// Loads frames from text in memory or from files on disk and checks what comes back: the result
// code, the first warning and the elements left in the state. Tables of short texts go through
// load(), which clears old warnings, reads the text and checks that the wait cursor was released;
// warning() and frame() then show what that read left behind. Tests that call the loaders directly
// depend on no older warning being first in the list. The search test also changes the working
// directory and environment of the process and puts both back.
class FrameFile : public ::testing::Test {
protected:
    // The text comes from the stream alone; the path shows up in the messages, once as "base.frm"
    // and once without its extension as "base".
    int load(const std::string& text, const std::string& path = "/frames/base.frm") {
        std::istringstream in(text);
        platform.warnings.clear();
        const int result = LoadFrameFile(state, in, path);
        EXPECT_EQ(platform.waitCursorDepth, 0);
        EXPECT_GT(platform.waitCursorCalls, 0);
        return result;
    }
    // An empty string stands for no warning at all, so "" in a table of cases demands a silent
    // load.
    std::string warning() const { return platform.warnings.empty() ? "" : platform.warnings[0]; }
    const Frame& frame() const { return state.frame; }

    // Must stay declared before state, which is built from it: members are constructed in the
    // order of declaration and destroyed in reverse.
    FakePlatform platform;
    AppState state{platform};
};

// Coordinates are compared exactly, without a tolerance, so an expected value has to be the float
// its text rounds to, such as 0.1f for "0.1".
void expectElement(const FrameElement& got, int16_t kind, float x, float y, const char* what) {
    EXPECT_EQ(got.kind, kind) << what;
    EXPECT_EQ(got.x, x) << what;
    EXPECT_EQ(got.y, y) << what;
}

std::string lines(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line;
    }
    return text;
}

// The reason line of a frame file that holds a NUL byte on that line.
std::string nul(int line) {
    // Starts with a line break because it is appended to the complete text of another warning.
    return "\nbase.frm line " + std::to_string(line) +
           ": the file holds a NUL byte, which no text file does";
}

} // namespace

TEST_F(FrameFile, TheDefaultFrameIsABoardOfTwoByOnePointTwoMetres) {
    EXPECT_EQ(LoadFrameFile(state, FERROVEL_RESOURCES "/default.frm"), FrameRead);
    ASSERT_EQ(frame().FrameCount, 6);
    expectElement(frame().FrameElements[0], FrameMove, 0, 0, "move");
    // Line coordinates are steps from the point before, not positions: 2000 and -2000 in x, 1200
    // and -1200 in y cancel out, which brings the outline back to its start.
    expectElement(frame().FrameElements[1], FrameLine, 2000, 0, "bottom");
    expectElement(frame().FrameElements[2], FrameLine, 0, 1200, "right");
    expectElement(frame().FrameElements[3], FrameLine, -2000, 0, "top");
    expectElement(frame().FrameElements[4], FrameLine, 0, -1200, "left");
    expectElement(frame().FrameElements[5], FrameEnd, 0, 0, "end");
}

TEST_F(FrameFile, TagsAndNumbers) {
    struct Case {
        const char* line;
        int16_t kind;
        float x;
        float y;
    };
    // The first letter alone is the tag, in either case, and the numbers start right after it: in
    // "move 10 20" the "ove" reads as 0 and 10 becomes y. Spaces part the two numbers but a tab
    // does not, so "m\t10\t20" gives 10 and 0. A number that is missing, unreadable or too small
    // for the type reads as 0, and an end keeps no coordinates.
    const Case cases[] = {
        {"m 10 20", FrameMove, 10, 20},
        {"  M\t-5.5   7e1", FrameMove, -5.5f, 70},
        {"l -2000 0\r", FrameLine, -2000, 0},
        {"L 1.5", FrameLine, 1.5f, 0},
        {"m 10", FrameMove, 10, 0},
        {"move 10 20", FrameMove, 0, 10},
        {"m\t10\t20", FrameMove, 10, 0},
        {"l abc 1e-400", FrameLine, 0, 0},
        {"m -10000000 10000000", FrameMove, -1e7f, 1e7f},
        {"e 5 5", FrameEnd, 0, 0},
        {"E", FrameEnd, 0, 0},
        {"m 0.1 0", FrameMove, 0.1f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(load(std::string(c.line) + "\n"), FrameRead) << c.line;
        // Ends the test on a wrong count, since the next check reads element 0.
        ASSERT_EQ(frame().FrameCount, 1) << c.line;
        expectElement(frame().FrameElements[0], c.kind, c.x, c.y, c.line);
    }
}

TEST_F(FrameFile, ErrorsStopReadingAndKeepTheElementsBefore) {
    const auto bad = [](int line, const std::string& why) {
        return "Number out of range\nbase.frm line " + std::to_string(line) + ": a number is " +
               why;
    };
    const auto range = [&](int line, const std::string& number) {
        return bad(line, "beyond the range -10000000 to 10000000: " + number);
    };
    // Concerns the running sum of the steps, not a single number, so the message quotes no number.
    const auto beyond = [](int line) {
        return "Number out of range\nbase.frm line " + std::to_string(line) +
               ": the frame's line leads beyond 10000000 mm from the origin";
    };
    struct Case {
        std::string text;
        int result;
        std::string warning;
        int count;
    };
    const Case cases[] = {
        {"; only comments\n\n \t \n;", FrameRead, "", 0},
        {"m 0 0\n; x\nx 10 20\nl 1 1\n", FrameUnknownTag,
         "Unknown tag type x 10\nline 3, file base", 1},
        {"m 0 0\nxyz\n", FrameUnknownTag, "Unknown tag type xyz\nline 2, file base", 1},
        {lines("l 1 1\n", 100) + "e\n", FrameTooManyElements,
         "too many elements in frame\nbase.frm line 101: a frame holds at most 100 elements", 100},
        {lines("l 1 1\n", 100), FrameRead, "", 100},
        {"m 0 0\nm 1e39 0\n", FrameBadValue, range(2, "1e39"), 1},
        {"e 1e400 0\n", FrameRead, "", 1},
        {"e nan inf\n", FrameRead, "", 1},
        {"m 0 0\nl nan 1\n", FrameBadValue, bad(2, "not a number: nan"), 1},
        {"m 0 0\nl 1 -inf\n", FrameBadValue, bad(2, "infinite: -inf"), 1},
        {"m 0 0\nm Infinity 0\n", FrameBadValue, bad(2, "infinite: Infinity"), 1},
        {"m 0 0\nm 1e309 0\n", FrameBadValue, range(2, "1e309"), 1},
        // Further from the origin than any board: a typo, and a hang when printing.
        {"m 10000001 0\n", FrameBadValue, range(1, "10000001"), 0},
        {"m 0 0\nl 0 -2e7\n", FrameBadValue, range(2, "-2e7"), 1},
        // Lines that add up to a point beyond that reach, from a move or from the origin.
        {"m 9000000 0\nl 1000000 0\nl 1 0\n", FrameBadValue, beyond(3), 2},
        {lines("l 0 -5000000\n", 3), FrameBadValue, beyond(3), 2},
        {"m 0 0\nm 0x10 0\n", FrameBadValue, bad(2, "written in hexadecimal: 0x10"), 1},
        // What follows a number is not read, as the numbers have always been read.
        {"m 10mm 20 cm\n", FrameRead, "", 1},
        {"m 0 0\nl 1\0 2\n"s, FrameUnknownTag,
         "Unknown tag type l 1? 2\nline 2, file base" + nul(2), 1},
        {"; note \0\n"s, FrameUnknownTag, "Unknown tag type ; note ?\nline 1, file base" + nul(1),
         0},
        // Lines ended by CR alone are one long line, quoted in part with the CRs shown.
        {lines("xy\r", 40) + " 1\n", FrameUnknownTag,
         "Unknown tag type " + lines("xy?", 20) +
             "\nline 1, file base\nbase.frm line 1: the lines end in CR only; the file must end "
             "its lines with LF or CR LF",
         0},
    };
    for (const Case& c : cases) {
        // Has to run before the two checks below, which look at the state and the warnings this
        // load leaves.
        EXPECT_EQ(load(c.text), c.result) << c.text;
        EXPECT_EQ(warning(), c.warning) << c.text;
        EXPECT_EQ(frame().FrameCount, c.count) << c.text;
    }
}

TEST_F(FrameFile, ANewLoadReplacesTheFrameUnlessTheFileCannotBeOpened) {
    load("m 0 0\nl 1 0\nl 0 1\n");
    load("m 5 5\n");
    EXPECT_EQ(frame().FrameCount, 1);
    // Unlike a file with a bad line, which leaves its own first elements, a file that cannot be
    // opened leaves the earlier frame whole. The load before it cleared the warnings, so the first
    // one belongs to this call.
    EXPECT_EQ(LoadFrameFile(state, "/nonexistent/Board.frm"), FrameNotOpened);
    EXPECT_EQ(warning(), "File not found: Board\nBoard.frm: the file is not there");
    EXPECT_EQ(frame().FrameCount, 1);
    EXPECT_EQ(frame().FrameElements[0].x, 5);
    EXPECT_EQ(platform.waitCursorDepth, 0);
}

TEST_F(FrameFile, BadBytesAreReadWithoutHarm) {
    // Only opening is certain for these bytes; whichever result they give, at most one warning may
    // appear.
    EXPECT_NE(LoadFrameFile(state, FERROVEL_TEST_DATA "/garbage.bin"), FrameNotOpened);
    EXPECT_LE(platform.warnings.size(), 1u);
    EXPECT_EQ(platform.waitCursorDepth, 0);

    // The length is given because a string built from the bare literal would end at the NUL. The
    // 13 bytes include the second line, which must stay unread after the first is refused.
    EXPECT_EQ(load(std::string("m 1\0 2\nl 3 4\n", 13)), FrameUnknownTag);
    EXPECT_EQ(warning(), "Unknown tag type m 1? 2\nline 1, file base" + nul(1));
    EXPECT_EQ(frame().FrameCount, 0);

    // The rest of an over-long line is read as lines of its own.
    EXPECT_EQ(load("m 1 " + std::string(100000, '2')), FrameBadValue);
    EXPECT_EQ(warning(), "Number out of range\nbase.frm line 1: a number is beyond the range "
                         "-10000000 to 10000000: " +
                             std::string(60, '2'));
    // The x is character 100006. Read in pieces of 299 characters, 334 pieces cover 99866, so it
    // falls in piece 335, and each piece counts as a line. The blank pieces between add nothing,
    // which leaves the one element from the start.
    EXPECT_EQ(load("l 1 2" + std::string(100000, ' ') + "x"), FrameUnknownTag);
    EXPECT_EQ(warning(), "Unknown tag type x\nline 335, file base");
    EXPECT_EQ(frame().FrameCount, 1);
}

TEST_F(FrameFile, DefaultAndNamedFramesAreSearchedFor) {
    const fs::path previous = fs::current_path();
    // The process id keeps test runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("ferrovel-frame-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    const char* names[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS"};
    // An empty optional records that a variable was unset, which differs from set but empty. The
    // values are copied because setenv may invalidate what getenv returned.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        // Points the search at a directory that is never created, so data files of the user
        // running the test stay out of it.
        setenv(name, (dir / "none").c_str(), 1);
    }

    // An installed copy would be found; only a machine without one shows the message.
    if (!FindDataFile("default.frm")) {
        LoadDefaultFrame(state);
        EXPECT_EQ(warning(), "Missing file: default.frm");
        EXPECT_EQ(frame().FrameCount, 0);
        EXPECT_EQ(frame().FramePath, "");
    }

    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before the load. The odd case is deliberate: the search ignores case, and FramePath
    // takes the spelling found on disk.
    std::ofstream(dir / "Default.FRM") << "m 1 2\nl 3 4\n";
    std::ofstream(dir / "yard.frm") << "m 0 0\n";
    // The missing default frame may have left a warning above, which would otherwise still be the
    // first.
    platform.warnings.clear();
    LoadDefaultFrame(state);
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_EQ(frame().FrameCount, 2);
    EXPECT_EQ(frame().FramePath, (dir / "Default.FRM").string());

    EXPECT_FALSE(LoadNamedFrame(state, "Missing.frm"));
    EXPECT_EQ(warning(), "File not found: Missing.frm");
    EXPECT_EQ(frame().FramePath, (dir / "Default.FRM").string());
    EXPECT_TRUE(LoadNamedFrame(state, "YARD.frm"));
    EXPECT_EQ(frame().FramePath, (dir / "yard.frm").string());
    EXPECT_EQ(frame().FrameCount, 1);

    // The checks above are all EXPECT, which carry on after a failure, so this clean-up is still
    // reached. The directory is left before it is removed.
    fs::current_path(previous);
    fs::remove_all(dir);
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

TEST_F(FrameFile, TheLoadCommandAsksForAFrameFile) {
    // An empty answer stands for a cancelled dialog: the command asks once and leaves the frame
    // path empty.
    platform.files.push_back(std::nullopt);
    LoadFrameCommand(state);
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.fileDialogs[0].title, "Load Frame");
    EXPECT_EQ(platform.fileDialogs[0].filterName, "Frame files");
    EXPECT_EQ(platform.fileDialogs[0].filterPattern, "*.frm");
    EXPECT_EQ(platform.fileDialogs[0].defaultExtension, "frm");
    EXPECT_EQ(frame().FramePath, "");

    const std::string path = FERROVEL_RESOURCES "/default.frm";
    platform.files.push_back(path);
    LoadFrameCommand(state);
    EXPECT_EQ(frame().FramePath, path);
    EXPECT_EQ(frame().FrameCount, 6);
}
