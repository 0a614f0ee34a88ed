// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/parts_csv.h"
#include "files/bill_of_materials.h"
#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "files/track_list.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Checks the parts list in three steps: how a single field is quoted, whether the counts agree
// with the bill in the text track list, and how lengths of flexible track add up. The comparison
// reads both texts back into maps from name to count, so the order of the rows does not matter.
TEST(PartsCsv, FieldsAreQuotedWhereTheyMustBe) {
    // A comma, quote or line break puts the field in quotes, with inner quotes doubled. A leading
    // = or - also gets an apostrophe, so that a spreadsheet takes it as text and not as a formula.
    // A lone Latin-1 byte becomes UTF-8, while text already in UTF-8 stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"R1", "R1"},
        {"R1, left", "\"R1, left\""},
        {"6\" curve", "\"6\"\" curve\""},
        {"two\nlines", "\"two\nlines\""},
        {"=SUM(A1)", "\"'=SUM(A1)\""},
        {"-15", "\"'-15\""},
        {"Wei\xDF", "Wei\xC3\x9F"},
        {"Wei\xC3\x9F", "Wei\xC3\x9F"},
        {"", ""},
    };
    for (const auto& [text, field] : cases) {
        EXPECT_EQ(CsvField(text), field) << text;
    }
}

class PartsList : public FilesTest {
protected:
    PartsList() {
        for (const char* name : {"roco-n.trk", "default.frm"}) {
            writeFile(path(name), readFile(std::string(FERROVEL_RESOURCES) + "/" + name));
        }
    }
};

// The counts of the track list's bill lines ("%-10s %3d %s"), by name.
std::map<std::string, int> listCounts(const std::string& list) {
    std::map<std::string, int> counts;
    const size_t bill = list.find("Bill of materials:\r\n");
    size_t at = list.find("\r\n", bill) + 2;
    while (at < list.size()) {
        const size_t end = list.find("\r\n", at);
        const std::string line = list.substr(at, end - at);
        // The name fills columns 0 to 9 and the count columns 11 to 13. The four characters from
        // column 10 include the blank between them, which stoi skips.
        counts[line.substr(0, line.find(' '))] = std::stoi(line.substr(10, 4));
        at = end + 2;
    }
    return counts;
}

TEST_F(PartsList, CountsEqualTheTrackListOnTheExamples) {
    for (const char* example : {"oval.lot", "station.lot", "every_piece.lot"}) {
        ASSERT_TRUE(
            ReadLayout(state, std::string(FERROVEL_RESOURCES) + "/../examples/" + example, false))
            << example;
        std::string list;
        TrackListText(state, list);
        const std::string csv = PartsListCsv(state);
        std::map<std::string, int> counts;
        int total = 0;
        size_t at = csv.find("\r\n") + 2;
        EXPECT_EQ(csv.substr(0, at), "Name,Kind,Count,Length (mm)\r\n");
        while (at < csv.size()) {
            const size_t end = csv.find("\r\n", at);
            const std::string row = csv.substr(at, end - at);
            // Splitting at bare commas works as long as no name in the examples needs quoting. In
            // "R1,curve,12," the commas are at 2, 8 and 11, so the count is the two characters
            // from 9.
            const size_t first = row.find(',');
            const size_t second = row.find(',', first + 1);
            const size_t third = row.find(',', second + 1);
            const int count = std::stoi(row.substr(second + 1, third - second - 1));
            if (row.rfind("Total,,", 0) == 0) {
                EXPECT_EQ(count, total) << example;
                // The total must be the last row, with nothing after its line end.
                EXPECT_EQ(end + 2, csv.size()) << example;
            } else {
                counts[row.substr(0, first)] = count;
                total += count;
            }
            at = end + 2;
        }
        EXPECT_EQ(counts, listCounts(list)) << example;
        // Two empty maps would be equal too.
        EXPECT_FALSE(counts.empty()) << example;
    }
}

TEST_F(PartsList, FlexibleTrackIsTotalledInMillimetres) {
    state.units.InchUnits = true;
    // Two pieces of 100 and 250 mm make one FLEX row of 350.0, in millimetres although inches are
    // switched on. WL adds one to the total count but nothing to the length, and the END nodes are
    // not counted.
    ASSERT_TRUE(ReadLayoutText(state,
                               "+ 5\r\n@ 1 1 0 0 0\r\n"
                               "1 \"FLEX\" 0 2 0 0 100.00\r\n2 \"FLEX\" 0 3 0 0 250.00\r\n"
                               "3 \"WL\" 0 4 5\r\n4 \"END\" 0\r\n5 \"END\" 0\r\n",
                               false));
    const std::string csv = PartsListCsv(state);
    EXPECT_NE(csv.find("\r\nFLEX,flex,2,350.0\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nTotal,,3,350.0\r\n"), std::string::npos) << csv;
    EXPECT_EQ(CountBill(state).entries.size(), 2u);
}

} // namespace
