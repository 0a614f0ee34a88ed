// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/node_pool.h"

#include <new>

TrackNode* NodePool::take() {
#if defined(__SANITIZE_ADDRESS__)
    // One heap block per node under the address sanitizer, so that a leaked node is reported.
    ++live_;
    return new TrackNode;
#else
    void* storage = nullptr;
    if (free_) {
        storage = free_;
        free_ = free_->nextFree;
    } else {
        if (fresh_ == freshEnd_) {
            if (nextChunk_ == chunks_.size()) {
                chunks_.push_back(std::make_unique_for_overwrite<Slot[]>(kChunkNodes));
            }
            fresh_ = chunks_[nextChunk_++].get();
            freshEnd_ = fresh_ + kChunkNodes;
        }
        storage = fresh_++;
    }
    ++live_;
    return new (storage) TrackNode;
#endif
}

void NodePool::give(TrackNode* node) {
    if (!node) {
        return;
    }
#if defined(__SANITIZE_ADDRESS__)
    --live_;
    delete node;
#else
    node->~TrackNode();
    auto* slot = reinterpret_cast<Slot*>(node);
    slot->nextFree = free_;
    free_ = slot;
    // Once every node is back, as after dropping a whole layout, the next ones are laid out
    // afresh in order from the first chunk rather than in the reverse order they were freed.
    if (--live_ == 0) {
        free_ = nullptr;
        fresh_ = freshEnd_ = nullptr;
        nextChunk_ = 0;
    }
#endif
}
