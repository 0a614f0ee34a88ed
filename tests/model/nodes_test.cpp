#include "model/app_state.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

TEST(NewLayout, EightFixedRootsOnePerLayer) {
    FakePlatform platform;
    AppState state(platform);
    NewLayout(state);
    EXPECT_EQ(CheckLayout(state), "");
    for (int i = 0; i < kLayerCount; ++i) {
        const TrackNode* root = state.layout.LayerRoot[i];
        EXPECT_DOUBLE_EQ(root->x, 100.0 * i);
        EXPECT_EQ(root->y, 0.0);
        EXPECT_EQ(root->angle, 0.0);
        EXPECT_EQ(root->z, 0.0);
        EXPECT_EQ(root->flags, kFixedZ);
        EXPECT_EQ(root->layer, i);
        EXPECT_TRUE(root->isOpenEnd());
    }
    EXPECT_EQ(state.layout.CurNode, state.layout.LayerRoot[0]);
    EXPECT_EQ(RenumberNodes(state), 9);
}
