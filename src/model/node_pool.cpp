// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/node_pool.h"

#include <cstdlib>
#include <iterator>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

#if !defined(__SANITIZE_ADDRESS__)
namespace {

constexpr size_t kLargePage = size_t{2} << 20;

// Faults in the first `bytes` of a fresh block now rather than at each first write later.
void makeResident(void* block, size_t bytes) {
    if (::madvise(block, bytes, MADV_POPULATE_WRITE) == 0) {
        return;
    }
    // Kernels before 5.14 lack the advice: one write per page does the same.
    const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    auto* bytesOf = static_cast<volatile std::byte*>(block);
    for (size_t at = 0; at < bytes; at += page) {
        bytesOf[at] = std::byte{0};
    }
}

} // namespace
#endif

void NodePool::FreeBlock::operator()(Slot* block) const {
    std::free(block);
}

void NodePool::reserve(size_t count, Touch touch) {
#if defined(__SANITIZE_ADDRESS__)
    (void)count;
    (void)touch;
#else
    const size_t unused = chunks_.size() - nextChunk_;
    const size_t wanted = (count + kChunkNodes - 1) / kChunkNodes;
    if (wanted <= unused) {
        return;
    }
    const size_t needed = (wanted - unused) * kChunkNodes * sizeof(Slot);
    // Less than a large page is left to the chunks taken as they are needed.
    if (needed < kLargePage) {
        return;
    }
    const size_t bytes = (needed + kLargePage - 1) / kLargePage * kLargePage;
    // The count comes from a file and may promise more than follows: the room is only
    // address space until nodes are taken, and without it the nodes still come chunk by chunk.
    void* block = std::aligned_alloc(kLargePage, bytes);
    if (!block) {
        return;
    }
    ::madvise(block, bytes, MADV_HUGEPAGE);
    if (touch == Touch::Now) {
        makeResident(block, needed);
    }
    blocks_.emplace_back(static_cast<Slot*>(block));
    for (size_t i = 0; i < bytes / (kChunkNodes * sizeof(Slot)); ++i) {
        chunks_.push_back(static_cast<Slot*>(block) + i * kChunkNodes);
    }
#endif
}

void NodePool::adopt(NodePool&& other) {
    if (other.live_ != 0 || other.nextChunk_ != 0) {
        return;
    }
    blocks_.insert(blocks_.end(), std::make_move_iterator(other.blocks_.begin()),
                   std::make_move_iterator(other.blocks_.end()));
    chunks_.insert(chunks_.end(), other.chunks_.begin(), other.chunks_.end());
    other.blocks_.clear();
    other.chunks_.clear();
}

void NodePool::swap(NodePool& other) noexcept {
    blocks_.swap(other.blocks_);
    chunks_.swap(other.chunks_);
    std::swap(free_, other.free_);
    std::swap(fresh_, other.fresh_);
    std::swap(freshEnd_, other.freshEnd_);
    std::swap(nextChunk_, other.nextChunk_);
    std::swap(live_, other.live_);
}

size_t NodePool::room() const {
    return (chunks_.size() - nextChunk_) * kChunkNodes + static_cast<size_t>(freshEnd_ - fresh_);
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
