// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/piece_note.h"
#include "library/track_type.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct LibraryContext;

// Where the three texts of a note lie in the text of a library.
struct NotePlace {
    uint32_t maker = 0;
    uint32_t makerSize = 0;
    uint32_t description = 0;
    uint32_t descriptionSize = 0;
    uint32_t partNumber = 0;
    uint32_t partNumberSize = 0;
};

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
    // The text that the notes of the rows lie in: the library file that they were read from,
    // then the texts of notes given since (SetNote). The notes are left in place there, as
    // copying them row by row cost a load more than reading them.
    std::string Text;
    // Beside each row, what the library says of its piece. The rows of one library line are
    // one piece and share the note of the line's first row, which NoteRows names for each row
    // (each row itself, unless a load said otherwise).
    std::array<NotePlace, kMaxTrackTypes> RowNotes;
    std::array<int16_t, kMaxTrackTypes> NoteRows;

    double LibraryMaxRadius = 0.0;
    double LibraryMaxAngle = 0.0;
    double LibraryMaxDx = 0.0;
    double LibraryArcHeight = 0.0;
    double TrackGauge = 9.0;
    std::string ScaleName;
    std::string LibraryPath;

    // The note of the row's piece, inside Text: valid until the next load or SetNote.
    PieceNoteText NoteOf(const TrackType& row) const {
        return NoteAt(NoteRows[static_cast<size_t>(&row - TrackTypes.data())]);
    }
    // The note that the row itself holds (none for a row that reads the note of its line's
    // first row).
    PieceNoteText NoteAt(int row) const {
        const NotePlace& place = RowNotes[static_cast<size_t>(row)];
        const std::string_view text = Text;
        return {text.substr(place.maker, place.makerSize),
                text.substr(place.description, place.descriptionSize),
                text.substr(place.partNumber, place.partNumberSize)};
    }
    // Gives the row a note of its own, its texts added to Text.
    void SetNote(int row, const PieceNote& note);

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

// Where the texts of note lie in text, which holds them. text is at most kLibraryFileLimit
// bytes long, well within the reach of a place.
NotePlace PlaceOfNote(std::string_view text, const PieceNoteText& note);

// LibraryMaxDx truncated toward zero, kept within 16 bits.
int16_t GetLibraryMaxDx(const TrackLibrary& library);
