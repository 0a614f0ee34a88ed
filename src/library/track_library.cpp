// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/track_library.h"

#include "library/library_context.h"

#include <algorithm>
#include <cmath>

// Keeps track rows in a fixed table, with two parallel arrays that say where each row's note lies
// in the shared Text and which row's note it reads. A new table holds just the end row, and
// further rows go in at the count, either reset here or already made in place by the caller. Notes
// are kept as offsets, so they stay right when Text grows or is copied.
TrackLibrary::TrackLibrary() {
    for (size_t row = 0; row < NoteRows.size(); ++row) {
        NoteRows[row] = static_cast<int16_t>(row);
    }
    TrackTypes[0].name = "END";
    TrackTypes[0].kind = KindEnd;
    TrackTypeCount = 1;
}

void CopyLibrary(TrackLibrary& to, const TrackLibrary& from) {
    // Rows past the count are never read, and a full table is large to copy.
    std::copy_n(from.TrackTypes.begin(), from.TrackTypeCount, to.TrackTypes.begin());
    // The copied note places index into this text, so both must come from the same library.
    to.Text = from.Text;
    std::copy_n(from.RowNotes.begin(), from.TrackTypeCount, to.RowNotes.begin());
    std::copy_n(from.NoteRows.begin(), from.TrackTypeCount, to.NoteRows.begin());
    to.TrackTypeCount = from.TrackTypeCount;
    to.LibraryMaxRadius = from.LibraryMaxRadius;
    to.LibraryMaxAngle = from.LibraryMaxAngle;
    to.LibraryMaxDx = from.LibraryMaxDx;
    to.LibraryArcHeight = from.LibraryArcHeight;
    to.TrackGauge = from.TrackGauge;
    to.ScaleName = from.ScaleName;
    to.LibraryPath = from.LibraryPath;
}

TrackType* NewTrackType(LibraryContext& state) {
    TrackLibrary& library = state.library;
    if (library.TrackTypeCount >= kMaxTrackTypes) {
        return nullptr;
    }
    TrackType& row = library.TrackTypes[static_cast<size_t>(library.TrackTypeCount)];
    // The slot may still hold a row from before the count was lowered.
    row = TrackType{};
    // The count is passed by value before it rises: at 5, row 5 names itself and the count becomes
    // 6.
    AppendMadeRow(library, library.TrackTypeCount);
    return &row;
}

const TrackType& AppendMadeRow(TrackLibrary& library, int lineStart) {
    const auto at = static_cast<size_t>(library.TrackTypeCount++);
    library.NoteRows[at] = static_cast<int16_t>(lineStart);
    library.RowNotes[at] = {};
    return library.TrackTypes[at];
}

// Fills the row's own place only; NoteOf shows it just for rows whose NoteRows entry names this
// row. Texts of an earlier note stay in Text.
void TrackLibrary::SetNote(int row, const PieceNote& note) {
    const auto add = [this](const std::string& text) {
        const auto at = static_cast<uint32_t>(Text.size());
        Text += text;
        return at;
    };
    NotePlace& place = RowNotes[static_cast<size_t>(row)];
    place.maker = add(note.maker);
    place.makerSize = static_cast<uint32_t>(note.maker.size());
    place.description = add(note.description);
    place.descriptionSize = static_cast<uint32_t>(note.description.size());
    place.partNumber = add(note.partNumber);
    place.partNumberSize = static_cast<uint32_t>(note.partNumber.size());
}

NotePlace PlaceOfNote(std::string_view text, const PieceNoteText& note) {
    // Subtracting pointers needs each part to be a view into text itself, not a copy.
    const auto at = [text](std::string_view part) {
        return static_cast<uint32_t>(part.data() - text.data());
    };
    return {at(note.maker),       static_cast<uint32_t>(note.maker.size()),
            at(note.description), static_cast<uint32_t>(note.description.size()),
            at(note.partNumber),  static_cast<uint32_t>(note.partNumber.size())};
}

int16_t GetLibraryMaxDx(const TrackLibrary& library) {
    const double dx = std::trunc(library.LibraryMaxDx);
    // Clamp would let NaN through to the cast, which is undefined for it.
    if (std::isnan(dx)) {
        return 0;
    }
    // 40000.7 gives 32767, and -3.9 gives -3.
    return static_cast<int16_t>(std::clamp(dx, double{INT16_MIN}, double{INT16_MAX}));
}
