// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_import.h"
#include "catalogue/catalogue_scales.h"
#include "catalogue/load_catalogue.h"
#include "library/library_context.h"
#include "library/library_file.h"
#include "support/fake_platform.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Converts the catalogues found in the installed folder and compares the resulting counts with the
// tables committed in this document. Each catalogue yields a table row and, unless it is set
// aside, a tally by file name from which the summary rows are built. The rows made now must equal
// the committed ones as one string, so order, separators and blank lines count as much as the
// numbers. The converted pieces also go through the library reader, in batches that fit its table.
// Both tests are skipped where no catalogue is installed.
const std::string kTable = FERROVEL_RESOURCES "/../docs/catalogue-counts.md";

std::vector<fs::path> installedCatalogues() {
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception, and the tests then skip.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kCatalogueFolder, error)) {
        if (entry.path().extension() == ".xtp") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, while the table rows are compared as text and need a fixed
    // order.
    std::sort(files.begin(), files.end());
    return files;
}

// A catalogue that fails to load still gets a row, with dashes for its counts and the error in the
// last column, so such a failure is part of the comparison too.
std::string tableRow(const fs::path& file, const LoadedCatalogue& loaded) {
    std::string row = "| `" + file.filename().string() + "` | ";
    if (!loaded.import) {
        return row + "– | – | – | " + loaded.error + " |\n";
    }
    const CatalogueImport& import = *loaded.import;
    const std::vector<bool> all(import.pieces.size(), true);
    row += std::to_string(import.pieces.size()) + " | " + std::to_string(import.leftOut.size()) +
           " | " + std::to_string(RowsNeeded(import, all)) + " | ";
    std::string reasons;
    for (const auto& [reason, count] : LeftOutCounts(import)) {
        reasons += (reasons.empty() ? "" : ", ") + std::to_string(count) + " " + reason;
    }
    return row + reasons + " |\n";
}

// The catalogues of the most used product lines, by the line's name.
struct MostUsedLine {
    const char* line;
    // Must equal the installed file name exactly, letter case included, since it is the key looked
    // up among the tallies.
    const char* file;
};
const MostUsedLine kMostUsedLines[] = {
    {"M\xc3\xa4rklin C", "HO-Marklin C-Track.xtp"},
    {"M\xc3\xa4rklin K", "HO-Marklin K-track.xtp"},
    {"M\xc3\xa4rklin M", "HO-Marklin M-Track.xtp"},
    {"Roco Line", "HO-Roco HO Code 83.xtp"},
    {"Roco geoLine", "RocoGeoLineHO.xtp"},
    {"Fleischmann Profi", "fl-profi.xtp"},
    {"Fleischmann Piccolo", "flnpicco.xtp"},
    {"Fleischmann N", "N-fl.xtp"},
    {"Kato Unitrack N", "N-Kato Track and Structures.xtp"},
    {"Kato Unitrack HO", "kato-ho.xtp"},
    {"Peco Setrack H0", "HO-Peco-Code100Setrack.xtp"},
    {"Peco Setrack N", "N-PecoCode80Setrack.xtp"},
    {"Peco Streamline code 100", "HO-Peco-Code100Streamline.xtp"},
    {"Peco Streamline code 80", "N-PecoCode80Streamline.xtp"},
    {"Peco code 75", "HO-Peco-Code75Finescale.xtp"},
    {"Peco code 55", "N-PecoCode55Finescale.xtp"},
    {"Atlas HO code 83", "atl83ho.xtp"},
    {"Atlas HO code 100", "HO-atl100ho.xtp"},
    {"Atlas N code 55", "N-atlasn55.xtp"},
    {"Atlas N code 80", "N-atlasn80.xtp"},
    {"Tillig TT", "TilligTTModellGS.xtp"},
    {"Tillig H0 Elite", "TilligH0EliteCode83.xtp"},
    {"Minitrix", "minitrix.xtp"},
    {"Piko A", "Piko-A.xtp"},
    {"LGB", "lgb.xtp"},
    {"Bachmann E-Z HO", "BachmannEZ-HO.xtp"},
    {"Bachmann E-Z N", "BachmannEZ-N.xtp"},
    {"Tomix Fine Track", "N-Tomix Track.xtp"},
};

// Slot-car and T-Trak module files hold no railway track, whatever the import makes of them.
bool setAside(const fs::path& file) {
    std::string name = file.filename().string();
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char holds for non-ASCII bytes on some platforms.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("slot") != std::string::npos || name.find("t-trak") != std::string::npos;
}

// The track pieces of catalogues, the TURNOUT records: converted, and left out by reason;
// structures and rolling stock, records of their own, are none.
struct Tally {
    int converted = 0;
    std::map<std::string, int> leftOut;

    void add(const CatalogueImport& import) {
        converted += static_cast<int>(import.pieces.size());
        for (const auto& [reason, count] : LeftOutCounts(import)) {
            if (reason != "structure" && reason != "rolling stock") {
                // Adds to the reason's count, starting from 0 when it is new, so several imports
                // can go into one tally.
                leftOut[reason] += count;
            }
        }
    }
    // Converted and left out together, the base of the percentage in share.
    int pieces() const {
        int all = converted;
        for (const auto& [reason, count] : leftOut) {
            all += count;
        }
        return all;
    }
};

// 4124 as "4,124".
std::string grouped(int number) {
    const std::string digits = std::to_string(number);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three. For 4124 that is
        // at i = 1, with three left. The test for i > 0 keeps 412 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::string share(const Tally& tally) {
    char text[32];
    // An empty tally gives 0.0 % instead of a division by zero. The factor 100.0 makes the
    // division one of doubles: 1 of 8 pieces is 12.5, not 12.
    std::snprintf(text, sizeof text, "%.1f %%",
                  tally.pieces() == 0 ? 0.0 : 100.0 * tally.converted / tally.pieces());
    return text;
}

// The first argument may hold a column separator of its own, as the rows of the most used lines do
// to show both line and file.
std::string tallyRow(const std::string& first, const Tally& tally) {
    return "| " + first + " | " + grouped(tally.pieces()) + " | " + grouped(tally.converted) +
           " | " + share(tally) + " |\n";
}

// The rows of the summary tables: the most used lines, the totals, the reasons left out.
std::string summaryRows(const std::map<std::string, Tally>& byFile) {
    std::string rows;
    Tally mostUsed;
    for (const MostUsedLine& line : kMostUsedLines) {
        const auto found = byFile.find(line.file);
        // A listed catalogue that is not installed, or that did not load, fails the test here, but
        // the function goes on with an empty tally so the remaining rows are still made.
        EXPECT_NE(found, byFile.end()) << line.file;
        const Tally tally = found == byFile.end() ? Tally{} : found->second;
        rows += tallyRow(std::string(line.line) + " | `" + line.file + "`", tally);
        mostUsed.converted += tally.converted;
        for (const auto& [reason, count] : tally.leftOut) {
            mostUsed.leftOut[reason] += count;
        }
    }
    // Blank lines part the tables just as committedRows does, otherwise the two strings could not
    // match.
    rows += "\n";
    Tally all;
    for (const auto& [file, tally] : byFile) {
        all.converted += tally.converted;
        for (const auto& [reason, count] : tally.leftOut) {
            all.leftOut[reason] += count;
        }
    }
    rows += tallyRow("the " + std::to_string(std::size(kMostUsedLines)) +
                         " catalogues of the most used lines",
                     mostUsed);
    rows += tallyRow("all catalogues", all);
    rows += "\n";
    // The map hands over the reasons in alphabetical order, and the stable sort keeps that order
    // among equal counts. The rows therefore come out the same on each run.
    std::vector<std::pair<std::string, int>> reasons(all.leftOut.begin(), all.leftOut.end());
    std::stable_sort(reasons.begin(), reasons.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [reason, count] : reasons) {
        // The reasons come from the total over all catalogues, so one that does not occur in the
        // most used lines shows 0 there.
        const auto most = mostUsed.leftOut.find(reason);
        rows += "| " + reason + " | " + grouped(most == mostUsed.leftOut.end() ? 0 : most->second) +
                " | " + grouped(count) + " |\n";
    }
    return rows + "\n";
}

// The body rows of every table of the document, in its order, a blank line after each table.
std::string committedRows() {
    // A document that cannot be opened gives no lines and so an empty result, which shows up as a
    // difference in the test.
    std::ifstream in(kTable);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    std::string rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Searching backwards from position 0 can match just at the start, so this asks whether
        // the line begins with the prefix. The separator line begins with "|-" and is no row.
        const bool row = lines[i].rfind("| ", 0) == 0;
        // A header is recognised by the separator line below it, hence the look ahead.
        const bool header = i + 1 < lines.size() && lines[i + 1].rfind("|---", 0) == 0;
        if (row && !header) {
            rows += lines[i] + "\n";
            // The table ends when the next line does not start with a bar or there is none.
            if (i + 1 == lines.size() || lines[i + 1].rfind("|", 0) != 0) {
                rows += "\n";
            }
        }
    }
    return rows;
}

// Loads the pieces through the library reader, as many at a time as the table takes.
void expectLoadsWithoutAMessage(const fs::path& file, const CatalogueImport& import) {
    std::vector<bool> chosen(import.pieces.size(), false);
    // Writes, loads and checks the pieces marked in chosen, then clears the marks for the next
    // batch. Platform and library state are new for each call, so warnings and rows do not carry
    // over.
    const auto loadChosen = [&] {
        FakePlatform platform;
        LibraryContext state;
        state.platform = &platform;
        std::istringstream in(WriteCatalogueLibrary(import, chosen, {file.filename(), ""}));
        EXPECT_EQ(LoadTrackLibrary(state, in, "/tmp/converted.trk"), LibraryRead) << file;
        // The first warning is read just when the expectation fails, and then there is one.
        EXPECT_TRUE(platform.warnings.empty()) << file << ": " << platform.warnings[0];
        // The reader's count is one higher than the rows of the converted pieces.
        EXPECT_EQ(state.library.TrackTypeCount, 1 + RowsNeeded(import, chosen)) << file;
        std::fill(chosen.begin(), chosen.end(), false);
    };
    for (size_t i = 0; i < import.pieces.size(); ++i) {
        chosen[i] = true;
        // The need is worked out anew for the whole selection because headings take rows as well,
        // so the pieces' own rows do not add up to it. When the new piece no longer fits, it is
        // taken back, the batch before it is loaded, and the piece opens the next one.
        if (RowsNeeded(import, chosen) > kFreeTrackRows) {
            chosen[i] = false;
            loadChosen();
            chosen[i] = true;
        }
    }
    // Loads the last batch, which the loop leaves pending.
    loadChosen();
}

} // namespace

TEST(InstalledCatalogues, ConvertAsTheTableSaysAndLoadWithoutAMessage) {
    const std::vector<fs::path> files = installedCatalogues();
    if (files.empty()) {
        GTEST_SKIP() << "no catalogues in " << kCatalogueFolder;
    }
    std::string rows;
    std::map<std::string, Tally> byFile;
    for (const fs::path& file : files) {
        const LoadedCatalogue loaded = LoadCatalogue(file.string());
        rows += tableRow(file, loaded);
        if (loaded.import) {
            // Catalogues set aside are loaded and keep their row in the table; they are left out
            // of just the summary figures.
            expectLoadsWithoutAMessage(file, *loaded.import);
            if (!setAside(file)) {
                byFile[file.filename().string()].add(*loaded.import);
            }
        }
    }
    // The summary tables come first, then the table by catalogue, in the order of the document.
    const std::string made = summaryRows(byFile) + rows + "\n";
    if (committedRows() != made) {
        const std::string actual = testing::TempDir() + "catalogue-counts-rows.md";
        // The temporary stream closes at the end of this statement, so the rows are written out
        // before the message names the file.
        std::ofstream(actual) << made;
        ADD_FAILURE() << "conversion counts differ from " << kTable
                      << "; the rows of its tables as made now are in " << actual;
    }
}

// Each installed catalogue fits one library whole, and the two whose one header never closes
// its quote import with only that record left out.
TEST(InstalledCatalogues, EachFitsOneLibraryAndAnUnreadableRecordLeavesOnlyItselfOut) {
    const std::vector<fs::path> files = installedCatalogues();
    if (files.empty()) {
        GTEST_SKIP() << "no catalogues in " << kCatalogueFolder;
    }
    for (const fs::path& file : files) {
        const LoadedCatalogue loaded = LoadCatalogue(file.string());
        if (loaded.import) {
            const std::vector<bool> all(loaded.import->pieces.size(), true);
            // Holds with all pieces chosen at once, headings included.
            EXPECT_LE(RowsNeeded(*loaded.import, all), kFreeTrackRows) << file;
        }
    }
    // The number is the line that the reason for the unreadable record must name.
    for (const auto& [name, line] : {std::pair{"Lionel-O.xtp", 162}, {"Lionel-O-O27.xtp", 259}}) {
        const LoadedCatalogue loaded = LoadCatalogue(std::string(kCatalogueFolder) + "/" + name);
        // Fatal, since the lines below dereference the import.
        ASSERT_TRUE(loaded.import.has_value()) << name << ": " << loaded.error;
        EXPECT_FALSE(loaded.import->pieces.empty()) << name;
        const auto unreadable = std::count_if(
            loaded.import->leftOut.begin(), loaded.import->leftOut.end(),
            [](const LeftOutPiece& piece) { return piece.kind == "record that cannot be read"; });
        EXPECT_EQ(unreadable, 1) << name;
        const auto reason = std::find_if(
            loaded.import->leftOut.begin(), loaded.import->leftOut.end(),
            [](const LeftOutPiece& piece) { return piece.kind == "record that cannot be read"; });
        // The count above does not stop the test when it fails, so this guards the dereference
        // that follows.
        ASSERT_NE(reason, loaded.import->leftOut.end());
        EXPECT_EQ(reason->reason, "line " + std::to_string(line) +
                                      ": the quote around the record's header is not closed");
    }
}
