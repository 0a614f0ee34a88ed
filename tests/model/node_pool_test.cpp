// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/node_pool.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Over several chunks, with nodes given back in between and links long enough to live on the
// heap: every node handed out is distinct from the live ones and comes as new.
TEST(NodePool, HandsOutFreshDistinctNodesAcrossChunksAndReuse) {
    NodePool pool;
    std::vector<TrackNode*> live;
    for (int i = 0; i < 3000; ++i) {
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

} // namespace
