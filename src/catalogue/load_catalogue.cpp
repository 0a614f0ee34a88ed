// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/load_catalogue.h"

#include "catalogue/catalogue_file.h"
#include "library/line_reader.h"
#include "platform/reports.h"

#include <filesystem>

// Reads the file, parses its bytes and converts the result with the installed scales; the first
// step to fail leaves import empty and its reason in error. A separate function derives the
// library's file name from the path alone.
LoadedCatalogue LoadCatalogue(const std::string& path) {
    LoadedCatalogue loaded;
    const CatalogueFile file = ReadCatalogueFile(path);
    if (!file.error.empty()) {
        loaded.error = FormatText("cannot read: %s", file.error.c_str());
        return loaded;
    }
    XtpReadResult read = ReadXtpCatalogue(file.bytes);
    if (!read.catalogue) {
        loaded.error = FormatText("not a catalogue: %s", read.error.c_str());
        return loaded;
    }
    loaded.import = ConvertCatalogue(*read.catalogue, InstalledCatalogueScales());
    return loaded;
}

// For example, the base name "N Gauge (old)" gives "n-gauge-old.trk".
std::string LibraryFileNameFor(const std::string& cataloguePath) {
    const std::string stem = std::filesystem::path(cataloguePath).stem().string();
    std::string name;
    for (const char c : stem) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (digit || letter) {
            // Among ASCII letters, only capitals are at or below 'Z'.
            name += letter && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (!name.empty() && name.back() != '-') {
            name += '-';
        }
    }
    // Leading and doubled dashes are never added, so at most one trails here.
    while (!name.empty() && name.back() == '-') {
        name.pop_back();
    }
    // A base name without ASCII letters or digits gives "catalogue.trk".
    return (name.empty() ? "catalogue" : name) + ".trk";
}
