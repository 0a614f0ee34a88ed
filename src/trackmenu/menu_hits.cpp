// SPDX-License-Identifier: GPL-3.0-or-later

#include "trackmenu/menu_hits.h"

#include "kinds/kind_behaviour.h"
#include "library/track_library.h"
#include "platform/reports.h"
#include "trackmenu/track_menu_state.h"

#include <cstdint>
#include <limits>

namespace {

// Finds the end marker that a point in the pane takes, and words the tooltip for it. The search
// goes through the table filled by the last paint, in device pixels, and the text comes from the
// library row that the marker found there carries. The radius is kept squared, 20 times 20, so
// that no root is needed.
constexpr int64_t kHitRadiusSquared = 400;

} // namespace

const MenuHit* FindMenuHit(const TrackMenuState& menu, int px, int py) {
    const MenuHit* best = nullptr;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < menu.MenuHitCount; ++i) {
        const MenuHit& entry = menu.MenuHits[i];
        // Held in 64 bits so that the squares of a far-off point do not overflow.
        const int64_t dx = px - entry.x;
        const int64_t dy = py - entry.y;
        const int64_t distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &entry;
        }
    }
    // An empty table leaves the distance at its maximum and so gives null. A point 12 by 16 pixels
    // off still hits (144 + 256 = 400), one 13 by 16 off does not (425).
    return bestDistance <= kHitRadiusSquared ? best : nullptr;
}

namespace {

std::string entryText(const TrackType& row) {
    const KindBehaviour& kind = KindOf(row);
    if (kind.namedAlone) {
        return row.name;
    }
    // A variant past the kind's named entries is numbered from one instead: variant 2 reads "end
    // 3".
    if (row.variant < kind.entries.size()) {
        return FormatText("%s, entered at %s", row.name.c_str(), kind.entries[row.variant]);
    }
    return FormatText("%s, entered at end %d", row.name.c_str(), row.variant + 1);
}

} // namespace

std::string MenuHitText(const TrackLibrary& library, const MenuHit& hit) {
    // The row must not be null here; the tooltip's caller tests it first.
    const TrackType& row = *hit.row;
    std::string text = entryText(row);
    const PieceNoteText note = library.NoteOf(row);
    std::string about(note.maker);
    if (!note.maker.empty() && !note.description.empty()) {
        about += ' ';
    }
    about += note.description;
    if (!about.empty()) {
        text += "\n" + about;
    }
    if (!note.partNumber.empty()) {
        text += "\n" + FormatText("article number %s", std::string(note.partNumber).c_str());
    }
    return text;
}
