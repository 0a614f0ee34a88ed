// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/layout.h"
#include "model/track_node.h"
#include "model/walk_stack.h"
#include "platform/reports.h"

#include <cstdint>
#include <type_traits>

struct ModelContext;

// How far a piece carries the station on: the row's own length, or the node's for a piece that
// carries it there; the kinds that count as level pieces of no length have none in their row.
inline double StationLength(const TrackNode& node) {
    return HasNodeLength(*node.type) ? node.flexLength : node.type->stationLength;
}

// The grade of the node's piece along its main line, in percent: 0 for an open end and for
// pieces of no station length.
inline double GradePercent(const TrackNode& node) {
    if (node.ends() == 0 || !node.next[0]) {
        return 0.0;
    }
    const TrackNode& follower = *node.next[0];
    const double run = follower.station - node.station;
    return run > 0.001 ? 100.0 * (follower.z - node.z) / run : 0.0;
}

// Stations along the main line from `start` up to the next node with a fixed height or the
// end of the line, which is returned.
TrackNode* AdvanceStations(TrackNode* start);

namespace detail {

// The one order of every walk over a tree: the node, then each branch tree in turn, then on
// along next[0]. The turnouts whose branches are being walked wait on a stack of the walk's
// own, as branches may nest as deep as the layout is large. `leave` runs once a node's branches
// are done and its next[0] has been read, so it may discard the node.
template <typename Visit, typename Leave>
TrackNode* walkTree(TrackNode* node, Visit& visit, Leave& leave) {
    struct Fork {
        TrackNode* node;
        int branch;
    };
    WalkStack<Fork> forks;
    while (true) {
        while (node) {
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, TrackNode*>, bool>) {
                if (visit(node)) {
                    return node;
                }
            } else {
                visit(node);
            }
            const int ends = node->ends();
            if (ends > 1) {
                forks.push({node, 1});
                node = node->next[1];
                continue;
            }
            TrackNode* main = ends > 0 ? node->next[0] : nullptr;
            leave(node);
            node = main;
        }
        if (forks.empty()) {
            return nullptr;
        }
        Fork& fork = forks.back();
        if (++fork.branch < fork.node->ends()) {
            node = fork.node->next[fork.branch];
            continue;
        }
        TrackNode* done = fork.node;
        forks.pop();
        node = done->next[0];
        leave(done);
    }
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
void interpolateFrom(Platform& platform, TrackNode* first, Passed& passed, Reached& reached) {
    // A stretch left for a branch, to go on with at the branch after it once that is done.
    struct Suspended {
        TrackNode* stop;
        double grade;
        TrackNode* node;
        int branch;
    };
    WalkStack<Suspended> suspended;
    TrackNode* start = first;
    bool resuming = false;
    Suspended resumed{};
    while (true) {
        TrackNode* stop = resumed.stop;
        double grade = resumed.grade;
        TrackNode* node = resumed.node;
        // 0 until the node's followers have their heights, then the next branch to enter.
        int branch = resumed.branch;
        if (!resuming) {
            stop = advanceStations(start, passed);
            const double run = stop->station - start->station;
            grade = stop->fixedZ() && run > 0.001 ? (stop->z - start->z) / run : 0.0;
            node = start;
            branch = 0;
        }
        TrackNode* entered = nullptr;
        for (; node != stop; node = node->next[0], branch = 0) {
            const int ends = node->ends();
            if (branch == 0) {
                const double z = node->z + StationLength(*node) * grade;
                for (int i = 0; i < ends; ++i) {
                    TrackNode* follower = node->next[i];
                    if (follower && !follower->fixedZ()) {
                        follower->z = z;
                    }
                }
                reached(node);
                branch = 1;
            }
            while (branch < ends && !node->next[branch]) {
                ++branch;
            }
            if (branch < ends) {
                entered = node->next[branch];
                suspended.push({stop, grade, node, branch + 1});
                break;
            }
        }
        resuming = false;
        if (entered) {
            start = entered;
            continue;
        }
        if (stop->ends() != 0) {
            if (!stop->next[0]) {
                FatalError(platform, "zero next node");
            }
            start = stop;
            continue;
        }
        if (suspended.empty()) {
            return;
        }
        resumed = suspended.back();
        suspended.pop();
        resuming = true;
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
// the next free number. Should the numbers run out, the layout is numbered afresh first.
TrackNode* NewNode(Layout& layout, uint16_t slotCount);

// Whether `count` more nodes keep the layout within kMaxNodes; if not, says so, and the caller
// changes nothing.
bool RoomForNodes(ModelContext& state, size_t count);

// Gives the node room for `count` links, keeping every prev and next consistent. The node
// itself never moves, only its link array may, so the result is always `node`.
TrackNode* EnsureSlots(TrackNode* node, int count);

// Gives a node that came from NewNode(layout, ..) back to the layout.
void FreeNode(Layout& layout, TrackNode* node);

// Clears CurNode, NodeHit and ShiftNode where they refer to the node.
void ForgetNode(Layout& layout, const TrackNode* node);

// Frees one node or a whole tree and clears CurNode, NodeHit and ShiftNode where they referred
// to a freed node. The caller unlinks what it discards.
void DiscardNode(Layout& layout, TrackNode* node);
void DiscardTree(Layout& layout, TrackNode* node);

// Numbers every node from 1 in traversal order, then the nodes that only the history holds;
// the result is the layout's node count + 1, and NextNodeNumber. `changed` tells whether a
// node of the layout got another number, which only then shows in the view's labels.
int32_t RenumberNodes(ModelContext& state, bool* changed = nullptr);

TrackNode* FindNodeByNumber(const Layout& layout, int32_t number);

// The node whose piece leads to CurNode, none for a layer root. Linear in the size of the
// layer, which only the Down key and the commands that need a predecessor pay.
TrackNode* FindPredecessor(ModelContext& state);

// Heights of every node behind `start` that has no fixed height, by straight-line
// interpolation over the station between fixed heights; branches included.
void InterpolateZ(ModelContext& state, TrackNode* start);
