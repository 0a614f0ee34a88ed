// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

struct ModelContext;
struct TrackType;

// One line of the bill: the rows of one library line (a row and the variants 1, 2, 3 that
// follow it) with their pieces added up.
struct BillEntry {
    const TrackType* first = nullptr;
    const TrackType* last = nullptr;
    int count = 0;
};

struct BillOfMaterials {
    // The entries with pieces, in library order.
    std::vector<BillEntry> entries;
    // Every flexible piece of the layout, whichever flexible row it uses.
    double flexTotal = 0.0;
    // Those of them that bend, their length and the tightest radius they bend to.
    int bentCount = 0;
    double bentTotal = 0.0;
    double tightestRadius = 0.0;
};

// Counts the pieces of all eight layers into the rows' useCount, open ends included, and
// folds them into the bill's entries.
BillOfMaterials CountBill(ModelContext& state);
