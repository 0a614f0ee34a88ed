// SPDX-License-Identifier: GPL-3.0-or-later

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The one table of the stack: a file may include headers of its own folder and of folders on
// a lower floor, never of a folder beside or above it. A new folder gets its floor here.
// clang-format off
const std::map<std::string, int> kFloors{
    {"units", 0}, {"platform", 0},
    {"library", 1},
    {"model", 2}, {"catalogue", 2},
    {"kinds", 3},
    {"geometry", 4},
    {"view", 5},
    {"editing", 6}, {"check", 6},
    {"files", 7}, {"calc", 7}, {"print", 7}, {"trackmenu", 7}, {"scene", 7},
    {"platform/qt", 8}, {"export", 8},
    {"controls", 9}, {"dialogs", 9}, {"view/qt", 9},
    {"print/qt", 10}, {"trackmenu/qt", 10}, {"export/qt", 10}, {"check/qt", 10},
    {"scene/qt", 10},
    {"app", 11},
    {"automation", 12},
    {"automation/qt", 13},
};
// clang-format on

// The program's entry stands above everything.
const std::string kEntry = "app/main.cpp";

// One #include line of a source file. The file is its path under the source root with forward
// slashes, the header is the text between the delimiters as written, and quoted tells "x.h" from
// <x.h>.
struct Include {
    std::string file;
    std::string header;
    bool quoted;
};

// Matches the text line by line without preprocessing, so an include in an #if branch counts
// whether or not that branch is built. A file that cannot be opened gives an empty list.
std::vector<Include> includesOf(const fs::path& source, const std::string& file) {
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(source);
    std::string text;
    std::smatch match;
    while (std::getline(in, text)) {
        if (std::regex_search(text, match, line)) {
            found.push_back({file, match[2], match[1] == "\""});
        }
    }
    return found;
}

// Paths are made relative to the root and put in generic form so that their folders compare equal
// to the keys of kFloors, and the paths themselves to kEntry.
std::vector<Include> everyInclude() {
    const fs::path root = FERROVEL_SOURCE_DIR;
    std::vector<Include> all;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp")) {
            const std::vector<Include> found =
                includesOf(path, fs::relative(path, root).generic_string());
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}

// "print/qt/a.h" gives "print/qt", so a Qt subfolder is looked up under its own floor and not
// under that of "print".
std::string folderOf(const std::string& path) {
    return fs::path(path).parent_path().generic_string();
}

bool isQtFolder(const std::string& folder) {
    return folder == "app" || folder == "controls" || folder == "dialogs" ||
           folder.ends_with("/qt");
}

TEST(IncludeStack, NoFileIncludesAFolderBesideOrAboveItsOwn) {
    std::ostringstream wrong;
    for (const Include& include : everyInclude()) {
        // Angle-bracket includes are not held against the table. The entry file would otherwise
        // count as a file of "app" on floor 11.
        if (!include.quoted || include.file == kEntry) {
            continue;
        }
        const std::string from = folderOf(include.file);
        const std::string to = folderOf(include.header);
        // This must come before the floor comparison, which counts equal floors as wrong.
        if (from == to) {
            continue;
        }
        const auto fromFloor = kFloors.find(from);
        const auto toFloor = kFloors.find(to);
        if (fromFloor == kFloors.end() || toFloor == kFloors.end()) {
            wrong << include.file << " -> " << include.header << ": folder not in the table\n";
        } else if (toFloor->second >= fromFloor->second) {
            wrong << include.file << " -> " << include.header << "\n";
        }
    }
    // The findings are gathered first, so one failing run lists them all.
    EXPECT_EQ(wrong.str(), "");
}

TEST(IncludeStack, TheCoreIncludesNoQtHeader) {
    std::ostringstream wrong;
    for (const Include& include : everyInclude()) {
        // A header in angle brackets that starts with a capital Q is taken for one of Qt's.
        if (!include.quoted && include.header.starts_with("Q") &&
            !isQtFolder(folderOf(include.file))) {
            wrong << include.file << " -> <" << include.header << ">\n";
        }
    }
    EXPECT_EQ(wrong.str(), "");
}

} // namespace
