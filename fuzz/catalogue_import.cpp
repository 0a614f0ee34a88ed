// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_import.h"

#include "catalogue/xtp_file.h"
#include "library/library_context.h"
#include "library/library_file.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace {

// Counts the warnings that a load shows; a converted library must show none.
class CountingPlatform : public Platform {
public:
    void showWarning(const std::string&) override { ++warnings; }
    int warnings = 0;
};

} // namespace

// Any bytes as a catalogue: no crash, and whatever it converts is a library whose lines all fit
// the reader's buffer and that loads without a message, with the rows the import counted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const XtpReadResult read =
        ReadXtpCatalogue(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.catalogue) {
        return 0;
    }
    const CatalogueImport import = ConvertCatalogue(*read.catalogue, BuiltinCatalogueScales());
    std::vector<bool> chosen(import.pieces.size(), false);
    for (size_t i = 0; i < chosen.size(); ++i) {
        chosen[i] = true;
        if (RowsNeeded(import, chosen) > kFreeTrackRows) {
            chosen[i] = false;
            break;
        }
    }
    const std::string text = WriteCatalogueLibrary(import, chosen, {"fuzz.xtp", ""});
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos || end - start + 1 > 299 ||
            text.find('\0') != std::string::npos) {
            std::abort();
        }
        start = end + 1;
    }
    CountingPlatform platform;
    LibraryContext state;
    state.platform = &platform;
    std::istringstream in(text);
    if (LoadTrackLibrary(state, in, "fuzz.trk") != LibraryRead || platform.warnings != 0 ||
        state.library.TrackTypeCount != 1 + RowsNeeded(import, chosen)) {
        std::abort();
    }
    return 0;
}
