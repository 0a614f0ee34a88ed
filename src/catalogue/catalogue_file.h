// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The bytes of a catalogue file: only a regular file of sane size is read.
struct CatalogueFile {
    std::string bytes;
    std::string error; // empty when the bytes were read
};

CatalogueFile ReadCatalogueFile(const std::string& path);
