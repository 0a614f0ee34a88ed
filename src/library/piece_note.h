// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_type.h"

#include <optional>
#include <string>
#include <string_view>

// A library may say of a piece what its catalogue says, in a comment line just before the
// piece's own line:
//     ;piece "Märklin" "Straight track 188.3 mm" "24188"
// Being a comment, the line is skipped by every reader that does not know it, and a malformed
// one is a plain comment to this reader too.
std::optional<PieceNote> ReadPieceNote(std::string_view line);

// The same texts left in place inside the line, as the library keeps them.
struct PieceNoteText {
    std::string_view maker;
    std::string_view description;
    std::string_view partNumber;

    bool empty() const { return maker.empty() && description.empty() && partNumber.empty(); }
    void CopyTo(PieceNote& note) const;
};
std::optional<PieceNoteText> ReadPieceNoteText(std::string_view line);

// The line for a note, within maxBytes: the description is cut first, at a character boundary,
// then the maker. Quotes and control characters in the texts become blanks.
std::string PieceNoteLine(const PieceNote& note, size_t maxBytes);
