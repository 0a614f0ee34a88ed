// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/parts_csv.h"
#include "files/layout_commands.h"
#include "files/track_list.h"
#include "files_fixture.h"

namespace {

// The test library with what a catalogue says in front of some of its pieces.
std::string withNotes(const std::string& library) {
    std::string out;
    std::istringstream in(library);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("straight \"G1\"", 0) == 0) {
            out += ";piece \"Testmaker\" \"Straight 111 mm\" \"G-111\"\n";
        } else if (line.rfind("turnout \"WL\"", 0) == 0) {
            out += ";piece \"Testmaker\" \"Turnout left, 15\xc2\xb0\" \"=W15\"\n";
        }
        out += line + "\n";
    }
    return out;
}

class PieceNotes : public FilesTest {
protected:
    // The layout saved again, its track list and its parts list, with the library as it is.
    struct Written {
        std::string layout;
        std::string trackList;
        std::string partsList;
    };
    Written openAndWrite() {
        writeFile(path("yard.lot"), fixture("lot_branches.lot"));
        EXPECT_TRUE(OpenLayoutFile(state, path("yard.lot")));
        EXPECT_TRUE(platform.warnings.empty());
        Written written;
        TrackListText(state, written.trackList);
        written.partsList = PartsListCsv(state);
        SaveLayout(state, false);
        written.layout = readFile(path("yard.lot"));
        return written;
    }
};

} // namespace

// An older library and the same one with notes give the same layout file and track list, byte
// for byte; only the parts list gains its three columns.
TEST_F(PieceNotes, ChangeNothingButThePartsList) {
    const Written plain = openAndWrite();
    EXPECT_EQ(plain.layout, fixture("lot_branches.lot"));
    EXPECT_EQ(plain.partsList.substr(0, plain.partsList.find('\r')), "Name,Kind,Count,Length (mm)");

    writeFile(path("lot_test.trk"), withNotes(fixture("lot_test.trk")));
    const Written noted = openAndWrite();
    EXPECT_EQ(noted.layout, plain.layout);
    EXPECT_EQ(noted.trackList, plain.trackList);
    EXPECT_NE(noted.partsList, plain.partsList);

    // Row by row, the plain list with the notes' columns after it.
    std::istringstream plainRows(plain.partsList);
    std::istringstream notedRows(noted.partsList);
    std::string plainRow;
    std::string notedRow;
    int rows = 0;
    while (std::getline(plainRows, plainRow, '\n') && std::getline(notedRows, notedRow, '\n')) {
        plainRow.pop_back();
        notedRow.pop_back();
        ASSERT_EQ(notedRow.rfind(plainRow + ",", 0), 0u) << notedRow;
        const std::string added = notedRow.substr(plainRow.size());
        if (rows == 0) {
            EXPECT_EQ(added, ",Maker,Article number,Description");
        } else if (plainRow.rfind("G1,", 0) == 0) {
            EXPECT_EQ(added, ",Testmaker,G-111,Straight 111 mm");
        } else if (plainRow.rfind("WL,", 0) == 0) {
            // A text that a spreadsheet would take for a formula stays text.
            EXPECT_EQ(added, ",Testmaker,\"'=W15\",\"Turnout left, 15\xc2\xb0\"");
        } else {
            EXPECT_EQ(added, ",,,");
        }
        ++rows;
    }
    EXPECT_FALSE(std::getline(notedRows, notedRow));
    EXPECT_GE(rows, 4);
}
