// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/node_pool.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

constexpr size_t kLargePage = size_t{2} << 20;

} // namespace

void NodePool::FreeBlock::operator()(Slot* block) const {
    std::free(block);
}

void NodePool::reserve(size_t count) {
#if defined(__SANITIZE_ADDRESS__)
    (void)count;
#else
    const size_t unused = chunks_.size() - nextChunk_;
    const size_t wanted = (count + kChunkNodes - 1) / kChunkNodes;
    if (wanted <= unused) {
        return;
    }
    const size_t chunks = wanted - unused;
    // Less than a large page is left to the chunks taken as they are needed.
    if (chunks * kChunkNodes * sizeof(Slot) < kLargePage) {
        return;
    }
    const size_t bytes =
        (chunks * kChunkNodes * sizeof(Slot) + kLargePage - 1) / kLargePage * kLargePage;
    // The count comes from a file and may promise more than follows: the room is only
    // address space until nodes are taken, and without it the nodes still come chunk by chunk.
    void* block = std::aligned_alloc(kLargePage, bytes);
    if (!block) {
        return;
    }
    ::madvise(block, bytes, MADV_HUGEPAGE);
    blocks_.emplace_back(static_cast<Slot*>(block));
    for (size_t i = 0; i < bytes / (kChunkNodes * sizeof(Slot)); ++i) {
        chunks_.push_back(static_cast<Slot*>(block) + i * kChunkNodes);
    }
#endif
}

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
                auto* chunk = static_cast<Slot*>(std::malloc(kChunkNodes * sizeof(Slot)));
                if (!chunk) {
                    throw std::bad_alloc();
                }
                blocks_.emplace_back(chunk);
                chunks_.push_back(chunk);
            }
            fresh_ = chunks_[nextChunk_++];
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
