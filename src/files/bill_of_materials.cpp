// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/bill_of_materials.h"

#include "geometry/flex_path.h"
#include "kinds/kind_behaviour.h"
#include "model/model_context.h"

#include <cmath>

namespace {

// Counts the track pieces in use for each library row and sums up the flexible track. CountBill
// clears the rows' counters and sends each layer's tree through countTree, which raises useCount
// in the library itself and passes bent flexible pieces to countBend; only then are neighbouring
// rows folded into entries. The entries point into the library's row table, so they hold only
// while that table stays in place.
void countBend(const TrackNode& n, BillOfMaterials& bill) {
    ++bill.bentCount;
    bill.bentTotal += n.flexLength;
    for (const double r : {n.flexStartRadius, n.flexRadius}) {
        // In tightestRadius 0.0 means none found yet, so zero radii are skipped. The sign is
        // dropped: -300 followed by 250 leaves 250.
        if (r != 0.0 && (bill.tightestRadius == 0.0 || std::fabs(r) < bill.tightestRadius)) {
            bill.tightestRadius = std::fabs(r);
        }
    }
}

// In the track list's order, main line before branches, so that the flexible lengths add up
// to the very same total.
void countTree(TrackNode* root, BillOfMaterials& bill, std::vector<TrackNode*>& pending) {
    pending.assign(1, root);
    while (!pending.empty()) {
        TrackNode* n = pending.back();
        pending.pop_back();
        while (n && n->type) {
            ++n->type->useCount;
            if (HasNodeLength(*n->type)) {
                bill.flexTotal += n->flexLength;
                if (FlexIsBent(*n)) {
                    countBend(*n, bill);
                }
            }
            const int ends = n->ends();
            if (ends == 0) {
                break;
            }
            // Pushed from last to first, so next[1] is popped first once the main line ends. Empty
            // links may go in too; the inner loop passes over them.
            for (int i = ends - 1; i > 0; --i) {
                pending.push_back(n->next[static_cast<size_t>(i)]);
            }
            n = n->next[0];
        }
    }
}

} // namespace

BillOfMaterials CountBill(ModelContext& state) {
    TrackLibrary& library = state.library;
    for (int row = 1; row < library.TrackTypeCount; ++row) {
        library.TrackTypes[static_cast<size_t>(row)].useCount = 0;
    }
    BillOfMaterials bill;
    std::vector<TrackNode*> pending;
    for (TrackNode* root : state.layout.LayerRoot) {
        countTree(root, bill, pending);
    }
    int row = 1;
    while (row < library.TrackTypeCount) {
        const TrackType& first = library.TrackTypes[static_cast<size_t>(row)];
        int sum = first.useCount;
        // With variants 0, 1, 2, 0 from row 5 on, last stops at 7, because row 8 would need
        // variant 3, and the next entry starts at row 8.
        int last = row;
        // The variants of one library line follow their first row as 1, 2, 3.
        while (last + 1 < library.TrackTypeCount && last - row < 3 &&
               library.TrackTypes[static_cast<size_t>(last + 1)].variant == last + 1 - row) {
            ++last;
            sum += library.TrackTypes[static_cast<size_t>(last)].useCount;
        }
        if (sum != 0) {
            bill.entries.push_back({&first, &library.TrackTypes[static_cast<size_t>(last)], sum});
        }
        row = last + 1;
    }
    return bill;
}
