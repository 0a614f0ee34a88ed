// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/align_command.h"

#include "editing/editing.h"
#include "geometry/align.h"
#include "geometry/geometry_context.h"
#include "model/layout_history.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"
#include "view/node_info.h"

namespace {

// Closes the gap between two ends of track with up to two straight lengths of flexible track. The
// three nodes are checked and copied, SolveAlign works out the lengths from the copies, and
// NewTrkInsert then lays a piece at CurNode and one at ShiftNode. The checks, the solving and the
// room test come before the edit, so a refusal returns with the layout unchanged.
constexpr double kShortestPiece = 0.01;

AlignPoint copyOf(const TrackNode& node) {
    return {node.x, node.y, NormalizeAngle(node.angle)};
}

} // namespace

void AlignCommand(GeometryContext& state, TrackType* flexType) {
    Layout& layout = state.layout;
    Platform& platform = *state.platform;
    if (!layout.CurNode) {
        platform.showMessage("no current node for align");
        return;
    }
    if (!layout.ShiftNode) {
        platform.showMessage("no shift node for align");
        return;
    }
    if (!layout.NodeHit) {
        platform.showMessage("no hit node for align");
        return;
    }
    // A library loaded since the track menu last met a flex row may have put another piece there.
    if (!flexType || flexType->kind != KindFlex) {
        platform.showMessage("no flexible track in the library for align");
        return;
    }

    TrackNode* cur = layout.CurNode;
    TrackNode* hit = layout.NodeHit;
    TrackNode* shift = layout.ShiftNode;
    const bool inchUnits = state.units.InchUnits;
    DebugPrintf("Pr: CurNode:   %d layer: %d\n", cur->number, cur->layer + 1);
    DebugPrintf("Pg: NodeHit:   %d layer: %d\n", hit->number, hit->layer + 1);
    DebugPrintf("Pb: ShiftNode: %d layer: %d\n", shift->number, shift->layer + 1);
    const AlignPoint cn = copyOf(*cur);
    const AlignPoint hn = copyOf(*hit);
    const AlignPoint sn = copyOf(*shift);
    TraceAlignPoints("Initial coordinates", cn, hn, sn, inchUnits);

    const AlignLengths lengths = SolveAlign(cn, hn, sn, cur->layer == shift->layer, inchUnits);
    if (lengths.refusal) {
        platform.showMessage(lengths.refusal);
        return;
    }

    // A length below kShortestPiece gets no piece: with line2 = 250 and line1 = 0.004, one piece
    // goes in at CurNode and room for one node is asked.
    const bool insertLine2 = lengths.line2 >= kShortestPiece;
    const bool insertLine1 = lengths.line1 >= kShortestPiece;
    if (!RoomForNodes(state, size_t{insertLine2} + size_t{insertLine1})) {
        return;
    }
    // NewTrkInsert opens its own edit inside this one, so both pieces belong to the single Align
    // step.
    LayoutEdit edit(state, "Align");
    bool inserted = false;
    if (insertLine2) {
        layout.FlexLength = lengths.line2;
        NewTrkInsert(state, flexType, lengths.line2);
        inserted = true;
    }
    if (insertLine1) {
        layout.FlexLength = lengths.line1;
        // NewTrkInsert works at CurNode, so CurNode is pointed at the shift node for the second
        // piece.
        layout.CurNode = shift;
        NewTrkInsert(state, flexType, lengths.line1);
        inserted = true;
    }
    // NewTrkInsert leaves CurNode where it finds it, which may be the shift node by now, so the
    // user's node is put back.
    layout.CurNode = cur;
    // Align lays track like any other edit: the layout needs saving and the library its rows.
    if (inserted) {
        layout.Modified = true;
        state.libraryLock.TrackLibraryChangeable = false;
    }
    ShowNodeStatus(state, cur);
}
