// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/track_node.h"

#include <cstddef>
#include <memory>
#include <vector>

// Storage for the nodes of one layout, taken from chunks and handed back to a free list, so
// that reading a layout of thousands of pieces costs no heap call per node. Nodes still
// handed out when the pool goes are not destroyed: the layout frees its trees first.
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    // A default-constructed node.
    TrackNode* take();
    // Destroys a node that came from take() and keeps its storage for the next one.
    void give(TrackNode* node);
    // How many nodes are handed out.
    size_t live() const { return live_; }
    // Makes room for `count` more nodes at once, as a file that states its size is read: one
    // block, on large pages where the system has them, rather than a page fault per 28 nodes.
    // Touch::Now also makes that room resident at once, for room made ahead of a read by a
    // thread that has the time.
    enum class Touch { Later, Now };
    void reserve(size_t count, Touch touch = Touch::Later);
    // Takes over the room of a pool with no node out, such as one made on another thread; a
    // pool with nodes out keeps its room.
    void adopt(NodePool&& other);
    // How many more nodes fit before the pool asks the heap again.
    size_t room() const;
    // Each pool takes the other's nodes and room; the nodes stay where they are.
    void swap(NodePool& other) noexcept;

private:
    union Slot {
        Slot* nextFree;
        alignas(TrackNode) std::byte storage[sizeof(TrackNode)];
    };
    static constexpr size_t kChunkNodes = 1024;

    struct FreeBlock {
        void operator()(Slot* block) const;
    };
    std::vector<std::unique_ptr<Slot[], FreeBlock>> blocks_;
    // Starts of chunks of kChunkNodes slots, within the blocks.
    std::vector<Slot*> chunks_;
    Slot* free_ = nullptr;
    // The untouched rest of chunk nextChunk_ - 1.
    Slot* fresh_ = nullptr;
    Slot* freshEnd_ = nullptr;
    size_t nextChunk_ = 0;
    size_t live_ = 0;
};
