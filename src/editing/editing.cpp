// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/editing.h"

#include "editing/closing_text.h"
#include "editing/editing_context.h"
#include "geometry/placement.h"
#include "kinds/kind_behaviour.h"
#include "model/layout_history.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "view/node_info.h"

#include <algorithm>
#include <utility>

namespace {

// Changes the node graph at CurNode. A node's next[] slots hold its followers, and prev points
// back at the very slot that holds the node, so both sides of a link must change together.
// LayPiece checks with ReadyToLay and then appends, inserts or changes a piece; the other edits
// delete, cut, swap or hide. They work inside a LayoutEdit, which is told of the node at hand
// before it is written, and those that alter the track's course name in placedFrom where placement
// has to start again.
void linkFollower(TrackNode* node, int slot, TrackNode* follower) {
    node->next[slot] = follower;
    follower->prev = &node->next[slot];
}

// Types without a length of their own leave the three fields as they are, so a node changed by
// NewTrkChange can still carry the values of an earlier flexible piece.
void setFlexLength(TrackNode* node, const TrackType* type, const FlexPiece& flex) {
    if (HasNodeLength(*type)) {
        node->flexLength = flex.length;
        node->flexRadius = flex.radius;
        node->flexStartRadius = flex.startRadius;
    }
}

// How many new nodes laying the piece at the node makes.
size_t nodesMade(const TrackNode& node, const TrackType& type, bool insert) {
    if (node.isOpenEnd()) {
        return static_cast<size_t>(type.ends);
    }
    if (insert) {
        // An insert makes the piece's own node and its far ends from slot 1 on, as slot 0 takes
        // the existing node: a piece with 3 ends makes 1 + 2 = 3 nodes.
        return static_cast<size_t>(std::max<int>(type.ends, 1));
    }
    // A change makes nodes just for the added ends: from 1 end to 3 makes 2. Fewer ends count as 0
    // here, and NewTrkChange refuses them later.
    return static_cast<size_t>(std::max(int{type.ends} - node.ends(), 0));
}

} // namespace

bool ReadyToLay(EditingContext& state, const TrackType& type) {
    const Layout& layout = state.layout;
    if (!layout.CurNode) {
        state.platform->beep();
        return false;
    }
    // Nothing can follow a piece that ends the track.
    if (KindOf(type).endsTrack && !layout.CurNode->isOpenEnd()) {
        state.platform->beep();
        return false;
    }
    return RoomForNodes(state, nodesMade(*layout.CurNode, type, state.editMode.InsertMode));
}

void LayPiece(EditingContext& state, TrackType* type, const FlexPiece& flex) {
    Layout& layout = state.layout;
    if (!ReadyToLay(state, *type)) {
        return;
    }
    // The open-end test, the revision and the node must be read before the edit, since NewTrkEnd
    // gives this node a piece and moves CurNode on.
    const bool atEnd = layout.CurNode->isOpenEnd();
    const uint64_t before = ClosingIndex::revisionOf(layout);
    const TrackNode* laid = layout.CurNode;
    LayoutEdit edit(state, atEnd                       ? "Lay Track"
                           : state.editMode.InsertMode ? "Insert Track"
                                                       : "Change Track");
    state.libraryLock.TrackLibraryChangeable = false;
    layout.Modified = true;
    if (atEnd) {
        NewTrkEnd(state, type, flex);
    } else if (state.editMode.InsertMode) {
        NewTrkInsert(state, type, flex);
    } else {
        NewTrkChange(state, type, flex);
    }
    // A count of 0 after an insert or change keeps ClosingOf from telling the index that the track
    // merely grew at an open end.
    ShowNodeStatus(state, layout.CurNode, ClosingOf(state, before, &laid, atEnd ? 1 : 0));
}

void NewTrkEnd(GeometryContext& state, TrackType* type, const FlexPiece& flex) {
    DebugPrintf("NewTrkEnd\n");
    Layout& layout = state.layout;
    LayoutEdit edit(state, "Lay Track");
    const int ends = type->ends;
    // The node that comes back is used from here on, also as CurNode, since it need not be the one
    // passed in.
    TrackNode* node = edit.ensureSlots(layout.CurNode, ends);
    layout.CurNode = node;
    node->type = type;
    setFlexLength(node, type, flex);
    for (int i = 0; i < ends; ++i) {
        TrackNode* end = edit.newNode(static_cast<uint16_t>(ends));
        linkFollower(node, i, end);
        // Track laid on from a hidden piece stays hidden.
        end->flags |= node->flags & kHidden;
        InitEndNode(state, end);
    }
    edit.placedFrom(node);
    // A piece that ends the track stays the current node.
    layout.CurNode = KindOf(*type).endsTrack ? node : node->next[0];
}

void NewTrkInsert(GeometryContext& state, TrackType* type, const FlexPiece& flex) {
    DebugPrintf("NewTrkInsert\n");
    Layout& layout = state.layout;
    LayoutEdit edit(state, "Insert Track");
    TrackNode* cur = layout.CurNode;
    edit.touch(cur);
    const int ends = type->ends;
    TrackNode* node = edit.newNode(static_cast<uint16_t>(ends));
    node->x = cur->x;
    node->y = cur->y;
    node->angle = cur->angle;
    node->z = cur->z;
    node->layer = cur->layer;
    node->type = type;
    setFlexLength(node, type, flex);

    // The new node must take over the slot that holds cur before cur is linked behind it, because
    // linkFollower points cur->prev at the new node's slot 0 and the old place would be lost.
    edit.replaceInSlot(cur, node);
    linkFollower(node, 0, cur);
    for (int i = 1; i < ends; ++i) {
        TrackNode* end = edit.newNode(0);
        linkFollower(node, i, end);
        InitEndNode(state, end);
    }
    node->flags |= cur->flags & kHidden;
    // A fixed height belongs to the spot and not to the node: the new node now stands where cur
    // stood, so the mark moves over to it.
    if (cur->fixedZ()) {
        cur->flags &= static_cast<uint16_t>(~kFixedZ);
        node->flags |= kFixedZ;
    }
    edit.placedFrom(node);
}

void NewTrkChange(GeometryContext& state, TrackType* type, const FlexPiece& flex) {
    DebugPrintf("NewTrkChange\n");
    Layout& layout = state.layout;
    LayoutEdit edit(state, "Change Track");
    TrackNode* node = layout.CurNode;
    const int newEnds = type->ends;
    const int oldEnds = node->ends();
    // Refused before anything is touched: going from 3 ends to 2 would leave the follower in the
    // last slot without a place.
    if (newEnds < oldEnds) {
        ReportError(*state.platform, "Can't change to fewer nodes");
        return;
    }
    edit.touch(node);
    if (newEnds > oldEnds) {
        node = edit.ensureSlots(node, newEnds);
        layout.CurNode = node;
    }
    node->type = type;
    setFlexLength(node, type, flex);
    // Followers in the old slots stay attached. Changing from 1 end to 3 adds open ends in slots 1
    // and 2.
    for (int i = oldEnds; i < newEnds; ++i) {
        TrackNode* end = edit.newNode(static_cast<uint16_t>(newEnds));
        linkFollower(node, i, end);
        InitEndNode(state, end);
    }
    edit.placedFrom(node);
    layout.CurNode = node->next[0];
}

void DeletePiece(GeometryContext& state) {
    Layout& layout = state.layout;
    TrackNode* cur = layout.CurNode;
    if (!cur || cur->isOpenEnd()) {
        return;
    }
    const int ends = cur->ends();
    for (int i = 1; i < ends; ++i) {
        // Slot 0 is the line that is pulled back over the gap, so the other slots must hold
        // nothing but open ends, which are discarded below.
        if (!cur->next[i]->isOpenEnd()) {
            ReportError(*state.platform, "You must delete the branches first");
            return;
        }
    }
    LayoutEdit edit(state, "Delete");
    edit.touch(cur);
    layout.Modified = true;
    // The hit node could be one of those discarded below, so the pointer is dropped.
    layout.NodeHit = nullptr;
    if (ends == 0) {
        // A text piece has no line behind it to pull back: the node simply becomes an open end.
        cur->type = state.library.endType();
        cur->shape = 0;
        edit.placedFrom(layout.LayerRoot[cur->layer]);
        return;
    }
    for (int i = 1; i < ends; ++i) {
        edit.discardTree(cur->next[i]);
        cur->next[i] = nullptr;
    }
    TrackNode* follower = cur->next[0];
    edit.touch(follower);
    // The follower moves into the deleted node's position and heading, which pulls the line behind
    // it back by the length of the piece.
    follower->x = cur->x;
    follower->y = cur->y;
    follower->angle = cur->angle;
    // A height the user fixed on the follower stays unless the deleted node's own fixed one
    // takes its place.
    if (cur->fixedZ() || !follower->fixedZ()) {
        follower->z = cur->z;
    }
    follower->flags |= cur->flags & kFixedZ;
    // The follower takes cur's slot while cur still exists; after that cur can be discarded and
    // CurNode moved off it.
    edit.replaceInSlot(cur, follower);
    edit.discardNode(cur);
    layout.CurNode = follower;
    edit.placedFrom(layout.LayerRoot[follower->layer]);
}

void CutBehind(GeometryContext& state) {
    Layout& layout = state.layout;
    TrackNode* cur = layout.CurNode;
    if (!cur || cur->isOpenEnd()) {
        return;
    }
    LayoutEdit edit(state, "Cut");
    edit.touch(cur);
    layout.Modified = true;
    for (int i = 0; i < cur->ends(); ++i) {
        edit.discardTree(cur->next[i]);
    }
    // The slots are emptied, not removed, so next keeps its size while no pointer to a discarded
    // follower remains.
    std::fill(cur->next.begin(), cur->next.end(), nullptr);
    cur->type = state.library.endType();
    edit.placedFrom(layout.LayerRoot[layout.ActiveLayer]);
}

void SwapEnds(GeometryContext& state, int first) {
    Layout& layout = state.layout;
    TrackNode* cur = layout.CurNode;
    // Both slots must exist: swapping from first = 1 needs a piece with at least 3 ends.
    if (!cur || cur->ends() < first + 2) {
        state.platform->beep();
        return;
    }
    LayoutEdit edit(state, "Swap");
    edit.touch(cur);
    layout.Modified = true;
    std::swap(cur->next[first], cur->next[first + 1]);
    // prev holds the address of a slot, so after the exchange both followers still point at their
    // former slots and have to be aimed again.
    cur->next[first]->prev = &cur->next[first];
    cur->next[first + 1]->prev = &cur->next[first + 1];
    edit.placedFrom(cur);
}

void ToggleHidden(GeometryContext& state) {
    Layout& layout = state.layout;
    if (!layout.CurNode) {
        return;
    }
    LayoutEdit edit(state, "Hidden");
    edit.touch(layout.CurNode);
    layout.CurNode->flags ^= kHidden;
    // Comes after the flip because it moves CurNode; calling this repeatedly flips one piece after
    // another along the line.
    StepCurNode(state, kStepUp);
    layout.Modified = true;
}
