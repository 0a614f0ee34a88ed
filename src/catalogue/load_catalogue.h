// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue_import.h"

#include <optional>
#include <string>

struct LoadedCatalogue {
    std::optional<CatalogueImport> import;
    std::string error; // why the file gives no pieces, when import is empty
};

// Reads, sorts and checks the pieces of the catalogue file at path, with the installed scales.
LoadedCatalogue LoadCatalogue(const std::string& path);

// The file name of a library made from that catalogue: its base name in lower case, with
// anything but letters and digits as single dashes.
std::string LibraryFileNameFor(const std::string& cataloguePath);
