// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "files/library_commands.h"
#include "library/library_file.h"
#include "library/piece_note.h"
#include "platform/file_search.h"
#include "support/fake_platform.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

struct Loaded {
    int result;
    std::vector<std::string> warnings;
};

// Gives each test a fresh fake platform and program state. Within one test the state lives on from
// load to load, which the tests on carried-over values, forgotten notes and reused shapes depend
// on. The fake platform records warnings, status texts, dialogs and wait cursor calls, and the
// tests read the outcome from there and from the library.
class LibraryFile : public ::testing::Test {
protected:
    // Reads a library from memory; the path is what the messages and LibraryPath are made from.
    // Earlier warnings are dropped first, so what warning() returns afterwards belongs to this
    // load. A depth of 0 at the end shows that the wait cursor was released on whatever path the
    // load took, errors included.
    int load(const std::string& text, const std::string& path = "/libs/Test.N.trk") {
        std::istringstream in(text);
        platform.warnings.clear();
        const int result = LoadTrackLibrary(state, in, path);
        EXPECT_EQ(platform.waitCursorDepth, 0);
        EXPECT_GT(platform.waitCursorCalls, 0);
        return result;
    }
    const TrackLibrary& library() const { return state.library; }
    // Gives the first warning, or an empty text when there is none, so a case that expects no
    // message can be compared in the same way as one that does.
    std::string warning() const { return platform.warnings.empty() ? "" : platform.warnings[0]; }

    // The platform must stay declared before the state: members are constructed in this order, and
    // the state is built from the platform.
    FakePlatform platform;
    AppState state{platform};
};

// The line has to bring its own newline, or the copies run together into one line.
std::string repeatedLines(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line;
    }
    return text;
}

} // namespace

TEST_F(LibraryFile, ReadsEveryKeywordAndTheLibraryWideValues) {
    const char* text = "; N scale\r\n"
                       "\r\n"
                       "scale \"N 1:160\" 9\r\n"
                       "TEXT   \"Curves\"\r\n"
                       "curve \"R1\" 192 30\r\n"
                       "Turnout \"WL\" 111 430 15 20\r\n"
                       "turnout \"WR\" 111 500 -25 0\r\n"
                       "turnoutb \"BW\" 400 600 15\r\n"
                       "turnout3 \"W3\" 111 480 15 0\r\n"
                       "cross \"K\" 111 15\r\n"
                       "crossout \"DKW\" 111 15\r\n"
                       "turntable \"TT\" 90 15\r\n"
                       "flex \"F\"\r\n"
                       "straight \"G1\" 111 ; a remark is just text\r\n"
                       "text \"Last\"";
    // The text mixes upper and lower case keywords, runs of spaces, CRLF line ends and a last line
    // without a line end, and all of it must read without a warning.
    EXPECT_EQ(load(text), LibraryRead);
    EXPECT_TRUE(platform.warnings.empty()) << warning();
    // The leading 1 is the END row; the others follow the lines of the text: one row for a text,
    // two for a curve, three for a turnout or turnoutb, four for turnout3, two for a cross or
    // crossout, and one each for turntable, flex and straight. The scale line adds none, so the
    // count is 25.
    EXPECT_EQ(library().TrackTypeCount, 1 + 1 + 2 + 3 + 3 + 3 + 4 + 2 + 2 + 1 + 1 + 1 + 1);
    EXPECT_EQ(library().TrackTypes[0].name, "END");
    EXPECT_EQ(library().TrackTypes[1].kind, KindText);
    EXPECT_EQ(library().TrackTypes[1].name, "Curves");
    EXPECT_EQ(library().TrackTypes[2].name, "R1");
    // Row 2 is the first row of the curve "R1" and row 3 its second, told apart by the variant.
    EXPECT_EQ(library().TrackTypes[3].variant, 1);
    // The last row is the text "Last", so the one before it is the straight "G1" with its length
    // of 111.
    EXPECT_EQ(library().TrackTypes[library().TrackTypeCount - 2].end[0].dx, 111);
    EXPECT_EQ(library().TrackTypes[library().TrackTypeCount - 1].name, "Last");
    // The largest values come from different lines: the radius of 600 from "BW", the angle of 30
    // from "R1".
    EXPECT_EQ(library().LibraryMaxRadius, 600);
    EXPECT_EQ(library().LibraryMaxAngle, 30);
    // The turnout "WR" with 500 at -25 degrees sets this width, so the sign of the angle does not
    // matter: 500 * sin(25°) is about 211.3.
    EXPECT_NEAR(library().LibraryMaxDx, 500 * std::sin(25 * M_PI / 180), 1e-6);
    // The height of an arc of 15 degrees at the largest radius: (1 - cos 15°) * 600 is about
    // 20.44.
    EXPECT_NEAR(library().LibraryArcHeight, (1 - std::cos(15 * M_PI / 180)) * 600, 1e-6);
    EXPECT_EQ(library().ScaleName, "N 1:160");
    EXPECT_EQ(library().TrackGauge, 9);
    EXPECT_EQ(library().LibraryPath, "/libs/Test.N.trk");
    EXPECT_EQ(platform.status[3], "Last");
}

// Covers where reading stops and what is kept. Rows of lines before the bad one stay in the table,
// and the lines after it are not read, so the row count of a case is the END row plus what came
// before the error.
TEST_F(LibraryFile, ErrorsNameLineAndFileAndStopReading) {
    struct Case {
        std::string text;
        int result;
        std::string warning;
        int rows;
    };
    const Case cases[] = {
        {"; only\n\n   \t\n;comments", LibraryRead, "", 1},
        {"straight\t\"G1\" 111\n", LibraryMissingName, "Missing track name\nline 1, file Test", 1},
        {"straight \"G1\" 1\nflex\n", LibraryMissingName, "Missing track name\nline 2, file Test",
         2},
        {"straight G1 1\n", LibraryMissingName, "Missing track name\nline 1, file Test", 1},
        {"\n\nbogus \"x\" 1\nstraight \"G\" 1\n", LibraryUnknownKeyword,
         "Unknown track type bogus\nline 3, file Test", 1},
        // The 101 bytes after the first 299 of a long line are a line of their own.
        {"; " + std::string(297, 'x') + std::string(101, ' ') + "\nbogus \"x\"\n",
         LibraryUnknownKeyword, "Unknown track type bogus\nline 3, file Test", 1},
        {"; " + std::string(398, 'x') + "\n", LibraryMissingName,
         "Missing track name\nline 2, file Test", 1},
        {"curve \"R\" 100 30\nturntable \"T\" 100 -15\nflex \"F\"\n", LibraryBadValue,
         "Turntable step must give 1 to 255 tracks\nTest.N.trk line 2: a step of -15 degrees gives "
         "no "
         "tracks",
         3},
        {"straight \"G\" 1e400\n", LibraryBadValue,
         "Number out of range\nTest.N.trk line 1: a number is beyond the range -10000000 to "
         "10000000: 1e400",
         1},
        // A message quotes no more than 60 bytes of the file.
        {std::string(290, 'k') + " \"x\"", LibraryUnknownKeyword,
         "Unknown track type " + std::string(60, 'k') + "\nline 1, file Test", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(load(c.text), c.result) << c.text;
        EXPECT_EQ(warning(), c.warning) << c.text;
        // The first error ends the load, so a second message would mean that reading went on.
        EXPECT_LE(platform.warnings.size(), 1u);
        EXPECT_EQ(library().TrackTypeCount, c.rows) << c.text;
    }
}

// A number that the keyword uses must be finite and within the range, otherwise the whole line is
// refused. One too small for a double, such as 1e-400, is accepted. A NUL byte refuses a line even
// when it is a comment, and the message shows the byte as a question mark.
TEST_F(LibraryFile, NumbersThatAreNoValueAndNulBytesRefuseTheLine) {
    const std::string outOfRange = "Number out of range\nTest.N.trk line 2: a number is ";
    const std::string nul = "\nline 2, file Test\nTest.N.trk line 2: the file holds a NUL byte, "
                            "which no text file does";
    // The strings with a NUL byte are built with an explicit length, 17 and 9 bytes, because a
    // constructor that takes just the pointer would stop at the NUL. The cases "info" and "in"
    // mark the border of the word check: a word that begins with "inf" is taken for infinity,
    // while "in" is no number at all and does not refuse the line.
    const struct {
        std::string line;
        int result;
        std::string warning;
    } cases[] = {
        {"straight \"S\" nan", LibraryBadValue, outOfRange + "not a number: nan"},
        {"straight \"S\" -NaN(1)", LibraryBadValue, outOfRange + "not a number: -NaN(1)"},
        {"curve \"C\" 192 inf", LibraryBadValue, outOfRange + "infinite: inf"},
        {"curve \"C\" -Infinity 30", LibraryBadValue, outOfRange + "infinite: -Infinity"},
        {"turnout \"W\" 111 1e309 15 0", LibraryBadValue,
         outOfRange + "beyond the range -10000000 to 10000000: 1e309"},
        {"turnout3 \"W3\" 111 200 15 nan", LibraryBadValue, outOfRange + "not a number: nan"},
        {"cross \"K\" 111 -inf", LibraryBadValue, outOfRange + "infinite: -inf"},
        {"scale \"N\" inf", LibraryBadValue, outOfRange + "infinite: inf"},
        {"turntable \"T\" 100 nan", LibraryBadValue, outOfRange + "not a number: nan"},
        {std::string("curve \"C\0\" 192 30", 17), LibraryUnknownKeyword,
         "Unknown track type curve \"C?\" 192 30" + nul},
        {std::string("; a note\0", 9), LibraryUnknownKeyword, "Unknown track type ; a note?" + nul},
        // Numbers that a keyword does not use are ignored, whatever they say.
        {"straight \"S\" 100 nan inf", LibraryRead, ""},
        {"flex \"F\" nan", LibraryRead, ""},
        {"curve \"C\" 192 1e-400", LibraryRead, ""},
        {"straight \"S\" info", LibraryBadValue, outOfRange + "infinite: info"},
        {"straight \"S\" in", LibraryRead, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(load("straight \"G\" 1\n" + c.line + "\nstraight \"after\" 1\n"), c.result);
        EXPECT_EQ(warning(), c.warning);
        EXPECT_EQ(library().TrackTypes[1].name, "G");
        if (c.result != LibraryRead) {
            // The last row is still "G": the refused line has left no partial rows, not even for a
            // curve or turnout that needs several, and "after" was not read.
            EXPECT_EQ(library().TrackTypes[static_cast<size_t>(library().TrackTypeCount) - 1].name,
                      "G");
        }
    }
}

// Numbers left out count as 0. A name whose closing quote is missing takes the rest of the line,
// numbers included, so the radius of that curve is 0 as well.
TEST_F(LibraryFile, NumbersAndNamesAsWritten) {
    EXPECT_EQ(load("curve \"R1\" 192\ncurve \"R0\"\nturnout \"W\" 111 430 -15\n"
                   "curve \"open 192 30\nstraight  \"A very long name of many words\"  57.5e0"),
              LibraryRead);
    // The rows by line are 1 and 2 for "R1", 3 and 4 for "R0", 5 to 7 for "W", 8 and 9 for the
    // open name, and 10 for the straight. With END that makes 11.
    const auto& rows = library().TrackTypes;
    EXPECT_EQ(rows[1].radius, 192);
    EXPECT_EQ(rows[1].end[0].dangle, 0);
    EXPECT_EQ(rows[3].radius, 0);
    // The angle of -15 turns the branch to the negative side. It does not raise the largest angle,
    // which stays at 0.
    EXPECT_LT(rows[5].end[1].dy, 0);
    EXPECT_EQ(library().LibraryMaxAngle, 0);
    EXPECT_EQ(rows[8].name, "open 192 30");
    EXPECT_EQ(rows[8].radius, 0);
    EXPECT_EQ(rows[10].name, "A very long name of many words");
    EXPECT_EQ(rows[10].stationLength, 57.5);
    EXPECT_EQ(library().TrackTypeCount, 11);
}

TEST_F(LibraryFile, TheTableHolds1024RowsBesidesTheEnd) {
    EXPECT_EQ(load(repeatedLines("straight \"G\" 1\n", 1024)), LibraryRead);
    EXPECT_EQ(library().TrackTypeCount, 1025);
    EXPECT_TRUE(platform.warnings.empty());

    EXPECT_EQ(load(repeatedLines("straight \"G\" 1\n", 1025) + "bogus \"x\"\n"),
              LibraryTooManyTypes);
    EXPECT_EQ(platform.warnings,
              std::vector<std::string>{"Too many types\nTest.N.trk line 1025: a library holds at "
                                       "most 1024 rows, and 1 row from this line to the end of "
                                       "the file is left out"});
    EXPECT_EQ(library().TrackTypeCount, 1025);

    // A curve needs two rows: the first still fits, the second is refused.
    EXPECT_EQ(load(repeatedLines("straight \"G\" 1\n", 1023) + "curve \"R\" 500 15\n"),
              LibraryTooManyTypes);
    // The 1023 straights fill rows 1 to 1023, so the first row of the curve takes the last place,
    // 1024. Its radius counts for the library even though the second row is refused.
    EXPECT_EQ(library().TrackTypes[1024].kind, KindCurve);
    EXPECT_EQ(library().TrackTypes[1024].variant, 0);
    EXPECT_EQ(library().LibraryMaxRadius, 500);
}

// Code that walks the table may rely on row 0 before a library has been loaded, so the count
// starts at 1 and not at 0.
TEST_F(LibraryFile, TheEndRowExistsBeforeAnyLoad) {
    EXPECT_EQ(library().TrackTypeCount, 1);
    EXPECT_EQ(library().TrackTypes[0].name, "END");
    EXPECT_EQ(library().TrackTypes[0].kind, KindEnd);
    EXPECT_EQ(library().TrackTypes[0].ends, 0);
}

TEST_F(LibraryFile, GaugeAndScaleNameCarryOverUntilAScaleLine) {
    const std::string longName(150, 's');
    load("scale \"" + longName + "\" 6.5\n");
    EXPECT_EQ(library().ScaleName, longName);
    load("scale \"H0\" 16.5\n");
    EXPECT_EQ(library().TrackGauge, 16.5);
    load("straight \"G\" 1\n");
    // This library has no scale line, so the gauge and the name of the load before it stay in
    // force.
    EXPECT_EQ(library().TrackGauge, 16.5);
    EXPECT_EQ(library().ScaleName, "H0");
    load("scale \"\" 12\n");
    EXPECT_EQ(library().TrackGauge, 9);
    EXPECT_EQ(library().ScaleName, "");
}

// A path that cannot be opened still empties the table: the straight loaded before is gone. The
// message gives the name without its extension first and the file name with the extension in the
// second line.
TEST_F(LibraryFile, AFileThatCannotBeOpenedLeavesOnlyTheEndRow) {
    load("straight \"G\" 1\n");
    EXPECT_EQ(LoadTrackLibrary(state, "/nonexistent/dir/Missing.trk"), LibraryNotOpened);
    EXPECT_EQ(
        platform.warnings,
        std::vector<std::string>{"File not found: Missing\nMissing.trk: the file is not there"});
    EXPECT_EQ(library().TrackTypeCount, 1);
    EXPECT_EQ(library().TrackTypes[0].kind, KindEnd);
    EXPECT_EQ(platform.waitCursorDepth, 0);
}

// Runs damaged files from the test data folder, then oversized lines from memory. Besides the
// result, these loads must end with at most one warning and with the wait cursor released.
TEST_F(LibraryFile, BadBytesAreReadWithoutHarm) {
    struct Case {
        const char* file;
        int result;
        const char* warning;
        int rows;
    };
    const Case cases[] = {
        {"nul_bytes.trk", LibraryUnknownKeyword,
         "Unknown track type straight \"S1?junk\" 111\nline 2, file nul_bytes\nnul_bytes.trk line "
         "2: "
         "the file holds a NUL byte, which no text file does",
         1},
        {"open_quote.trk", LibraryRead, "", 3},
        {"big_numbers.trk", LibraryBadValue,
         "Number out of range\nbig_numbers.trk line 1: a number is not a number: nan", 1},
        {"bad_turntable.trk", LibraryBadValue,
         "Turntable step must give 1 to 255 tracks\nbad_turntable.trk line 4: a step of 0 degrees "
         "gives no tracks",
         3},
    };
    for (const Case& c : cases) {
        // These loads go through the path and not through load(), so the old warnings have to be
        // dropped here.
        platform.warnings.clear();
        EXPECT_EQ(LoadTrackLibrary(state, std::string(FERROVEL_TEST_DATA "/") + c.file), c.result)
            << c.file;
        EXPECT_EQ(warning(), c.warning) << c.file;
        EXPECT_EQ(library().TrackTypeCount, c.rows) << c.file;
    }
    EXPECT_EQ(library().TrackTypes[1].name, "Straights");
    EXPECT_EQ(platform.status[3], "Straights");

    platform.warnings.clear();
    const int result = LoadTrackLibrary(state, FERROVEL_TEST_DATA "/garbage.bin");
    // What the bytes mean is left open: the file must be opened, and the load must come to an
    // orderly end with whatever result.
    EXPECT_NE(result, LibraryNotOpened);
    EXPECT_LE(platform.warnings.size(), 1u);
    EXPECT_EQ(platform.waitCursorDepth, 0);

    std::string longLine = "straight \"" + std::string(100000, 'n') + "\" 1";
    EXPECT_EQ(load(longLine), LibraryMissingName);
    EXPECT_EQ(warning(), "Missing track name\nline 2, file Test");
    EXPECT_EQ(library().TrackTypes[1].name.size(), 289u);
    EXPECT_EQ(load(std::string(100000, '\0') + "\nbogus \"x\""), LibraryUnknownKeyword);
    EXPECT_EQ(warning(), "Unknown track type " + std::string(60, '?') +
                             "\nline 1, file Test\nTest.N.trk line 1: the file holds a NUL byte, "
                             "which no text file does");
}

// The search depends on the current directory, so the test moves into a folder of its own, named
// after the process id to keep parallel runs apart. It goes back to the previous directory before
// deleting the folder.
TEST_F(LibraryFile, NamedAndDefaultLibrariesAreSearchedFor) {
    EXPECT_FALSE(LoadNamedLibrary(state, "no-such-library.trk"));
    EXPECT_EQ(warning(), "File not found: no-such-library.trk");

    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("ferrovel-lib-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    // An installed copy would be found; only a machine without one shows the message.
    if (!FindDataFile("roco-n.trk")) {
        load("straight \"G\" 1\n");
        platform.warnings.clear();
        LoadDefaultLibrary(state);
        EXPECT_EQ(warning(), "Missing file: roco-n.trk");
        // A default library that is not found leaves the loaded one in place, here END and one
        // straight. That differs from LoadTrackLibrary with a path that cannot be opened, which
        // empties the table.
        EXPECT_EQ(library().TrackTypeCount, 2);
    }
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the loads below read it. Its name is in capitals because the search has to match
    // "roco-n.trk" and "Roco-N.trk" regardless of case.
    std::ofstream(dir / "ROCO-N.TRK") << "straight \"G1\" 111\n";
    fs::current_path(dir);
    platform.warnings.clear();
    LoadDefaultLibrary(state);
    EXPECT_TRUE(LoadNamedLibrary(state, "Roco-N.trk"));
    fs::current_path(previous);
    fs::remove_all(dir);

    EXPECT_TRUE(platform.warnings.empty()) << warning();
    EXPECT_EQ(library().TrackTypeCount, 2);
    // The path holds the name as it stands on disk, not as it was asked for.
    EXPECT_EQ(library().LibraryPath, (dir / "ROCO-N.TRK").string());
}

// The files list holds the answers that the fake file dialog will give. While the library is
// locked the command must not open the dialog at all, even though an answer is waiting.
TEST_F(LibraryFile, TheLoadCommandAsksForATrackFile) {
    const std::string path = FERROVEL_TEST_DATA "/open_quote.trk";
    state.libraryLock.TrackLibraryChangeable = false;
    platform.files.push_back(path);
    LoadLibraryCommand(state);
    EXPECT_TRUE(platform.fileDialogs.empty());

    state.libraryLock.TrackLibraryChangeable = true;
    // The locked call left its answer unused. It has to go, or the next dialog would return that
    // path in place of the cancel, which an empty optional stands for.
    platform.files.clear();
    platform.files.push_back(std::nullopt);
    LoadLibraryCommand(state);
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.fileDialogs[0].title, "Load track");
    EXPECT_EQ(platform.fileDialogs[0].filterName, "Track files");
    EXPECT_EQ(platform.fileDialogs[0].filterPattern, "*.trk");
    EXPECT_EQ(platform.fileDialogs[0].defaultExtension, "trk");
    // Cancelling has loaded nothing, so the path is as it was before the command.
    EXPECT_EQ(library().LibraryPath, "");

    platform.files.push_back(path);
    LoadLibraryCommand(state);
    EXPECT_EQ(library().LibraryPath, path);
    EXPECT_EQ(library().TrackTypeCount, 3);
}

// The load command chooses by the picked file: a catalogue, here with its extension in capitals,
// is passed on to the platform as an import, and the library loaded before stays as it is.
TEST_F(LibraryFile, ACataloguePickedForLoadingGoesToTheImport) {
    state.libraryLock.TrackLibraryChangeable = true;
    LoadTrackLibrary(state, FERROVEL_TEST_DATA "/open_quote.trk");
    platform.files.push_back("/usr/share/xtrkcad/params/N-fl.XTP");
    LoadLibraryCommand(state);
    EXPECT_EQ(platform.imports, std::vector<std::string>{"/usr/share/xtrkcad/params/N-fl.XTP"});
    EXPECT_EQ(library().LibraryPath, FERROVEL_TEST_DATA "/open_quote.trk");
    EXPECT_TRUE(platform.warnings.empty());
}

// The value is cut, not rounded, so 129.9 gives 129. One beyond the 16-bit range is held at 32767,
// since converting such a double directly would be undefined.
TEST(LibraryMaxDx, TruncatedTowardZeroWithin16Bits) {
    TrackLibrary library;
    const std::pair<double, int16_t> cases[] = {{0, 0}, {129.9, 129}, {1e9, 32767}};
    for (const auto& [dx, expected] : cases) {
        library.LibraryMaxDx = dx;
        EXPECT_EQ(GetLibraryMaxDx(library), expected);
    }
}

namespace {

PieceNoteText noteOfRow(const TrackLibrary& library, int row) {
    return library.NoteOf(library.TrackTypes[static_cast<size_t>(row)]);
}

} // namespace

// A ";piece" comment gives what the catalogue says of the piece on the next line to every row of
// that line; one that is not well formed is a plain comment. The rows are those of the same
// library without the notes.
TEST_F(LibraryFile, APieceNoteGoesWithTheLineAfterIt) {
    const std::string plain = "text \"Pieces\"\n; a comment\nstraight \"G1\" 100\n"
                              "curve \"R1\" 192 30\nturnout \"WL\" 111 430 15 0\n";
    ASSERT_EQ(load(plain), LibraryRead);
    // The rows are copied because the next load fills the same table again.
    const std::vector<TrackType> rows(library().TrackTypes.begin(),
                                      library().TrackTypes.begin() + library().TrackTypeCount);

    // The first note reaches "G1" across the comment between them. The second has leading blanks,
    // a tab and empty fields and is still well formed. The last three are not: one has two fields,
    // one has another keyword, and one has text after the third field. The turnout therefore gets
    // no note.
    ASSERT_EQ(load("text \"Pieces\"\n"
                   ";piece \"Testmaker\" \"Straight 100 mm\" \"24100\"\n; a comment\n"
                   "straight \"G1\" 100\n"
                   "  ;piece  \"\"   \"Curve R1\"\t\"\"  \n"
                   "curve \"R1\" 192 30\n"
                   ";piece \"Testmaker\" \"no part number\"\n"
                   ";pieces \"a\" \"b\" \"c\"\n"
                   ";piece \"a\" \"b\" \"c\" d\n"
                   "turnout \"WL\" 111 430 15 0\n"),
              LibraryRead);
    EXPECT_TRUE(platform.warnings.empty());
    ASSERT_EQ(library().TrackTypeCount, static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const TrackType& row = library().TrackTypes[i];
        EXPECT_EQ(row.name, rows[i].name);
        EXPECT_EQ(row.kind, rows[i].kind);
        EXPECT_EQ(row.variant, rows[i].variant);
        EXPECT_EQ(row.end[1].dx, rows[i].end[1].dx);
    }
    EXPECT_TRUE(noteOfRow(library(), 1).empty());
    EXPECT_EQ(noteOfRow(library(), 2).maker, "Testmaker");
    EXPECT_EQ(noteOfRow(library(), 2).description, "Straight 100 mm");
    EXPECT_EQ(noteOfRow(library(), 2).partNumber, "24100");
    EXPECT_EQ(noteOfRow(library(), 3).description, "Curve R1");
    // Rows 3 and 4 are the two rows of the curve "R1", and both carry its note.
    EXPECT_EQ(noteOfRow(library(), 4).description, "Curve R1");
    EXPECT_EQ(noteOfRow(library(), 4).maker, "");
    // Rows 5 to 7 belong to the turnout. Their being empty also shows that the note of the curve
    // was used up by its own line.
    for (int row = 5; row < 8; ++row) {
        EXPECT_TRUE(noteOfRow(library(), row).empty()) << row;
    }

    // A new load forgets the notes of the last.
    ASSERT_EQ(load(plain), LibraryRead);
    EXPECT_TRUE(noteOfRow(library(), 2).empty());
}

// The note line that the converter writes is read back as it was, and always fits one line.
TEST_F(LibraryFile, APieceNoteLineFitsTheLineAndReadsBack) {
    const PieceNote note{"M\xc3\xa4rklin", "Gerades Gleis \"188,3 mm\"", "24188"};
    const std::string line = PieceNoteLine(note, 297);
    // Quotes inside a field would end it early, so they are written as spaces. That is why the
    // description is not compared with the original below, while maker and part number are.
    EXPECT_EQ(line, ";piece \"M\xc3\xa4rklin\" \"Gerades Gleis  188,3 mm \" \"24188\"");
    const std::optional<PieceNote> read = ReadPieceNote(line);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->maker, note.maker);
    EXPECT_EQ(read->partNumber, "24188");

    // Together these fields are longer than 297 bytes. The description alone is shortened; maker
    // and part number come back whole.
    const PieceNote wordy{std::string(200, 'm'), std::string(150, 'd') + "\xc3\xa4", "24188"};
    const std::string cut = PieceNoteLine(wordy, 297);
    EXPECT_LE(cut.size(), 297u);
    const std::optional<PieceNote> readCut = ReadPieceNote(cut);
    ASSERT_TRUE(readCut.has_value());
    EXPECT_EQ(readCut->maker, wordy.maker);
    EXPECT_EQ(readCut->partNumber, "24188");
    // The 15 bytes are the keyword, the blanks and the six quotes. With 200 for the maker and 5
    // for the part number, 77 of the 152 bytes of the description remain.
    EXPECT_EQ(readCut->description.size(), 297u - 15 - 200 - 5);
}

namespace {

// Compares exactly and without a tolerance, because the same text must lead to the same
// calculation and so to equal values. The form of std::equal with both end iterators also compares
// the lengths, so an end, route or part left over from an earlier shape makes the result false.
bool sameShape(const PieceShape& a, const PieceShape& b) {
    const auto sameEnd = [](const ShapeEnd& p, const ShapeEnd& q) {
        return p.x == q.x && p.y == q.y && p.heading == q.heading && p.inward == q.inward &&
               p.inCos == q.inCos && p.inSin == q.inSin;
    };
    const auto samePart = [](const ShapePart& p, const ShapePart& q) {
        return p.arc == q.arc && p.ax == q.ax && p.ay == q.ay && p.bx == q.bx && p.by == q.by &&
               p.cx == q.cx && p.cy == q.cy && p.r == q.r && p.turn == q.turn &&
               p.length == q.length;
    };
    const auto sameRoute = [&](const ShapeRoute& p, const ShapeRoute& q) {
        return p.from == q.from && p.to == q.to && p.length == q.length &&
               std::equal(p.parts.begin(), p.parts.end(), q.parts.begin(), q.parts.end(), samePart);
    };
    return std::equal(a.ends.begin(), a.ends.end(), b.ends.begin(), b.ends.end(), sameEnd) &&
           std::equal(a.routes.begin(), a.routes.end(), b.routes.begin(), b.routes.end(),
                      sameRoute) &&
           a.boundX == b.boundX && a.boundY == b.boundY && a.boundR == b.boundR;
}

} // namespace

// A load builds its shapes into those of the last load that nothing holds any more: a shape that
// something still holds stays as it was, and every shape comes out as in a program that loads
// the library first, whatever the shapes of the libraries before had.
TEST_F(LibraryFile, ALoadBuildsIntoNoShapeThatIsStillHeld) {
    const std::string first = "double \"D\" 100 20\nbuffer \"B\" 60\n";
    const std::string second = "buffer \"B\" 80 30\nscissors \"X\" 400 40 400 15\n"
                               "curve \"R\" 200 30\ndoublecurve \"DC\" 300 30 40\n";
    ASSERT_EQ(load(first), LibraryRead);
    // The copied row keeps hold of its shape while the table is filled anew. The copy of the shape
    // itself, taken below, is the record to check it against.
    const TrackType held = library().TrackTypes[1];
    ASSERT_TRUE(held.shape);
    const PieceShape before = *held.shape;
    // The order makes shapes of different kinds and sizes follow one another, and then the same
    // library twice, so leftovers of a larger shape would show in a smaller one.
    for (const std::string& text : {second, first, second, second}) {
        ASSERT_EQ(load(text), LibraryRead);
        EXPECT_TRUE(sameShape(*held.shape, before));
        FakePlatform freshPlatform;
        // A state that has never loaded anything gives the expected shapes. The helper load()
        // cannot be used for it, as that works on the state of the fixture.
        const auto fresh = std::make_unique<AppState>(freshPlatform);
        std::istringstream in(text);
        ASSERT_EQ(LoadTrackLibrary(*fresh, in, "/libs/Test.N.trk"), LibraryRead);
        ASSERT_EQ(library().TrackTypeCount, fresh->library.TrackTypeCount);
        for (size_t row = 1; row < static_cast<size_t>(library().TrackTypeCount); ++row) {
            const TrackType& loaded = library().TrackTypes[row];
            const TrackType& alone = fresh->library.TrackTypes[row];
            // This has to be an ASSERT: if just one of the two rows had a shape, the comparison
            // below would dereference an empty one.
            ASSERT_EQ(static_cast<bool>(loaded.shape), static_cast<bool>(alone.shape)) << row;
            if (loaded.shape) {
                EXPECT_TRUE(sameShape(*loaded.shape, *alone.shape)) << row;
                // Loading the first library again gives a "D" equal to the held one, but it must
                // be a separate object; equal values alone would not show that.
                EXPECT_NE(loaded.shape, held.shape) << row;
            }
        }
    }
}
