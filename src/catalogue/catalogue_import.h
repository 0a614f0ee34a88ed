// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue_scales.h"
#include "catalogue/xtp_file.h"
#include "library/track_derivation.h"
#include "library/track_library.h"

#include <string>
#include <vector>

// Rows of the track type table that a library may fill: all but "END".
inline constexpr int kFreeTrackRows = kLibraryRows;

// A catalogue piece that becomes one line of our library.
struct ImportedPiece {
    std::string name; // unique in the library without regard to case, at most 19 bytes
    LibraryKeyword keyword = LibraryKeyword::Straight;
    std::string numbers; // as the library line writes them
    int group = 0;       // index into CatalogueImport::headings
    size_t source = 0;   // index of the catalogue piece it is made from
    int rows = 0;        // rows of the table that its line makes
    std::string comment; // maker, description and part number
    PieceNote note;      // the same for the track menu and the parts list
    // The catalogue's group heading, description and part number, joined by tabs: what a
    // selection pattern is matched against.
    std::string matchText;
};

struct LeftOutPiece {
    std::string label;  // part number and description
    std::string reason; // the reason as shown
    std::string kind;   // the reason without its figures, for counting
};

struct CatalogueImport {
    std::string title;
    std::string maker;
    std::vector<std::string> headings; // one "text" line per catalogue group, at most 19 bytes
    std::vector<ImportedPiece> pieces; // in catalogue order
    std::vector<LeftOutPiece> leftOut;
    std::vector<std::string> credits;
    std::optional<CatalogueScale> scale; // none when the catalogue's scale is not known
    std::string scaleName;               // as the catalogue writes it
};

CatalogueImport ConvertCatalogue(const XtpCatalogue& catalogue,
                                 const std::vector<CatalogueScale>& scales);

// Rows that the chosen pieces need, with their headings and the flexible track row.
int RowsNeeded(const CatalogueImport& import, const std::vector<bool>& chosen);

// The left-out pieces counted by reason, most frequent first, then by name.
std::vector<std::pair<std::string, int>> LeftOutCounts(const CatalogueImport& import);

// The summary that the command line prints: counts, the left-out pieces by reason, each
// left-out piece with its reason.
std::string PrintedSummary(const CatalogueImport& import, const std::vector<bool>& chosen);

// What the header of a written library says of its origin.
struct LibrarySource {
    std::string fileName;  // the catalogue's file name
    std::string selection; // empty, or how the pieces were chosen
};

// The library text: header comments, the scale line, then per group its heading and pieces
// with their comments, and a flexible track row. Every line fits the reader's line buffer.
std::string WriteCatalogueLibrary(const CatalogueImport& import, const std::vector<bool>& chosen,
                                  const LibrarySource& source);

// A number as library lines write it: at most four decimals, no trailing zeros.
std::string LibraryNumber(double value);
