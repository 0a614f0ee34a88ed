// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/library_list.h"

#include "catalogue/catalogue_text.h"
#include "catalogue/load_catalogue.h"
#include "library/line_reader.h"
#include "library/track_derivation.h"
#include "platform/file_search.h"
#include "platform/input_file.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// Gathers the track libraries on offer from the data folders, the library folders and the
// catalogue folder. A .trk file is only scanned for its title, maker, scale and number of pieces,
// while an .xtp catalogue is fully converted and is left out when no piece comes of it. Shipped
// libraries come first, then the user's own, then catalogues. Within a folder, files are sorted by
// path, as the directory itself promises no order, and a folder that cannot be opened adds
// nothing.
std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->path().extension() == extension && it->is_regular_file(kind)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Cuts the scale's name out of the quoted text: "HO 1:87.1" gives "HO". A text without a space is
// returned whole.
std::string firstWord(std::string_view text) {
    text = TrimBlanks(text);
    return std::string(text.substr(0, std::min(text.find(' '), text.size())));
}

} // namespace

LibraryEntry DescribeLibrary(const std::string& path) {
    LibraryEntry entry;
    entry.path = path;
    const InputFile file = ReadInputFile(path, kLibraryFileLimit);
    std::string_view text = file.text;
    size_t position = 0;
    std::string_view line;
    while (ReadLine(text, position, line) > 0) {
        const std::string_view body = SkipBlanks(line);
        if (!body.empty() && body.front() == ';') {
            const std::string_view comment = TrimBlanks(body.substr(1));
            constexpr std::string_view kMaker = "Maker:";
            // The first comment with any text becomes the title, and that line is not searched for
            // a maker. An empty comment leaves the title empty, so the next one is tried. This
            // relies on the order in which WriteCatalogueLibrary writes its header.
            if (entry.title.empty()) {
                entry.title = std::string(comment);
            } else if (comment.substr(0, kMaker.size()) == kMaker) {
                entry.maker = std::string(TrimBlanks(comment.substr(kMaker.size())));
            }
            continue;
        }
        std::string_view keyword = body;
        // CutAt leaves in keyword only what stands before the blank and returns what follows, if
        // there is a blank.
        const std::optional<std::string_view> rest = CutAt(keyword, ' ');
        const std::optional<LibraryKeyword> kind = FindLibraryKeyword(keyword);
        if (!kind || *kind == LibraryKeyword::Text) {
            continue;
        }
        if (*kind == LibraryKeyword::Scale) {
            // The first scale line with a quoted name counts; later ones do not change the entry.
            if (entry.scale.empty() && rest && !rest->empty() && rest->front() == '"') {
                std::string_view name = rest->substr(1);
                CutAt(name, '"');
                entry.scale = firstWord(name);
            }
            continue;
        }
        // Counts library lines, not table rows: a piece that makes several rows adds one.
        ++entry.pieces;
    }
    if (entry.title.empty()) {
        entry.title = fs::path(path).filename().string();
    }
    return entry;
}

std::vector<LibraryEntry> FindLibraries(const std::string& catalogueFolder) {
    std::vector<LibraryEntry> entries;
    std::set<fs::path> seen;
    const std::string users = UserDataDirectory();
    const std::vector<std::string> data = DataDirectories();
    std::vector<std::string> folders = data;
    for (const std::string& folder : LibraryDirectories(data)) {
        folders.push_back(folder);
    }
    for (const std::string& folder : folders) {
        for (const fs::path& file : filesIn(folder, ".trk")) {
            std::error_code error;
            // Resolves links and dots in the path, so that a file reached through two folders is
            // listed once, under the folder that comes first. If that fails, the path as found
            // serves as the key.
            const fs::path canonical = fs::weakly_canonical(file, error);
            if (!seen.insert(error ? file : canonical).second) {
                continue;
            }
            LibraryEntry entry = DescribeLibrary(file.string());
            // Every folder begins with an empty text, so without the first test all libraries
            // would count as the user's when there is no user directory.
            const bool own = !users.empty() && folder.rfind(users, 0) == 0;
            entry.source = own ? LibraryEntry::Users : LibraryEntry::Shipped;
            entries.push_back(std::move(entry));
        }
    }
    // Must run before the catalogues are added, since those are not shipped either and would end
    // up in the user's part. Being stable, it keeps the folder order within both parts.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const LibraryEntry& e) { return e.source == LibraryEntry::Shipped; });
    for (const fs::path& file : filesIn(catalogueFolder, ".xtp")) {
        const LoadedCatalogue loaded = LoadCatalogue(file.string());
        if (!loaded.import || loaded.import->pieces.empty()) {
            continue;
        }
        LibraryEntry entry;
        entry.source = LibraryEntry::Catalogue;
        entry.path = file.string();
        entry.title =
            loaded.import->title.empty() ? file.filename().string() : loaded.import->title;
        entry.scale = loaded.import->scaleName;
        entry.maker = loaded.import->maker;
        entry.pieces = static_cast<int>(loaded.import->pieces.size());
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string UserLibraryFolder() {
    const std::string users = UserDataDirectory();
    // Without a user directory the result stays empty rather than becoming "/libraries" at the
    // root of the file system.
    return users.empty() ? std::string() : users + "/libraries";
}
