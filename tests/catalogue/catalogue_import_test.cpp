// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_import.h"
#include "catalogue/load_catalogue.h"
#include "library/library_context.h"
#include "library/library_file.h"
#include "support/comma_locale.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Takes catalogue text through the whole conversion: ReadXtpCatalogue parses it, ConvertCatalogue
// sorts it into pieces and left-out items, WriteCatalogueLibrary writes the chosen pieces as
// library text, and LoadTrackLibrary reads that text back. The helpers chain these steps so that a
// test can look at the result of any stage. Reading back is the strongest check, because the
// library reader must accept the text without a warning and arrive at the row count that
// RowsNeeded foretold.
const std::string kData = FERROVEL_TEST_DATA "/catalogue/";

// A read error is reported as a test failure, and the empty catalogue used in its place lets the
// test run on without touching an empty optional.
CatalogueImport convert(std::string_view bytes) {
    const XtpReadResult read = ReadXtpCatalogue(bytes);
    EXPECT_EQ(read.error, "");
    return ConvertCatalogue(read.catalogue.value_or(XtpCatalogue{}), BuiltinCatalogueScales());
}

CatalogueImport convertFile(const std::string& name) {
    return convert(ReadCatalogueFile(kData + name).bytes);
}

std::string line(const ImportedPiece& piece) {
    static const char* const words[] = {
        "straight",    "curve",    "turnout",    "turnoutb",   "turnout3",  "cross",    "crossout",
        "turntable",   "flex",     "text",       "scale",      "buffer",    "turnoutr", "wye",
        "turnout3r",   "crossing", "slip",       "doubleslip", "crossover", "scissors", "double",
        "doublecurve", "scurve",   "turntablep", "sectorplate"};
    return std::string(words[static_cast<int>(piece.keyword)]) + " \"" + piece.name + "\" " +
           piece.numbers;
}

// The selection runs parallel to import.pieces, with one flag for each piece.
std::vector<bool> all(const CatalogueImport& import) {
    return std::vector<bool>(import.pieces.size(), true);
}

struct Loaded {
    int result;
    int rows;
    std::vector<std::string> warnings;
    double gauge;
};

// Reads library text into a fresh context. The figures and warnings are copied out because the
// context and the platform that collects the warnings end with this call.
Loaded load(const std::string& text) {
    FakePlatform platform;
    LibraryContext state;
    state.platform = &platform;
    std::istringstream in(text);
    const int result = LoadTrackLibrary(state, in, "/tmp/test.trk");
    return {result, state.library.TrackTypeCount, platform.warnings, state.library.TrackGauge};
}

} // namespace

TEST(CatalogueImport, EveryKindFromItsEnds) {
    const CatalogueImport import = convertFile("kinds.xtp");
    EXPECT_TRUE(import.leftOut.empty());
    const char* const expected[] = {
        "straight \"G1\" 100",
        // A part number met again, in any letter case, gets a suffix.
        "straight \"g1 (2)\" 50",
        // Without a part number the description names the piece.
        "straight \"Short straight\" 25",
        "straight \"ABCDEFGHIJKLMNOPQRS\" 200",
        "straight \"'A1'\" 50.8",
        // Entered at its far end, a curve that turns right turns left.
        "curve \"R300\" 300 30",
        "turnout \"WL\" 150 500.0001 15 20",
        "turnout \"WR\" 150 500.0001 -15 20",
        "turnoutb \"BWL\" 500 400 20",
        "turnout3 \"W3\" 150 500.0003 15 0",
        "cross \"K30\" 100 30",
        "turntable \"TT8\" 100 45",
    };
    // The sizes must agree before the loop, since it indexes the expected list by the piece's
    // position.
    ASSERT_EQ(import.pieces.size(), std::size(expected));
    for (size_t i = 0; i < import.pieces.size(); ++i) {
        EXPECT_EQ(line(import.pieces[i]), expected[i]);
    }
    EXPECT_EQ(import.headings, (std::vector<std::string>{"Test Track N Scale", "Straight Track",
                                                         "Curved Track", "Turnouts", "Crossings"}));
    // The match text joins the headings with a blank, then adds the description and the part
    // number, each after a tab.
    EXPECT_EQ(import.pieces[0].matchText, "Test Track N Scale Straight Track\tStraight 100mm\tG1");
    // 5 straights, a curve (2), turnouts (3, 3, 3), a three-way (4), a crossing (2), a
    // turntable, four headings and the flexible track with its heading.
    EXPECT_EQ(RowsNeeded(import, all(import)), 5 + 2 + 9 + 4 + 2 + 1 + 4 + 2);
}

// The later kinds from their ends and track segments; the U records are no help here.
TEST(CatalogueImport, EveryLaterKindFromItsEndsAndSegments) {
    const CatalogueImport import = convertFile("later_kinds.xtp");
    EXPECT_TRUE(import.leftOut.empty());
    const char* const expected[] = {
        // Branches that turn opposite ways.
        "wye \"Y1\" 0 500.0003 15 0 0 500.0003 -15",
        // The route that turns least first; a lead where the arc cannot start at the points.
        "turnoutr \"BL\" 19.9999 400.0002 20 0 0 500.0001 20",
        "turnoutr \"BU\" 0 400 10 0 0 500.0001 20",
        "turnout3r \"W3S\" 150 0 0 0 0 500.0003 15 0 20.0001 499.9997 -15",
        // One arc, on the side of the entry's right.
        "slip \"DKW\" 100 30",
        // Tracks at all positions but the one across from the entry.
        "turntablep \"TTG\" 100 45 6 7",
        "turnoutr \"WLL\" 228.6 0 0 0 34.925 457.2001 30",
        "buffer \"B2\" 50",
        "double \"DT2\" 100 40",
        "crossing \"KU2\" 100 50 80 40 30",
    };
    ASSERT_EQ(import.pieces.size(), std::size(expected));
    for (size_t i = 0; i < import.pieces.size(); ++i) {
        EXPECT_EQ(line(import.pieces[i]), expected[i]);
    }
}

TEST(CatalogueImport, PiecesOfNoKindOfOursAreLeftOutWithTheirReason) {
    const CatalogueImport import = convertFile("left_out.xtp");
    EXPECT_TRUE(import.pieces.empty());
    // Without track segments a piece of one end, or of four ends that no crossing joins, is
    // none of ours.
    const std::pair<const char*, const char*> expected[] = {
        {"B1 Buffer stop", "buffer stop"},
        {"N0 No ends", "no ends"},
        {"DT Double track", "crossover or double track"},
        {"KU Crossing of unequal arms", "crossing with unequal arms"},
        {"F5 Five ends", "more ends than any piece we can lay"},
        {"SC S-curve", "S-curve or easement"},
        {"BN Bad number", "bad number, line 32: a number is not a number: nan"},
        // Within the tolerance piece by piece, but not as a whole.
        {"KO Crossing a little off", "geometry differs by 0.13 mm"},
        {"Testmaker Station building S100", "structure"},
        {"Testmaker Boxcar C1", "rolling stock"},
    };
    ASSERT_EQ(import.leftOut.size(), std::size(expected));
    for (size_t i = 0; i < import.leftOut.size(); ++i) {
        EXPECT_EQ(import.leftOut[i].label, expected[i].first);
        EXPECT_EQ(import.leftOut[i].reason, expected[i].second);
    }
    EXPECT_EQ(import.leftOut[7].kind, "geometry differs");
}

// What no railway lays is told apart by its group, and an unreadable record by its line.
TEST(CatalogueImport, ReasonsSpeakOfTheTrack) {
    const std::string lanes = "\tE 0 0 270\n\tE 3 0 90\n\tE 0 -1.5 270\n\tE 3 -1.5 90\n"
                              "\tS 0 0 0 0 3 0\n\tS 0 0 0 -1.5 3 -1.5\nEND\n";
    const CatalogueImport import = convert(
        "CONTENTS Pieces\nSUBCONTENTS AFX HO Slot Straight Track\nTURNOUT HO \"AFX\tStraight "
        "3\"\"\t8632\"\n" +
        lanes + "SUBCONTENTS T-Trak Standard Modules\nTURNOUT N \"T-Trak\tSingle\t\"\n" + lanes +
        "SUBCONTENTS Double track\nTURNOUT N \"K\tDouble straight\t20-000\"\n" + lanes +
        "TURNOUT N \"K\tOpen header\t20-001\n" + lanes);
    // Lanes and module bases stay out even where a kind of ours has their shape.
    ASSERT_EQ(import.pieces.size(), 1u);
    EXPECT_EQ(line(import.pieces[0]), "double \"20-000\" 76.2 -38.1");
    const std::pair<const char*, const char*> expected[] = {
        {"8632 Straight 3\"", "slot-car lane: not railway track"},
        {"Single", "T-Trak module: not a piece of track"},
        {"20-001 Open header", "line 29: the quote around the record's header is not closed"},
    };
    ASSERT_EQ(import.leftOut.size(), std::size(expected));
    for (size_t i = 0; i < import.leftOut.size(); ++i) {
        EXPECT_EQ(import.leftOut[i].label, expected[i].first);
        EXPECT_EQ(import.leftOut[i].reason, expected[i].second);
    }
    EXPECT_EQ(import.leftOut[2].kind, "record that cannot be read");
}

// A piece's name follows from the catalogue alone: a piece left out takes its name as well, so
// the pieces converted now keep theirs once the converter learns more.
TEST(CatalogueImport, APieceLeftOutStillTakesItsName) {
    const std::string straight = "\tE 0 0 270\n\tE 3.937008 0 90\n\tS 0 0 0 0 3.937008 0\nEND\n";
    const CatalogueImport import = convert(
        "CONTENTS Pieces\nTURNOUT N \"Testmaker\tBad number\tB1\"\n\tE 0 0 270\n\tE nan 0 90\nEND\n"
        "TURNOUT N \"Testmaker\tStraight\tB1\"\n" +
        straight + "TURNOUT N \"Testmaker\tStraight\tS1\"\n" + straight);
    ASSERT_EQ(import.leftOut.size(), 1u);
    EXPECT_EQ(import.leftOut[0].kind, "bad number");
    ASSERT_EQ(import.pieces.size(), 2u);
    EXPECT_EQ(line(import.pieces[0]), "straight \"B1 (2)\" 100");
    EXPECT_EQ(line(import.pieces[1]), "straight \"S1\" 100");
}

// What the catalogue says of each piece reaches every row of its line.
TEST(CatalogueImport, TheLibraryKeepsMakerDescriptionAndArticleNumber) {
    const CatalogueImport import = convertFile("kinds.xtp");
    FakePlatform platform;
    LibraryContext state;
    state.platform = &platform;
    std::istringstream in(WriteCatalogueLibrary(import, all(import), {"kinds.xtp", ""}));
    ASSERT_EQ(LoadTrackLibrary(state, in, "/tmp/test.trk"), LibraryRead);
    const TrackLibrary& library = state.library;
    int described = 0;
    for (int row = 1; row < library.TrackTypeCount; ++row) {
        const TrackType& type = library.TrackTypes[static_cast<size_t>(row)];
        const PieceNoteText note = library.NoteOf(type);
        if (type.name == "WL") {
            EXPECT_EQ(note.maker, "Testmaker");
            EXPECT_EQ(note.description, "Turnout left 15 degrees");
            EXPECT_EQ(note.partNumber, "WL");
        }
        if (type.kind == KindText || type.kind == KindFlex) {
            EXPECT_TRUE(note.empty()) << type.name;
        } else {
            EXPECT_FALSE(note.empty()) << type.name;
            ++described;
        }
    }
    EXPECT_EQ(described, RowsNeeded(import, all(import)) - 6);
}

TEST(CatalogueImport, WrittenLibraryLoadsWithoutAMessage) {
    const CatalogueImport import = convertFile("kinds.xtp");
    const std::string text = WriteCatalogueLibrary(import, all(import), {"kinds.xtp", ""});
    const Loaded loaded = load(text);
    EXPECT_EQ(loaded.result, LibraryRead);
    EXPECT_TRUE(loaded.warnings.empty()) << loaded.warnings[0];
    EXPECT_EQ(loaded.rows, 1 + RowsNeeded(import, all(import)));
    EXPECT_DOUBLE_EQ(loaded.gauge, 9.0);
    EXPECT_NE(text.find("; Parameter file by Ada Tester, 2026\n"), std::string::npos);
    EXPECT_NE(text.find("; Licence: GPL-2.0-or-later"), std::string::npos);
    EXPECT_NE(text.find("converted from the catalogue \"kinds.xtp\""), std::string::npos);
    EXPECT_NE(text.find("\nscale \"N 1:160\" 9\n"), std::string::npos);
    EXPECT_NE(text.find("; Testmaker Straight 100mm, part G1\n;piece \"Testmaker\" \"Straight "
                        "100mm\" \"G1\"\nstraight \"G1\" 100\n"),
              std::string::npos);
    EXPECT_NE(text.find("\ntext \"Flex track\"\nflex \"Flex\"\n"), std::string::npos);

    std::vector<bool> some(import.pieces.size(), false);
    some[5] = true;
    const std::string curveOnly = WriteCatalogueLibrary(import, some, {"kinds.xtp", ""});
    EXPECT_EQ(load(curveOnly).rows, 1 + 1 + 2 + 2);
    EXPECT_EQ(curveOnly.find("Straight Track"), std::string::npos);
}

TEST(CatalogueImport, LongTextsAreWrappedAndNamesStayShort) {
    // The word with its blank takes 9 bytes, as the umlaut is two bytes in UTF-8. Sixty of them
    // make 540 bytes, too long for one library line.
    std::string description;
    for (int i = 0; i < 60; ++i) {
        description += "M\xc3\xa4rklin ";
    }
    const std::string bytes = "CONTENTS A catalogue\nSUBCONTENTS " + description +
                              "\nTURNOUT XX \"Maker\t" + description +
                              "\t\"\n\tE 0 0 270\n\tE 2 0 90\nEND\n";
    const CatalogueImport import = convert(bytes);
    ASSERT_EQ(import.pieces.size(), 1u);
    ASSERT_EQ(import.headings.size(), 2u);
    EXPECT_EQ(import.headings[1], "M\xc3\xa4rklin M\xc3\xa4rklin");
    // A piece is never named as a heading, which the reader would find first.
    EXPECT_EQ(import.pieces[0].name, "M\xc3\xa4rklin M\xc3\xa4rkl (2)");
    // The same long description appears in the heading and in the piece, so both the wrapping and
    // the shortening of names are put to work.
    const std::string text = WriteCatalogueLibrary(import, all(import), {"long.xtp", ""});
    size_t start = 0;
    int lines = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // The length includes the newline: a line from 0 with its newline at 298 counts 299 and
        // just passes.
        EXPECT_LE(end - start + 1, 299u) << text.substr(start, 40);
        start = end + 1;
        ++lines;
    }
    EXPECT_GT(lines, 10);
    const Loaded loaded = load(text);
    EXPECT_TRUE(loaded.warnings.empty());
    // One row beyond the count, one heading, one straight, and two for the flexible track with its
    // heading.
    EXPECT_EQ(loaded.rows, 1 + 1 + 1 + 2);
    // Scale line of an unknown scale: none, and the library says why.
    EXPECT_EQ(text.find("\nscale "), std::string::npos);
}

TEST(CatalogueImport, LatinOneAndUtf8CataloguesWriteTheSameLibrary) {
    const CatalogueImport latin1 = convertFile("latin1.xtp");
    const CatalogueImport utf8 = convertFile("utf8.xtp");
    // Both libraries are written with the same source name, so a difference can come only from the
    // catalogues themselves.
    const std::string a = WriteCatalogueLibrary(latin1, all(latin1), {"m.xtp", ""});
    EXPECT_EQ(a, WriteCatalogueLibrary(utf8, all(utf8), {"m.xtp", ""}));
    EXPECT_NE(a.find("straight \"Z\xc3\xa4hler\" 100\n"), std::string::npos);
    EXPECT_NE(a.find("text \"Gerade Gleise\"\n"), std::string::npos);
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the c of the next part would be read as part of \xbc.
    EXPECT_NE(a.find("f\xc3\xbcr Br\xc3\xbc"
                     "cken 30\xc2\xb0"),
              std::string::npos);
    EXPECT_NE(a.find("scale \"HO 1:87.1\" 16.5\n"), std::string::npos);
}

const std::pair<double, const char*> kLibraryNumbers[] = {
    {230.0, "230"}, {57.5, "57.5"},  {359.99971, "359.9997"},
    {-15.0, "-15"}, {-0.00001, "0"}, {0.12345, "0.1235"}};

TEST(CatalogueImport, NumbersAndFileNames) {
    for (const auto& [value, text] : kLibraryNumbers) {
        EXPECT_EQ(LibraryNumber(value), text);
    }
    EXPECT_EQ(LibraryFileNameFor("/usr/share/x/HO-Roco HO Code 83.xtp"), "ho-roco-ho-code-83.trk");
    EXPECT_EQ(LibraryFileNameFor("flnpicco.xtp"), "flnpicco.trk");
    EXPECT_EQ(LibraryFileNameFor("-.xtp"), "catalogue.trk");
}

// The import inside the program runs under the user's locale; a library file has points.
TEST(CatalogueImport, NumbersUnderACommaLocale) {
    const CommaLocale comma;
    if (!comma.taken()) {
        GTEST_SKIP() << CommaLocale::kMissing;
    }
    for (const auto& [value, text] : kLibraryNumbers) {
        EXPECT_EQ(LibraryNumber(value), text);
    }
}
