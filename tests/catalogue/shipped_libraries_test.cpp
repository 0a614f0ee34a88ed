// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_import.h"
#include "catalogue/catalogue_scales.h"
#include "catalogue/load_catalogue.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Holds the folder of shipped libraries against its list and against the converter. Both tests
// start from shippedList, which pairs each library's file name with that of its catalogue: the
// first compares the names with the folder, the second converts each catalogue anew and compares
// the text with the shipped file's. Only the second needs the installed catalogues, and it skips
// itself where their folder is absent.
const fs::path kLibraries = FERROVEL_RESOURCES "/libraries";
const fs::path kList = FERROVEL_RESOURCES "/../tools/shipped-libraries";

struct Shipped {
    std::string library;
    std::string catalogue;
};

// A line is the library's name, a tab and the catalogue's name. One without a tab fails the
// running test and is left out, so the others are still checked. A list that cannot be opened
// comes back empty, which the size check in the first test catches.
std::vector<Shipped> shippedList() {
    std::vector<Shipped> list;
    std::ifstream in(kList);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        if (tab != std::string::npos) {
            list.push_back({line.substr(0, tab), line.substr(tab + 1)});
        }
    }
    return list;
}

// Binary mode keeps the line ends as they are in the file, since the result is compared byte for
// byte.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The folder holds the listed libraries and no others, one of every system named.
TEST(ShippedLibraries, TheFolderHoldsTheListedLibraries) {
    const std::vector<Shipped> list = shippedList();
    EXPECT_GE(list.size(), 20u);
    std::set<std::string> listed;
    for (const Shipped& shipped : list) {
        EXPECT_TRUE(listed.insert(shipped.library).second) << shipped.library << " twice";
        EXPECT_TRUE(fs::is_regular_file(kLibraries / shipped.library)) << shipped.library;
    }
    for (const auto& entry : fs::directory_iterator(kLibraries)) {
        EXPECT_TRUE(listed.contains(entry.path().filename().string()))
            << entry.path().filename() << " is not in " << kList;
    }
}

// Each shipped library is its whole catalogue as the converter makes it now, so a converter that
// recognises more pieces shows here until tools/make-libraries has made the libraries again.
TEST(ShippedLibraries, EachIsItsWholeCatalogueAsTheConverterMakesIt) {
    if (!fs::is_directory(kCatalogueFolder)) {
        GTEST_SKIP() << "no catalogues in " << kCatalogueFolder;
    }
    for (const Shipped& shipped : shippedList()) {
        SCOPED_TRACE(shipped.library);
        const LoadedCatalogue loaded =
            LoadCatalogue((fs::path(kCatalogueFolder) / shipped.catalogue).string());
        ASSERT_TRUE(loaded.import.has_value()) << loaded.error;
        const std::vector<bool> all(loaded.import->pieces.size(), true);
        // Comparing inside EXPECT_TRUE makes a mismatch print the message below and not two whole
        // libraries.
        EXPECT_TRUE(WriteCatalogueLibrary(*loaded.import, all, {shipped.catalogue, ""}) ==
                    fileText(kLibraries / shipped.library))
            << "differs from what the converter makes of " << shipped.catalogue
            << "; run tools/make-libraries";
    }
}
