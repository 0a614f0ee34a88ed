// SPDX-License-Identifier: GPL-3.0-or-later

#include "trackmenu/menu_hits.h"

#include "trackmenu/track_menu_state.h"

#include <cstdint>
#include <limits>

namespace {

// Finds the marker that a point in the pane belongs to and words what it lays. Both work on the
// table that the last paint filled. Distances stay squared, so 20 pixels are compared as 400 and
// no root is needed.
constexpr int64_t kHitRadiusSquared = 400;

// The ends of a turnout by which the variant of that number enters it.
constexpr const char* kTurnoutEnds[] = {"the points", "the straight end", "the diverging end"};
constexpr const char* kTurnout3Ends[] = {"the points", "the straight end", "the left end",
                                         "the right end"};

} // namespace

const MenuHit* FindMenuHit(const TrackMenuState& menu, int px, int py) {
    const MenuHit* best = nullptr;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < menu.MenuHitCount; ++i) {
        const MenuHit& entry = menu.MenuHits[i];
        const int64_t dx = px - entry.x;
        const int64_t dy = py - entry.y;
        const int64_t distance = dx * dx + dy * dy;
        // Strictly less, so the earlier of two equally near markers stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &entry;
        }
    }
    return bestDistance <= kHitRadiusSquared ? best : nullptr;
}

std::string MenuHitText(const MenuHit& hit) {
    // The row must not be null; the tooltip code checks that before calling.
    const TrackType& row = *hit.row;
    switch (row.kind) {
    case KindStraight:
    case KindFlex:
    case KindTurntable:
        return row.name;
    case KindTurnout:
        // A variant beyond the table falls through to the numbered wording at the end.
        if (row.variant < std::size(kTurnoutEnds)) {
            return row.name + ", entered at " + kTurnoutEnds[row.variant];
        }
        break;
    case KindTurnout3:
        if (row.variant < std::size(kTurnout3Ends)) {
            return row.name + ", entered at " + kTurnout3Ends[row.variant];
        }
        break;
    default:
        break;
    }
    // Variants count from 0 and the text from 1, so variant 0 reads "end 1".
    return row.name + ", entered at end " + std::to_string(row.variant + 1);
}
