// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_file.h"

#include "platform/input_file.h"

namespace {

// The largest catalogue installed is a quarter of a MB.
constexpr size_t kCatalogueLimit = size_t{16} << 20;

} // namespace

CatalogueFile ReadCatalogueFile(const std::string& path) {
    InputFile file = ReadInputFile(path, kCatalogueLimit);
    switch (file.status) {
    case InputFile::Read:
        return {std::move(file.text), {}};
    case InputFile::TooLarge:
        return {{}, "too large for a catalogue"};
    case InputFile::NotOpened:
        break;
    }
    return {{}, "no such regular file"};
}
