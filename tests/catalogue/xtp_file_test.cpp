// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_file.h"
#include "catalogue/xtp_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests the reading of catalogues in its two steps: ReadCatalogueFile turns a path into bytes, and
// ReadXtpCatalogue turns bytes into a catalogue. The helper read joins them for the fixture files,
// while the tests of malformed input hand their text straight to the second step. Failure comes in
// two grades: bytes that are no catalogue give an error and no catalogue, whereas a bad record
// keeps its place among the pieces and carries its own reason.
const std::string kData = FERROVEL_TEST_DATA "/catalogue/";

// EXPECT does not stop the caller, so after a failure it goes on with an empty catalogue.
XtpCatalogue read(const std::string& name) {
    const CatalogueFile file = ReadCatalogueFile(kData + name);
    EXPECT_EQ(file.error, "") << name;
    XtpReadResult result = ReadXtpCatalogue(file.bytes);
    EXPECT_EQ(result.error, "") << name;
    return result.catalogue.value_or(XtpCatalogue{});
}

} // namespace

TEST(XtpFile, ReadsHeadersGroupsEndsAndCredits) {
    const XtpCatalogue catalogue = read("kinds.xtp");
    EXPECT_EQ(catalogue.title, "Test Track N Scale");
    ASSERT_EQ(catalogue.groups.size(), 4u);
    EXPECT_EQ(catalogue.groups[1], "Test Track N Scale Curved Track");
    EXPECT_EQ(catalogue.credits, std::vector<std::string>{"Parameter file by Ada Tester, 2026"});
    ASSERT_EQ(catalogue.pieces.size(), 12u);
    const XtpPiece& first = catalogue.pieces[0];
    EXPECT_EQ(first.scale, "N");
    EXPECT_EQ(first.maker, "Testmaker");
    EXPECT_EQ(first.description, "Straight 100mm");
    EXPECT_EQ(first.partNumber, "G1");
    EXPECT_EQ(first.group, 0);
    ASSERT_EQ(first.ends.size(), 2u);
    // Ends come out in millimetres, as the description's 100mm shows; the tolerance allows for
    // rounded decimals.
    EXPECT_NEAR(first.ends[1].x, 100.0, 1e-4);
    EXPECT_EQ(catalogue.pieces[2].partNumber, "");
    // Doubled quotes in a header are one quote of the text.
    EXPECT_EQ(catalogue.pieces[4].partNumber, "\"A1\"");
    ASSERT_TRUE(catalogue.pieces[4].adjustable.has_value());
    EXPECT_NEAR(catalogue.pieces[4].adjustable->second, 76.2, 1e-9);
    EXPECT_TRUE(catalogue.pieces[5].curvedSegments);
    EXPECT_FALSE(catalogue.pieces[0].curvedSegments);
}

// Whatever the file's encoding, the texts come out as UTF-8: the letter that is the single byte E4
// in Latin-1 becomes the two bytes C3 A4. The latin1 flag keeps which encoding was read.
TEST(XtpFile, Latin1AndUtf8GiveTheSameTexts) {
    const XtpCatalogue latin1 = read("latin1.xtp");
    const XtpCatalogue utf8 = read("utf8.xtp");
    EXPECT_TRUE(latin1.latin1);
    EXPECT_FALSE(utf8.latin1);
    EXPECT_EQ(latin1.title, "M\xc3\xa4rklin Test");
    EXPECT_EQ(latin1.title, utf8.title);
    EXPECT_EQ(latin1.groups, utf8.groups);
    ASSERT_EQ(latin1.pieces.size(), 1u);
    EXPECT_EQ(latin1.pieces[0].description, utf8.pieces[0].description);
    EXPECT_EQ(latin1.pieces[0].partNumber, "Z\xc3\xa4hler");
}

TEST(XtpFile, RefusesWhatIsNoCatalogue) {
    // The first text is given with its length because a string made from a plain literal would end
    // at the NUL. The NUL is byte 29, so 30 takes it in with the newline after it.
    const struct {
        std::string bytes;
        std::string error;
    } cases[] = {
        {std::string("TURNOUT N \"a\tb\tc\"\n\tE 0 0 270\0\nEND\n", 30), "holds a NUL byte"},
        {"CONTENTS only\nSTRUCTURE N \"a\tb\tc\"\nEND\n", "holds no TURNOUT record"},
        {"", "holds no TURNOUT record"},
    };
    for (const auto& c : cases) {
        const XtpReadResult result = ReadXtpCatalogue(c.bytes);
        EXPECT_FALSE(result.catalogue.has_value()) << c.error;
        EXPECT_EQ(result.error, c.error);
    }
}

// One record whose header cannot be read is left out with its line and the reason; the
// records around it are read as usual.
TEST(XtpFile, AnUnreadableHeaderLeavesOnlyItsRecordOut) {
    const std::string piece = "\tE 0 0 270\n\tE 3.937008 0 90\n\tS 0 0 0 0 3.937008 0\nEND\n";
    const XtpReadResult result = ReadXtpCatalogue(
        "CONTENTS x\nTURNOUT N \"m\tbefore\t1\"\n" + piece +
        "TURNOUT O  \"Lionel O Track\t72 Left Switch 22.5\xc2\xb0\t6-65166\n\tP \"Normal\" 1\n" +
        piece + "TURNOUT N a b c\n" + piece + "TURNOUT N \"m\tafter\t2\"\n" + piece);
    ASSERT_TRUE(result.catalogue.has_value()) << result.error;
    const std::vector<XtpPiece>& pieces = result.catalogue->pieces;
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].unreadable, "");
    EXPECT_EQ(pieces[1].unreadable, "line 7: the quote around the record's header is not closed");
    // The fields are still taken from a header whose quote is not closed, so the piece can be
    // named along with the reason.
    EXPECT_EQ(pieces[1].description, "72 Left Switch 22.5\xc2\xb0");
    EXPECT_EQ(pieces[1].partNumber, "6-65166");
    EXPECT_EQ(pieces[2].unreadable, "line 13: the record has no header");
    EXPECT_EQ(pieces[3].unreadable, "");
    EXPECT_EQ(pieces[3].description, "after");
    ASSERT_EQ(pieces[3].ends.size(), 2u);
}

TEST(XtpFile, ReadsOnlyRegularFiles) {
    EXPECT_EQ(ReadCatalogueFile(kData).error, "not a regular file");
    EXPECT_EQ(ReadCatalogueFile(kData + "missing.xtp").error, "No such file or directory");
    // mkfifo fails on a name already taken, so a pipe left by an earlier run is removed first.
    const std::string fifo = testing::TempDir() + "catalogue_fifo";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A plain open for reading waits on a pipe until someone writes to it, so a reader that did
    // not tell it apart would hang here.
    EXPECT_EQ(ReadCatalogueFile(fifo).error, "not a regular file");
    ::unlink(fifo.c_str());
    const std::string huge = testing::TempDir() + "catalogue_huge.xtp";
    ::close(::open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    // Truncating upwards gives the file a size of 64 MiB without writing any data.
    ASSERT_EQ(::truncate(huge.c_str(), off_t{64} << 20), 0);
    EXPECT_EQ(ReadCatalogueFile(huge).error, "too large for a catalogue");
    ::unlink(huge.c_str());
}

TEST(XtpFile, ANumberThatIsNoSaneValueLeavesItsPieceOutWithTheReason) {
    // An empty reason means that the numbers were accepted. Angles have a narrower range than
    // coordinates: 420 is more than a full turn but passes, while -721 falls just outside.
    const struct {
        const char* end;
        const char* reason;
    } cases[] = {
        {"E 1.5 0 90", ""},
        {"E +1.5 0 420", ""},
        {"E 1.5 0", "line 3: a number is missing"},
        {"E 1e300 0 90", "line 3: a number is beyond the range -100000 to 100000: 1e300"},
        {"E -1e20 0 90", "line 3: a number is beyond the range -100000 to 100000: -1e20"},
        {"E 0x1p10 0 90", "line 3: a number is written in hexadecimal: 0x1p10"},
        {"E 1.5 0 1e20", "line 3: a number is beyond the range -720 to 720: 1e20"},
        {"E 1.5 0 -721", "line 3: a number is beyond the range -720 to 720: -721"},
        {"E 1.5in 0 90", "line 3: a number has text after it: 1.5in"},
        {"E inf 0 90", "line 3: a number is infinite: inf"},
    };
    for (const auto& c : cases) {
        const XtpReadResult result = ReadXtpCatalogue(
            std::string("TURNOUT N \"Maker\tStraight\tG1\"\n\tE 0 0 270\n\t") + c.end + "\nEND\n");
        ASSERT_TRUE(result.catalogue.has_value()) << c.end;
        ASSERT_EQ(result.catalogue->pieces.size(), 1u);
        EXPECT_EQ(result.catalogue->pieces[0].badNumber, c.reason) << c.end;
    }
}
