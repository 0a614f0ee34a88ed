// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct FilesContext;

// The bill of materials as a spreadsheet table (RFC 4180, UTF-8, CR LF): a header row, one row
// per library line with pieces, counted as the track list counts them, and a total row with
// the pieces and the flexible track in mm. When the library carries what its catalogue says of
// its pieces, three columns follow: maker, article number and description.
std::string PartsListCsv(FilesContext& state);

// A field quoted where it must be; one that a spreadsheet would take for a formula is kept as
// text.
std::string CsvField(const std::string& text);
