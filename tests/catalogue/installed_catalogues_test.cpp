// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_import.h"
#include "catalogue/catalogue_scales.h"
#include "catalogue/load_catalogue.h"
#include "library/library_context.h"
#include "library/library_file.h"
#include "support/fake_platform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string kTable = FERROVEL_RESOURCES "/../docs/catalogue-counts.md";

std::vector<fs::path> installedCatalogues() {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kCatalogueFolder, error)) {
        if (entry.path().extension() == ".xtp") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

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

// Loads the pieces through the library reader, as many at a time as the table takes.
void expectLoadsWithoutAMessage(const fs::path& file, const CatalogueImport& import) {
    std::vector<bool> chosen(import.pieces.size(), false);
    const auto loadChosen = [&] {
        FakePlatform platform;
        LibraryContext state;
        state.platform = &platform;
        std::istringstream in(WriteCatalogueLibrary(import, chosen, {file.filename(), ""}));
        EXPECT_EQ(LoadTrackLibrary(state, in, "/tmp/converted.trk"), LibraryRead) << file;
        EXPECT_TRUE(platform.warnings.empty()) << file << ": " << platform.warnings[0];
        EXPECT_EQ(state.library.TrackTypeCount, 1 + RowsNeeded(import, chosen)) << file;
        std::fill(chosen.begin(), chosen.end(), false);
    };
    for (size_t i = 0; i < import.pieces.size(); ++i) {
        chosen[i] = true;
        if (RowsNeeded(import, chosen) > kFreeTrackRows) {
            chosen[i] = false;
            loadChosen();
            chosen[i] = true;
        }
    }
    loadChosen();
}

} // namespace

TEST(InstalledCatalogues, ConvertAsTheTableSaysAndLoadWithoutAMessage) {
    const std::vector<fs::path> files = installedCatalogues();
    if (files.empty()) {
        GTEST_SKIP() << "no catalogues in " << kCatalogueFolder;
    }
    std::string rows;
    for (const fs::path& file : files) {
        const LoadedCatalogue loaded = LoadCatalogue(file.string());
        rows += tableRow(file, loaded);
        if (loaded.import) {
            expectLoadsWithoutAMessage(file, *loaded.import);
        }
    }
    std::ifstream in(kTable);
    std::string committed;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| `", 0) == 0) {
            committed += line + "\n";
        }
    }
    if (committed != rows) {
        const std::string actual = testing::TempDir() + "catalogue-counts-rows.md";
        std::ofstream(actual) << rows;
        ADD_FAILURE() << "conversion counts differ from " << kTable
                      << "; the rows as made now are in " << actual;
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
            EXPECT_LE(RowsNeeded(*loaded.import, all), kFreeTrackRows) << file;
        }
    }
    for (const auto& [name, line] : {std::pair{"Lionel-O.xtp", 162}, {"Lionel-O-O27.xtp", 259}}) {
        const LoadedCatalogue loaded = LoadCatalogue(std::string(kCatalogueFolder) + "/" + name);
        ASSERT_TRUE(loaded.import.has_value()) << name << ": " << loaded.error;
        EXPECT_FALSE(loaded.import->pieces.empty()) << name;
        const auto unreadable = std::count_if(
            loaded.import->leftOut.begin(), loaded.import->leftOut.end(),
            [](const LeftOutPiece& piece) { return piece.kind == "record that cannot be read"; });
        EXPECT_EQ(unreadable, 1) << name;
        const auto reason = std::find_if(
            loaded.import->leftOut.begin(), loaded.import->leftOut.end(),
            [](const LeftOutPiece& piece) { return piece.kind == "record that cannot be read"; });
        ASSERT_NE(reason, loaded.import->leftOut.end());
        EXPECT_EQ(reason->reason, "line " + std::to_string(line) +
                                      ": the quote around the record's header is not closed");
    }
}
