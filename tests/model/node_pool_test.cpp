// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/node_pool.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Over several chunks, with nodes given back in between and links long enough to live on the
// heap: every node handed out is distinct from the live ones and comes as new, whether room
// was made beforehand (for some, all or many more of the nodes, after some were taken) or not.
TEST(NodePool, HandsOutFreshDistinctNodesAcrossChunksAndReuse) {
    struct Reserve {
        int after;
        size_t count;
    };
    for (const Reserve reserve :
         {Reserve{0, 0}, Reserve{0, 1500}, Reserve{0, 3000}, Reserve{500, 20000}}) {
        SCOPED_TRACE(reserve.count);
        NodePool pool;
        std::vector<TrackNode*> live;
        for (int i = 0; i < 3000; ++i) {
            if (i == reserve.after) {
                pool.reserve(reserve.count);
            }
            TrackNode* node = pool.take();
            node->next.assign(12, node);
            node->x = i;
            live.push_back(node);
        }
        for (size_t i = 0; i < live.size(); i += 2) {
            pool.give(live[i]);
            live[i] = pool.take();
            EXPECT_EQ(live[i]->next.size(), 0u);
            EXPECT_EQ(live[i]->x, 0.0);
            EXPECT_EQ(live[i]->prev, nullptr);
        }
        EXPECT_EQ(std::set<TrackNode*>(live.begin(), live.end()).size(), live.size());
        for (TrackNode* node : live) {
            pool.give(node);
        }
        TrackNode* again = pool.take();
        EXPECT_EQ(again->next.size(), 0u);
        EXPECT_EQ(again->x, 0.0);
        pool.give(again);
    }
}

// Room made resident in another pool, as on another thread, is taken over and handed out; a
// pool with a node still out keeps its room.
TEST(NodePool, AdoptsTheRoomOfAPoolWithNoNodeOut) {
    NodePool pool;
    std::vector<TrackNode*> live{pool.take(), pool.take()};
    NodePool made;
    made.reserve(20000, NodePool::Touch::Now);
    NodePool used;
    used.reserve(20000);
    TrackNode* kept = used.take();
    const size_t room = pool.room() + made.room();
    const size_t usedRoom = used.room();
    pool.adopt(std::move(made));
    pool.adopt(std::move(used));
    EXPECT_EQ(pool.room(), room);
    EXPECT_EQ(made.room(), 0u);
    EXPECT_EQ(used.room(), usedRoom);
    for (int i = 0; i < 20000; ++i) {
        live.push_back(pool.take());
        live.back()->x = i;
    }
    EXPECT_EQ(std::set<TrackNode*>(live.begin(), live.end()).size(), live.size());
    for (TrackNode* node : live) {
        pool.give(node);
    }
    used.give(kept);
}

} // namespace
