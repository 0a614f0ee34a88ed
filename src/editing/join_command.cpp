// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/join_command.h"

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

std::string lengthText(double mm, int decimals, bool inch) {
    return std::string(FormatLength(mm, decimals, inch)) + (inch ? " in" : " mm");
}

// Where the join is to arrive: on a node that carries track heading on through it, on an open
// end facing it.
JoinPose targetOf(const TrackNode& hit) {
    return {hit.x, hit.y,
            hit.isOpenEnd() ? NormalizeAngle(hit.angle + std::numbers::pi) : hit.angle};
}

} // namespace

double SmallestCurveRadius(const TrackLibrary& library) {
    double smallest = 0.0;
    for (int row = 1; row < library.TrackTypeCount; ++row) {
        const TrackType& type = library.TrackTypes[static_cast<size_t>(row)];
        const double r = std::fabs(type.radius);
        if (type.kind == KindCurve && r > 0.0 && (smallest == 0.0 || r < smallest)) {
            smallest = r;
        }
    }
    return smallest;
}

double JoinMinRadius(const EditingContext& state) {
    const double setting = state.join.minRadius;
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
    const double minRadius = std::max(JoinMinRadius(state), kSmallestFlexRadius);
    const JoinSolution join =
        SolveJoin({cur->x, cur->y, cur->angle}, targetOf(*hit), {minRadius, state.join.easements});
    if (!join.found) {
        platform.showMessage(
            join.radius > 0.0
                ? FormatText("No join from node %d to node %d has the minimum radius %s: it "
                             "would need a radius of %s",
                             cur->number, hit->number, lengthText(minRadius, 1, inch).c_str(),
                             lengthText(join.radius, 1, inch).c_str())
                : FormatText("No join from node %d reaches node %d: it lies behind the current "
                             "node or faces away from it",
                             cur->number, hit->number));
        return;
    }
    if (!RoomForNodes(state, join.count)) {
        return;
    }
    const uint64_t before = ClosingIndex::revisionOf(layout);
    std::array<const TrackNode*, std::tuple_size_v<decltype(join.pieces)>> laid{};
    {
        LayoutEdit edit(state, "Join");
        for (size_t i = 0; i < join.count; ++i) {
            laid[i] = layout.CurNode;
            NewTrkEnd(state, flexType, join.pieces[i]);
        }
        layout.Modified = true;
        state.libraryLock.TrackLibraryChangeable = false;
    }
    ShowNodeStatus(state, layout.CurNode, ClosingText(state, before, laid.data(), join.count));
}

std::string ClosingText(EditingContext& state, uint64_t before, const TrackNode* const* laid,
                        size_t count) {
    const Layout& layout = state.layout;
    ClosingIndex& index = state.closings;
    if (count > 0) {
        index.grew(layout, before, laid, count);
    }
    const TrackNode* end = layout.CurNode;
    if (!end || !end->isOpenEnd()) {
        return {};
    }
    const TrackNode* owner = count > 0 ? laid[count - 1] : nullptr;
    const Closing closing = index.find(layout, *end, owner, state.join.tolerance);
    if (!closing.node) {
        return {};
    }
    return FormatText(", closes on node %d by %s and %s\xC2\xB0", closing.node->number,
                      lengthText(closing.by.distance, 2, state.units.InchUnits).c_str(),
                      FormatNumber(closing.by.angle, 2));
}

void ShowClosingAfterAlign(EditingContext& state) {
    TrackNode* cur = state.layout.CurNode;
    if (!cur) {
        return;
    }
    // Align moves the line of the current node on to its open end.
    TrackNode* end = cur;
    while (end->ends() > 0 && end->next[0]) {
        end = end->next[0];
    }
    if (end == cur) {
        return;
    }
    state.layout.CurNode = end;
    const std::string closing = ClosingText(state, 0, nullptr, 0);
    state.layout.CurNode = cur;
    ShowNodeStatus(state, cur, closing);
}
