// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/layout_history.h"

#include "model/layout.h"
#include "model/model_context.h"
#include "model/nodes.h"

#include <algorithm>

namespace {

// Copies only what undo gives back: the active layer, the shown layers, Modified and the Flex
// values stay out of the history. kHistoryLayers must stay equal to kLayerCount, as the copy runs
// over all of the layout's roots.
LayoutFields fieldsOf(const Layout& layout) {
    LayoutFields fields;
    std::copy(layout.LayerRoot.begin(), layout.LayerRoot.end(), fields.LayerRoot.begin());
    fields.CurNode = layout.CurNode;
    fields.NodeHit = layout.NodeHit;
    fields.ShiftNode = layout.ShiftNode;
    fields.NextNodeNumber = layout.NextNodeNumber;
    return fields;
}

bool sameFields(const LayoutFields& a, const LayoutFields& b) {
    return a.LayerRoot == b.LayerRoot && a.CurNode == b.CurNode && a.NodeHit == b.NodeHit &&
           a.ShiftNode == b.ShiftNode && a.NextNodeNumber == b.NextNodeNumber;
}

void restoreFields(Layout& layout, const LayoutFields& fields) {
    std::copy(fields.LayerRoot.begin(), fields.LayerRoot.end(), layout.LayerRoot.begin());
    layout.CurNode = fields.CurNode;
    layout.NodeHit = fields.NodeHit;
    layout.ShiftNode = fields.ShiftNode;
    layout.NextNodeNumber = fields.NextNodeNumber;
}

PlaceImage placeOf(TrackNode* node) {
    PlaceImage place{node, node->x, node->y, node->angle, node->z, node->station, node->shape};
    return place;
}

// Compares the doubles exactly, without tolerance: a place that differs at all counts as moved, so
// undo gives back the very value it had.
bool samePlace(const PlaceImage& a, const PlaceImage& b) {
    return a.x == b.x && a.y == b.y && a.angle == b.angle && a.z == b.z && a.station == b.station &&
           a.shape == b.shape;
}

void restorePlace(const PlaceImage& place) {
    TrackNode* node = place.node;
    node->x = place.x;
    node->y = place.y;
    node->angle = place.angle;
    node->z = place.z;
    node->station = place.station;
    node->shape = place.shape;
}

NodeImage imageOf(TrackNode* node) {
    NodeImage image;
    image.place = placeOf(node);
    image.type = node->type;
    image.flexLength = node->flexLength;
    image.flexRadius = node->flexRadius;
    image.flexStartRadius = node->flexStartRadius;
    image.flags = node->flags;
    image.layer = node->layer;
    image.next = node->next;
    return image;
}

// Leaves prev alone. The followers written here may still have a prev that points at another slot,
// so undo and redo call linkFollowers once the images are back.
void restoreImage(const NodeImage& image) {
    restorePlace(image.place);
    TrackNode* node = image.place.node;
    node->type = image.type;
    node->flexLength = image.flexLength;
    node->flexRadius = image.flexRadius;
    node->flexStartRadius = image.flexStartRadius;
    node->flags = image.flags;
    node->layer = image.layer;
    node->next = image.next;
}

// The holder keeps its own prev, so both nodes know the slot afterwards and the exchange can be
// reversed by swapping the arguments.
void takeSlot(TrackNode* holder, TrackNode* taker) {
    TrackNode** slot = holder->prev;
    *slot = taker;
    taker->prev = slot;
}

void linkFollowers(TrackNode* node) {
    for (TrackNode*& follower : node->next) {
        if (follower) {
            follower->prev = &follower;
        }
    }
}

void linkRoots(Layout& layout) {
    for (TrackNode*& root : layout.LayerRoot) {
        if (root) {
            root->prev = &root;
        }
    }
}

bool holds(const std::vector<TrackNode*>& nodes, const TrackNode* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

// Of the places a walk passed, the first one kept of each node is as it was before the step,
// and a node whose image the step keeps has it there already; most of what a walk passes stays
// where it was. Only the rest is kept, with where it went.
void keepMovedPlaces(LayoutStep& step) {
    std::vector<PlaceImage>& places = step.beforePlaces;
    if (places.empty()) {
        return;
    }
    // Must be stable: of several entries for one node, the earliest has to stay in front, as only
    // that one shows the place before the step.
    std::stable_sort(places.begin(), places.end(),
                     [](const PlaceImage& a, const PlaceImage& b) { return a.node < b.node; });
    size_t kept = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        const PlaceImage& before = places[i];
        const bool repeated = i > 0 && places[i - 1].node == before.node;
        const bool imaged =
            std::any_of(step.beforeImages.begin(), step.beforeImages.end(),
                        [&](const NodeImage& image) { return image.place.node == before.node; });
        const PlaceImage after = placeOf(before.node);
        if (!repeated && !imaged && !samePlace(after, before)) {
            // Packing in place is sound because kept never passes i, so places[i - 1] still names
            // its own node on the next turn. Say A was recorded at x 0 and again at 5, and B at 2;
            // if A is now at 5 and B at 2, only A at 0 stays, paired with A at 5.
            places[kept++] = before;
            step.afterPlaces.push_back(after);
        }
    }
    places.resize(kept);
}

} // namespace

StepChange LayoutHistory::undo() {
    if (!canUndo()) {
        return {};
    }
    // With three steps done, position_ is 3: undo lowers it to 2 and plays steps_[2]; redo plays
    // that same index and raises it to 3.
    const LayoutStep& step = *steps_[--position_];
    ++layout_.revision;
    // Runs backwards because one slot may change hands twice: after A to B and B to C, C gives way
    // to B, then B to A. It comes before the images, which overwrite the link arrays that hold
    // such slots.
    for (auto it = step.replaced.rbegin(); it != step.replaced.rend(); ++it) {
        takeSlot(it->second, it->first);
    }
    for (const NodeImage& image : step.beforeImages) {
        restoreImage(image);
    }
    for (const PlaceImage& place : step.beforePlaces) {
        restorePlace(place);
    }
    restoreFields(layout_, step.before);
    for (const NodeImage& image : step.beforeImages) {
        linkFollowers(image.place.node);
    }
    // Discarded nodes are back in the layout and need not have an image, so their followers are
    // linked here.
    for (TrackNode* node : step.discarded) {
        linkFollowers(node);
    }
    linkRoots(layout_);
    if (step.extra) {
        step.extra->undo();
    }
    return {step.name, layout_.placements != step.placements};
}

StepChange LayoutHistory::redo() {
    if (!canRedo()) {
        return {};
    }
    const LayoutStep& step = *steps_[position_++];
    ++layout_.revision;
    for (const auto& [old, replacement] : step.replaced) {
        takeSlot(old, replacement);
    }
    for (const NodeImage& image : step.afterImages) {
        restoreImage(image);
    }
    for (const PlaceImage& place : step.afterPlaces) {
        restorePlace(place);
    }
    restoreFields(layout_, step.after);
    // A node the step discarded is out of the layout again, and its links lead nowhere.
    for (const NodeImage& image : step.afterImages) {
        if (!holds(step.discarded, image.place.node)) {
            linkFollowers(image.place.node);
        }
    }
    // Made nodes have no images; their next links stayed as they were, and only the prev of their
    // followers has to be set again.
    for (TrackNode* node : step.made) {
        linkFollowers(node);
    }
    linkRoots(layout_);
    if (step.extra) {
        step.extra->redo();
    }
    return {step.name, layout_.placements != step.placements};
}

void LayoutHistory::push(std::unique_ptr<LayoutStep> step) {
    dropStepsFrom(position_);
    // Saved at 3, undone to 1, then a new step: the saved state can't be reached any more. If
    // saved_ stayed 3, two more steps would wrongly count as saved.
    if (saved_ != kNoSavedPoint && saved_ > position_) {
        saved_ = kNoSavedPoint;
    }
    steps_.push_back(std::move(step));
    position_ = steps_.size();
}

void LayoutHistory::dropStepsFrom(size_t position) {
    // An undone step's nodes are out of the layout; the nodes it discarded are back in it.
    for (size_t i = position; i < steps_.size(); ++i) {
        // Reads only the made lists. A node made by one dropped step and discarded by a later one
        // stands in both lists, and is freed once this way.
        for (TrackNode* node : steps_[i]->made) {
            FreeNode(layout_, node);
        }
    }
    steps_.resize(std::min(position, steps_.size()));
}

void LayoutHistory::clear() {
    // Steps still in force hold the nodes they discarded, while the nodes they made may be in use
    // by the layout. So these steps can't go through dropStepsFrom, which frees the made ones.
    for (size_t i = 0; i < std::min(position_, steps_.size()); ++i) {
        for (TrackNode* node : steps_[i]->discarded) {
            FreeNode(layout_, node);
        }
    }
    dropStepsFrom(position_);
    steps_.clear();
    position_ = 0;
    saved_ = 0;
}

int32_t LayoutHistory::renumberHeldNodes(int32_t next) {
    for (size_t i = 0; i < steps_.size(); ++i) {
        // A done step holds what it discarded, an undone one what it made. With next at 101 and
        // three such nodes, they become 101 to 103 and 104 is returned.
        for (TrackNode* node : i < position_ ? steps_[i]->discarded : steps_[i]->made) {
            node->number = next++;
        }
    }
    for (const std::unique_ptr<LayoutStep>& step : steps_) {
        step->before.NextNodeNumber = std::max(step->before.NextNodeNumber, next);
        step->after.NextNodeNumber = std::max(step->after.NextNodeNumber, next);
    }
    return next;
}

// Two counters run here: editDepth_ counts every open edit, depth_ only those sharing the open
// step. With recording off and no step open, step_ stays null and just the LayoutChange is
// gathered. An inner edit's name is not used.
LayoutEdit::LayoutEdit(ModelContext& state, const char* name)
    : state_(state), history_(state.history), step_(nullptr) {
    ++state.layout.revision;
    if (history_.editDepth_++ == 0) {
        history_.change_.clear();
        std::copy(state.layout.LayerRoot.begin(), state.layout.LayerRoot.end(),
                  history_.rootsBefore_.begin());
    }
    if (history_.open_) {
        step_ = history_.open_.get();
        ++history_.depth_;
    } else if (history_.recording) {
        history_.open_ = std::make_unique<LayoutStep>();
        step_ = history_.open_.get();
        step_->name = name;
        step_->before = fieldsOf(state.layout);
        history_.depth_ = 1;
    }
}

LayoutEdit::~LayoutEdit() {
    // Placement comes first so that closeStep records the nodes where the walk left them. The step
    // is in the history before the listener hears of the change.
    placeAsked();
    closeStep();
    if (--history_.editDepth_ > 0) {
        return;
    }
    LayoutChange& change = history_.change_;
    change.relinked =
        change.relinked || !std::equal(history_.rootsBefore_.begin(), history_.rootsBefore_.end(),
                                       state_.layout.LayerRoot.begin());
    if (history_.listener && !change.empty()) {
        // The change is passed by reference and cleared by the next outermost edit, so a listener
        // has to copy what it wants to keep.
        history_.listener->changed(change);
    }
}

void LayoutEdit::placeAsked() {
    if (!history_.listener || (history_.toPlace_.empty() && !history_.placeLayout_)) {
        return;
    }
    history_.listener->place(history_.toPlace_, history_.placeLayout_);
    history_.toPlace_.clear();
    history_.placeLayout_ = false;
}

void LayoutEdit::closeStep() {
    if (!step_ || --history_.depth_ > 0) {
        return;
    }
    std::unique_ptr<LayoutStep> step = std::move(history_.open_);
    step->after = fieldsOf(state_.layout);
    for (const NodeImage& image : step->beforeImages) {
        step->afterImages.push_back(imageOf(image.place.node));
    }
    // Done before the test below, so that a walk which moved nothing does not make a step by
    // itself.
    keepMovedPlaces(*step);
    step->placements = state_.layout.placements;
    const bool changed = !step->beforeImages.empty() || !step->beforePlaces.empty() ||
                         !step->made.empty() || !step->discarded.empty() ||
                         !step->replaced.empty() || step->extra ||
                         !sameFields(step->before, step->after);
    if (changed) {
        history_.push(std::move(step));
    }
}

void LayoutEdit::touch(TrackNode* node) {
    if (!node) {
        return;
    }
    LayoutChange& change = history_.change_;
    // Nodes this edit made are not counted as changed. The open end test is taken at the first
    // touch only, since the node may stop being one during the edit.
    if (!holds(change.changed, node) && !holds(change.added, node)) {
        change.changed.push_back(node);
        change.changedOpenEndsOnly = change.changedOpenEndsOnly && node->isOpenEnd();
    }
    if (!step_) {
        return;
    }
    keepImage(node);
    // Placement carries stations along main lines only, so a follower that moves between main
    // line and branch keeps a station that only its own image can give back.
    for (TrackNode* follower : node->next) {
        if (follower) {
            keepImage(follower);
        }
    }
}

void LayoutEdit::keepImage(TrackNode* node) {
    if (holds(step_->made, node)) {
        return;
    }
    for (const NodeImage& image : step_->beforeImages) {
        if (image.place.node == node) {
            return;
        }
    }
    NodeImage image = imageOf(node);
    // A walk of this step passed it already: that is where it was before the step.
    const auto passed =
        std::find_if(step_->beforePlaces.begin(), step_->beforePlaces.end(),
                     [node](const PlaceImage& place) { return place.node == node; });
    // Say an inner edit's placement already moved the node from x 10 to 20: the image must say 10,
    // or undo would leave it at 20.
    if (passed != step_->beforePlaces.end()) {
        image.place = *passed;
    }
    step_->beforeImages.push_back(std::move(image));
}

TrackNode* LayoutEdit::newNode(uint16_t slotCount) {
    TrackNode* node = NewNode(state_.layout, slotCount);
    history_.change_.added.push_back(node);
    if (step_) {
        step_->made.push_back(node);
    }
    return node;
}

TrackNode* LayoutEdit::ensureSlots(TrackNode* node, int count) {
    touch(node);
    return EnsureSlots(node, count);
}

void LayoutEdit::discardNode(TrackNode* node) {
    history_.change_.removed.push_back(node);
    if (!step_) {
        DiscardNode(state_.layout, node);
        return;
    }
    // The node is not freed here: undo links it in again, or clear gives it back to the pool.
    ForgetNode(state_.layout, node);
    step_->discarded.push_back(node);
}

void LayoutEdit::discardTree(TrackNode* node) {
    WalkTree(node, [this](TrackNode* seen) {
        history_.change_.removed.push_back(seen);
        if (step_) {
            ForgetNode(state_.layout, seen);
            step_->discarded.push_back(seen);
        }
    });
    if (!step_) {
        DiscardTree(state_.layout, node);
    }
}

// The prev of `old` must still name its slot when this is called, since the slot is found through
// it.
void LayoutEdit::replaceInSlot(TrackNode* old, TrackNode* replacement) {
    history_.change_.relinked = true;
    if (step_) {
        step_->replaced.emplace_back(old, replacement);
    }
    takeSlot(old, replacement);
}

// Records each node and not just the top one, because dropping an undone step frees its made nodes
// one by one.
void LayoutEdit::madeTree(TrackNode* node) {
    WalkTree(node, [this](TrackNode* made) {
        history_.change_.added.push_back(made);
        if (step_) {
            step_->made.push_back(made);
        }
    });
}

void LayoutEdit::placedFrom(TrackNode* node) {
    if (!node) {
        return;
    }
    // toPlace_ is emptied whenever an edit has had its placement done, while the change keeps its
    // list until the outermost edit ends. A later inner edit can thus ask for the same node again.
    if (!holds(history_.toPlace_, node)) {
        history_.toPlace_.push_back(node);
    }
    if (!holds(history_.change_.placedFrom, node)) {
        history_.change_.placedFrom.push_back(node);
    }
    if (!step_ || holds(step_->placedFrom, node)) {
        return;
    }
    // Places are copied once for each start node, before the walk moves anything. Overlapping
    // trees may record a node twice; keepMovedPlaces sorts that out when the step closes.
    step_->placedFrom.push_back(node);
    WalkTree(node, [this](TrackNode* passed) {
        if (!holds(step_->made, passed)) {
            step_->beforePlaces.push_back(placeOf(passed));
        }
    });
}

void LayoutEdit::placeWholeLayout() {
    history_.placeLayout_ = true;
    history_.change_.placeLayout = true;
}

// Without a step the extra is dropped on return, but the listener still learns that something
// beside the graph changed.
void LayoutEdit::keepExtra(std::unique_ptr<StepExtra> extra) {
    history_.change_.extra = true;
    if (step_) {
        step_->extra = std::move(extra);
    }
}
