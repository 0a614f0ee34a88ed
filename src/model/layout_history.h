// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/track_node.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct Layout;
struct ModelContext;

constexpr int kHistoryLayers = 8;

// The layout's own fields that a step may change, as one copy.
struct LayoutFields {
    std::array<TrackNode*, kHistoryLayers> LayerRoot{};
    TrackNode* CurNode = nullptr;
    TrackNode* NodeHit = nullptr;
    TrackNode* ShiftNode = nullptr;
    int32_t NextNodeNumber = 1;
};

// Where the placement walk put a node in the world. Positions and stations
// are kept as they were, not worked out again: a walk leaves alone what it does not pass (the
// station of a branch's first node, a tree whose nodes belong to another layer).
struct PlaceImage {
    TrackNode* node = nullptr;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    double z = 0.0;
    double station = 0.0;
    uint8_t shape = 0;
};

// What a node carries apart from its number, which only renumbering changes, and its prev,
// which the links of its predecessor give back.
struct NodeImage {
    PlaceImage place;
    TrackType* type = nullptr;
    double flexLength = 0.0;
    double flexRadius = 0.0;
    double flexStartRadius = 0.0;
    uint16_t flags = 0;
    uint8_t layer = 0;
    NodeLinks next;
};

// What a step changed beside the node graph, such as the frame: the floor that owns that part
// of the state keeps it before and after, and puts either back.
class StepExtra {
public:
    virtual ~StepExtra() = default;
    virtual void undo() = 0;
    virtual void redo() = 0;
};

// One user action: the nodes it changed before and after, the nodes it made and those it
// discarded, which the step keeps alive so that undo can link them in again, and where the
// placement walk started.
struct LayoutStep {
    const char* name = "";
    LayoutFields before;
    LayoutFields after;
    std::vector<NodeImage> beforeImages;
    std::vector<NodeImage> afterImages;
    // The nodes behind where placement walked, as far as the walk changed them.
    std::vector<PlaceImage> beforePlaces;
    std::vector<PlaceImage> afterPlaces;
    std::vector<TrackNode*> made;
    std::vector<TrackNode*> discarded;
    // Slots whose node was replaced by another, in order: the slot is found through the prev
    // of whichever of the two holds it, which stays right however link arrays move.
    std::vector<std::pair<TrackNode*, TrackNode*>> replaced;
    std::vector<TrackNode*> placedFrom;
    std::unique_ptr<StepExtra> extra;
    // Layout::placements when the step was made: the positions it keeps are good for as long
    // as no walk has placed the whole layout anew since (the projection switch moves them).
    uint32_t placements = 0;
};

// What an undo or redo changed, for the layer above to show again. Every node is back where it
// was; when the whole layout has been placed anew since the step (a scroll, a new scale), it
// must be placed anew again.
struct StepChange {
    const char* name = nullptr;
    bool placeLayout = false;
};

// What one edit changed, as the door saw it, for the view to place and show again: the nodes it
// made, discarded and changed, where placement is to be redone, and whether links between
// nodes, the layer roots or anything beside the node graph changed.
struct LayoutChange {
    std::vector<TrackNode*> added;
    // With the history off, a removed node is back in the pool already: only its place in
    // the list tells.
    std::vector<TrackNode*> removed;
    // Nodes of the layout before the edit whose own fields or links it changed.
    std::vector<TrackNode*> changed;
    // Whether each of those was an open end when the edit first touched it.
    bool changedOpenEndsOnly = true;
    // Everything behind these nodes may have moved; or the whole layout is to be placed.
    std::vector<TrackNode*> placedFrom;
    bool placeLayout = false;
    bool relinked = false;
    bool extra = false;

    // Forgets everything and keeps the room.
    void clear() {
        added.clear();
        removed.clear();
        changed.clear();
        changedOpenEndsOnly = true;
        placedFrom.clear();
        placeLayout = false;
        relinked = false;
        extra = false;
    }
    bool empty() const {
        return added.empty() && removed.empty() && changed.empty() && placedFrom.empty() &&
               !placeLayout && !relinked && !extra;
    }
    // True when the edit only gave open ends pieces and new open ends, so that drawing the new
    // pieces over the picture shows it.
    bool grewAtOpenEnds() const {
        return !added.empty() && !changed.empty() && changedOpenEndsOnly && removed.empty() &&
               !placeLayout && !relinked && !extra;
    }
};

// Who places and shows what edits change; the layer that owns the view listens.
class LayoutListener {
public:
    virtual ~LayoutListener() = default;
    // When an edit that asked for placement ends: from each of the nodes, or the whole layout.
    virtual void place(const std::vector<TrackNode*>& from, bool wholeLayout) = 0;
    // When the outermost edit ends, with everything that the edits inside it changed.
    virtual void changed(const LayoutChange& change) = 0;
};

// Every step since the layout was made or opened; undo and redo walk along it. The nodes a
// step holds come from the layout's pool and go back there when the step is dropped.
class LayoutHistory {
public:
    explicit LayoutHistory(Layout& layout) : layout_(layout) {}
    ~LayoutHistory() { clear(); }
    LayoutHistory(const LayoutHistory&) = delete;
    LayoutHistory& operator=(const LayoutHistory&) = delete;

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    const char* undoName() const { return canUndo() ? steps_[position_ - 1]->name : nullptr; }
    const char* redoName() const { return canRedo() ? steps_[position_]->name : nullptr; }
    // The step that undo (redo) would play, or none.
    const LayoutStep* undoStep() const { return canUndo() ? steps_[position_ - 1].get() : nullptr; }
    const LayoutStep* redoStep() const { return canRedo() ? steps_[position_].get() : nullptr; }
    // True where the layout is as it was last saved or opened.
    bool atSavedPoint() const { return saved_ == position_; }
    size_t size() const { return steps_.size(); }

    StepChange undo();
    StepChange redo();
    void markSaved() { saved_ = position_; }
    // Drops every step, as a new or opened layout starts afresh.
    void clear();
    // Gives the nodes that only the history holds the numbers after `next`, and makes sure no
    // step brings back a NextNodeNumber below them; returns the number after the last.
    int32_t renumberHeldNodes(int32_t next);

    // Off: edits keep no steps (the benchmark's baseline).
    bool recording = true;
    LayoutListener* listener = nullptr;

private:
    friend class LayoutEdit;

    void push(std::unique_ptr<LayoutStep> step);
    void dropStepsFrom(size_t position);

    Layout& layout_;
    std::vector<std::unique_ptr<LayoutStep>> steps_;
    size_t position_ = 0;
    // No saved point once the step that reached it is dropped.
    static constexpr size_t kNoSavedPoint = static_cast<size_t>(-1);
    size_t saved_ = 0;
    std::unique_ptr<LayoutStep> open_;
    int depth_ = 0;
    // The change of the edits open now, however many, and what they asked to place.
    LayoutChange change_;
    std::array<TrackNode*, kHistoryLayers> rootsBefore_{};
    int editDepth_ = 0;
    std::vector<TrackNode*> toPlace_;
    bool placeLayout_ = false;
};

// The one door for changes of the node graph, the layer roots and the layout's fields: an
// edit names the nodes it is about to change, makes and discards nodes through it, and when
// the outermost edit ends, what changed becomes one step of the history. Edits opened inside
// another one belong to it; an edit that changed nothing leaves no step.
class LayoutEdit {
public:
    LayoutEdit(ModelContext& state, const char* name);
    ~LayoutEdit();
    LayoutEdit(const LayoutEdit&) = delete;
    LayoutEdit& operator=(const LayoutEdit&) = delete;

    // Before any field or link of the node changes.
    void touch(TrackNode* node);
    TrackNode* newNode(uint16_t slotCount);
    // EnsureSlots, with the node touched first.
    TrackNode* ensureSlots(TrackNode* node, int count);
    // DiscardNode and DiscardTree: the nodes leave the layout but stay with the step.
    void discardNode(TrackNode* node);
    void discardTree(TrackNode* node);
    // Puts `replacement` into the slot that holds `old`.
    void replaceInSlot(TrackNode* old, TrackNode* replacement);
    // Nodes that were made elsewhere (a pasted tree) and are now linked in.
    void madeTree(TrackNode* node);
    // Before anything behind the node changes: everything behind it may move, and it is
    // placed anew when this edit ends.
    void placedFrom(TrackNode* node);
    // The whole layout is placed anew when this edit ends.
    void placeWholeLayout();
    // The part of the step outside the node graph, once it has changed; one to a step.
    void keepExtra(std::unique_ptr<StepExtra> extra);

private:
    void keepImage(TrackNode* node);
    void placeAsked();
    void closeStep();

    ModelContext& state_;
    LayoutHistory& history_;
    LayoutStep* step_;
};
