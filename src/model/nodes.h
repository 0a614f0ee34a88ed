#pragma once

#include "model/layout.h"
#include "model/track_node.h"
#include "platform/reports.h"

#include <cstdint>
#include <type_traits>

struct ModelContext;

// How far a piece carries the station on: turnouts, crossings and turntables count as level
// pieces of no length.
inline double StationLength(const TrackNode& node) {
    switch (node.type->kind) {
    case KindStraight:
    case KindCurve:
        return node.type->stationLength;
    case KindFlex:
        return node.flexLength;
    default:
        return 0.0;
    }
}

// Stations along the main line from `start` up to the next node with a fixed height or the
// end of the line, which is returned.
TrackNode* AdvanceStations(TrackNode* start);

namespace detail {

// The one order of every walk over a tree: the node, then each branch tree in turn, then on
// along next[0]. Only branches recurse, so the depth is the nesting of turnouts, not the length
// of a line. `leave` runs once a node's branches are done and its next[0] has been read, so
// it may discard the node.
template <typename Visit, typename Leave>
TrackNode* walkTree(TrackNode* node, Visit& visit, Leave& leave) {
    while (node) {
        if constexpr (std::is_same_v<std::invoke_result_t<Visit&, TrackNode*>, bool>) {
            if (visit(node)) {
                return node;
            }
        } else {
            visit(node);
        }
        const int ends = node->ends();
        for (int i = 1; i < ends; ++i) {
            if (TrackNode* stop = walkTree(node->next[i], visit, leave)) {
                return stop;
            }
        }
        TrackNode* main = ends > 0 ? node->next[0] : nullptr;
        leave(node);
        node = main;
    }
    return nullptr;
}

// AdvanceStations, with `passed` run for each node whose follower has just got its station.
template <typename Passed> TrackNode* advanceStations(TrackNode* start, Passed& passed) {
    TrackNode* node = start;
    while (node->ends() > 0 && node->next[0]) {
        TrackNode* follower = node->next[0];
        follower->station = node->station + StationLength(*node);
        passed(node);
        if (follower->fixedZ()) {
            return follower;
        }
        node = follower;
    }
    return node;
}

// The height walk of InterpolateZ, which the placement walk rides along, so that the whole
// update passes over the nodes once. It goes over each stretch between fixed heights twice:
// first following the links to carry the stations on, when `passed` runs for each node, then
// again with the stretch's grade, when `reached` runs for each node once the heights of its
// followers are known and before its branches are walked. Work that needs no heights is best
// done by `passed`, while the node is at hand for the first time.
template <typename Passed, typename Reached>
void interpolateFrom(Platform& platform, TrackNode* start, Passed& passed, Reached& reached) {
    while (true) {
        TrackNode* stop = advanceStations(start, passed);
        const double run = stop->station - start->station;
        const double grade = stop->fixedZ() && run > 0.001 ? (stop->z - start->z) / run : 0.0;
        for (TrackNode* node = start; node != stop; node = node->next[0]) {
            const double z = node->z + StationLength(*node) * grade;
            const int ends = node->ends();
            for (int i = 0; i < ends; ++i) {
                TrackNode* follower = node->next[i];
                if (follower && !follower->fixedZ()) {
                    follower->z = z;
                }
            }
            reached(node);
            for (int i = 1; i < ends; ++i) {
                if (node->next[i]) {
                    interpolateFrom(platform, node->next[i], passed, reached);
                }
            }
        }
        if (stop->ends() == 0) {
            return;
        }
        if (!stop->next[0]) {
            FatalError(platform, "zero next node");
        }
        start = stop;
    }
}

} // namespace detail

// Visits the tree from `node` in traversal order; empty links are passed over, so a walk
// never fails on its own. A visitor that returns bool stops the walk by returning true, and
// the walk then returns that node; otherwise it returns nullptr.
template <typename Visit> TrackNode* WalkTree(TrackNode* node, Visit&& visit) {
    auto stay = [](TrackNode*) {};
    return detail::walkTree(node, visit, stay);
}

// The same over the layers 0..7.
template <typename Visit> TrackNode* WalkLayout(const Layout& layout, Visit&& visit) {
    for (TrackNode* root : layout.LayerRoot) {
        if (TrackNode* stop = WalkTree(root, visit)) {
            return stop;
        }
    }
    return nullptr;
}

// A node from the layout's pool with room for max(slotCount, 4) links, every field zero, and
// the next free number.
TrackNode* NewNode(Layout& layout, uint16_t slotCount);

// Gives the node room for `count` links, keeping every prev and next consistent. The node
// itself never moves, only its link array may, so the result is always `node`.
TrackNode* EnsureSlots(TrackNode* node, int count);

// Gives a node that came from NewNode(layout, ..) back to the layout.
void FreeNode(Layout& layout, TrackNode* node);

// Frees one node or a whole tree and clears CurNode, NodeHit and ShiftNode where they referred
// to a freed node. The caller unlinks what it discards.
void DiscardNode(Layout& layout, TrackNode* node);
void DiscardTree(Layout& layout, TrackNode* node);

// Numbers every node from 1 in traversal order and repaints; the result is the node count + 1.
int16_t RenumberNodes(ModelContext& state);

TrackNode* FindNodeByNumber(const Layout& layout, int16_t number);

// The node whose piece leads to CurNode, none for a layer root. Linear in the size of the
// layer, which only the Down key and the commands that need a predecessor pay.
TrackNode* FindPredecessor(ModelContext& state);

// Heights of every node behind `start` that has no fixed height, by straight-line
// interpolation over the station between fixed heights; branches included.
void InterpolateZ(ModelContext& state, TrackNode* start);
