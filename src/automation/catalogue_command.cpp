// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/catalogue_command.h"

#include "catalogue/catalogue_import.h"
#include "catalogue/load_catalogue.h"
#include "catalogue/text_pattern.h"
#include "files/atomic_file.h"
#include "library/line_reader.h"

#include <filesystem>

namespace {

// Converts a catalogue into a library file: it compiles the pattern, loads the catalogue, chooses
// pieces, prints the summary, checks the space needed and writes the result. A step that fails
// ends the run through fail(), which prints one message and supplies exit status 1, so the output
// is written only after the other steps have passed. The vector chosen holds one flag for each
// imported piece, in the same order, and is shared by the summary, the row count and the writer.
int fail(std::ostream& err, const std::string& file, const std::string& message) {
    err << "ferrovel: " << file << ": " << message << '\n';
    return 1;
}

} // namespace

int RunCatalogueImport(const std::string& catalogue, const std::string& output,
                       const std::optional<std::string>& only, std::ostream& out,
                       std::ostream& err) {
    std::optional<TextPattern> pattern;
    // Compiled before the catalogue is loaded, so a bad pattern is reported without reading the
    // file.
    if (only) {
        std::string error;
        pattern = TextPattern::compile(*only, error);
        if (!pattern) {
            return fail(err, "--only " + QuotedText(*only), "not a pattern: " + error);
        }
    }
    const LoadedCatalogue loaded = LoadCatalogue(catalogue);
    if (!loaded.import) {
        return fail(err, catalogue, loaded.error);
    }
    const CatalogueImport& import = *loaded.import;
    std::vector<bool> chosen;
    int count = 0;
    for (const ImportedPiece& piece : import.pieces) {
        chosen.push_back(!pattern || pattern->foundIn(piece.matchText));
        count += chosen.back() ? 1 : 0;
    }
    // Printed before the checks below, so the user sees what was found even when nothing can be
    // converted.
    out << PrintedSummary(import, chosen);
    if (count == 0) {
        return fail(err, catalogue, only ? "no piece matches the pattern" : "no piece to convert");
    }
    const int rows = RowsNeeded(import, chosen);
    // The limit applies to the rows that the chosen pieces take up, which is why RowsNeeded() is
    // compared and not count.
    if (rows > kFreeTrackRows) {
        return fail(err, catalogue,
                    "the pieces need " + std::to_string(rows) + " places, and a library has " +
                        std::to_string(kFreeTrackRows));
    }
    LibrarySource source;
    source.fileName = std::filesystem::path(catalogue).filename().string();
    if (only) {
        source.selection = "A selection of the catalogue's pieces: those whose group heading, "
                           "description and part number match \"" +
                           *only + "\".";
    }
    WriteFailure failure;
    if (WriteFileAtomically(output, WriteCatalogueLibrary(import, chosen, source), &failure) !=
        WriteResult::Written) {
        return fail(err, output, "cannot save the library: " + WriteFailureCause(output, failure));
    }
    return 0;
}
