// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/join_command.h"

#include "editing/closing_text.h"
#include "editing/editing.h"
#include "editing/editing_context.h"
#include "geometry/join.h"
#include "model/layout_history.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"
#include "view/node_info.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// Where the join is to arrive: on a node that carries track heading on through it, on an open
// end facing it.
JoinPose targetOf(const TrackNode& hit) {
    // An open end at angle 0 gives a target heading of pi, so the arriving track runs against it
    // and the two ends meet head on. A node with track keeps its own heading.
    return {hit.x, hit.y,
            hit.isOpenEnd() ? NormalizeAngle(hit.angle + std::numbers::pi) : hit.angle};
}

} // namespace

double SmallestCurveRadius(const TrackLibrary& library) {
    double smallest = 0.0;
    for (int row = 1; row < library.TrackTypeCount; ++row) {
        const TrackType& type = library.TrackTypes[static_cast<size_t>(row)];
        const double r = std::fabs(type.radius);
        // The sign of a radius is dropped, so curves of -300 and 400 give 300. Rows with radius 0
        // are passed over, which leaves 0 free to mean that no curve has been found yet.
        if (type.kind == KindCurve && r > 0.0 && (smallest == 0.0 || r < smallest)) {
            smallest = r;
        }
    }
    return smallest;
}

double JoinMinRadius(const EditingContext& state) {
    const double setting = state.join.minRadius;
    // A setting of 0 or less hands the choice to the library, whose answer can itself be 0.
    return setting > 0.0 ? setting : SmallestCurveRadius(state.library);
}

void JoinCommand(EditingContext& state, TrackType* flexType) {
    Layout& layout = state.layout;
    Platform& platform = *state.platform;
    TrackNode* cur = layout.CurNode;
    const TrackNode* hit = layout.NodeHit;
    if (!cur) {
        platform.showMessage("no current node for join");
        return;
    }
    if (!hit) {
        platform.showMessage("no hit node for join");
        return;
    }
    if (hit == cur) {
        platform.showMessage("Current & Hit Node are the same node");
        return;
    }
    if (!cur->isOpenEnd()) {
        platform.showMessage(
            FormatText("Join starts at an open end: node %d carries track already", cur->number));
        return;
    }
    // A library loaded since the track menu last met a flex row may have put another piece there.
    if (!flexType || flexType->kind != KindFlex) {
        platform.showMessage("no flexible track in the library for join");
        return;
    }
    const bool inch = state.units.InchUnits;
    // Keeps a lower bound on the radius even when there is neither a setting nor a curve in the
    // library.
    const double minRadius = std::max(JoinMinRadius(state), kSmallestFlexRadius);
    const JoinSolution join =
        SolveJoin({cur->x, cur->y, cur->angle}, targetOf(*hit), {minRadius, state.join.easements});
    // A failed solution can still carry a radius: above 0 it is the one the join would have
    // needed, and the message names it beside the minimum. Otherwise the message blames the
    // position of the nodes.
    if (!join.found) {
        platform.showMessage(
            join.radius > 0.0
                ? FormatText("No join from node %d to node %d has the minimum radius %s: it "
                             "would need a radius of %s",
                             cur->number, hit->number,
                             FormatLengthWithUnit(minRadius, 1, inch).c_str(),
                             FormatLengthWithUnit(join.radius, 1, inch).c_str())
                : FormatText("No join from node %d reaches node %d: it lies behind the current "
                             "node or faces away from it",
                             cur->number, hit->number));
        return;
    }
    // Room is asked for the whole join at once, so it can't stop halfway for lack of nodes.
    if (!RoomForNodes(state, join.count)) {
        return;
    }
    // Must be taken before the first piece is laid, as ClosingOf compares the later layout with
    // this state.
    const uint64_t before = ClosingIndex::revisionOf(layout);
    std::array<const TrackNode*, std::tuple_size_v<decltype(join.pieces)>> laid{};
    {
        // NewTrkEnd opens its own edit inside this one, so all the pieces form one Join step. The
        // block ends that step before the status line is worked out.
        LayoutEdit edit(state, "Join");
        for (size_t i = 0; i < join.count; ++i) {
            // Noted before NewTrkEnd moves CurNode to the new far end. With three pieces, laid
            // holds the starting node and the far ends of the first two, and CurNode ends at the
            // far end of the third.
            laid[i] = layout.CurNode;
            NewTrkEnd(state, flexType, join.pieces[i]);
        }
        layout.Modified = true;
        state.libraryLock.TrackLibraryChangeable = false;
    }
    ShowNodeStatus(state, layout.CurNode, ClosingOf(state, before, laid.data(), join.count));
}
