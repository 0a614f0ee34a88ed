// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_file.h"

#include "platform/input_file.h"

#include <cstring>

namespace {

// The largest catalogue installed is a quarter of a MB.
constexpr size_t kCatalogueLimit = size_t{16} << 20;

CatalogueFile failed(std::string error) {
    return {{}, std::move(error)};
}

} // namespace

CatalogueFile ReadCatalogueFile(const std::string& path) {
    InputFile file = ReadInputFile(path, kCatalogueLimit);
    // Success leaves the error empty, so an empty catalogue file still counts as read.
    switch (file.status) {
    case InputFile::Read:
        return {std::move(file.text), {}};
    case InputFile::TooLarge:
        return failed("too large for a catalogue");
    case InputFile::NotOpened:
        break;
    }
    // Reached only when the file was not opened. A nonzero error number gives the system's
    // wording; zero stands for a path that is no regular file.
    return failed(file.error != 0 ? std::strerror(file.error) : "not a regular file");
}
