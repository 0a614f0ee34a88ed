// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_type.h"

#include <array>
#include <cstdint>
#include <string>

struct LibraryContext;

// Rows that a library may fill, besides "END": room for every installed catalogue whole.
constexpr int kLibraryRows = 1024;
constexpr int kMaxTrackTypes = kLibraryRows + 1;

// The loaded track library. Rows live in fixed storage so that nodes may hold plain pointers
// to them across reloads; row 0 is always "END".
struct TrackLibrary {
    TrackLibrary();
    TrackLibrary(const TrackLibrary&) = delete;
    TrackLibrary& operator=(const TrackLibrary&) = delete;

    std::array<TrackType, kMaxTrackTypes> TrackTypes;
    int TrackTypeCount = 0;
    // Beside each row, what the library says of its piece. The rows of one library line are
    // one piece and share the note of the line's first row, which NoteRows names for each row
    // (each row itself, unless a load said otherwise).
    std::array<PieceNote, kMaxTrackTypes> RowNotes;
    std::array<int16_t, kMaxTrackTypes> NoteRows;

    double LibraryMaxRadius = 0.0;
    double LibraryMaxAngle = 0.0;
    double LibraryMaxDx = 0.0;
    double LibraryArcHeight = 0.0;
    double TrackGauge = 9.0;
    std::string ScaleName;
    std::string LibraryPath;

    const PieceNote& NoteOf(const TrackType& row) const {
        return RowNotes[static_cast<size_t>(
            NoteRows[static_cast<size_t>(&row - TrackTypes.data())])];
    }

    TrackType* endType() { return &TrackTypes[0]; }
    const TrackType* endType() const { return &TrackTypes[0]; }
};

// Writes the rows and figures of `from` over those of `to`: a node that points at a row of `to`
// now sees what the row of the same place in `from` holds.
void CopyLibrary(TrackLibrary& to, const TrackLibrary& from);

// Appends a fresh row; with the table full it gives none, and the reader says what it left out.
TrackType* NewTrackType(LibraryContext& state);
// Takes into the table the row that a reader has made in place just past its last row, as a
// row of the line whose first row is lineStart (the row itself for the first), and gives the
// line no note yet. The caller makes sure that the table has room for it.
const TrackType& AppendMadeRow(TrackLibrary& library, int lineStart);

// LibraryMaxDx truncated toward zero, kept within 16 bits.
int16_t GetLibraryMaxDx(const TrackLibrary& library);
