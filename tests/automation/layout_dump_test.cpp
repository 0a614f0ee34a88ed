// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/layout_dump.h"
#include "model/track_node.h"

#include <gtest/gtest.h>

// Compares the whole line DumpNode makes of a node with the expected text, for three kinds of type
// pointer.
TEST(LayoutDump, OneLinePerNodeInItsFields) {
    TrackType flex;
    flex.name = "Flex";
    flex.kind = KindFlex;
    flex.variant = 2;
    TrackNode node;
    node.number = 7;
    node.layer = 2;
    node.x = 12.5;
    node.y = -3.25;
    node.z = 40;
    node.angle = 3.141592654 / 2;
    node.station = 120.125;
    node.flags = kFixedZ | kHidden;
    node.flexLength = 369.28203;
    node.type = &flex;
    // Layer 2 is written as 3, and the angle pi/2 in degrees as 90.0000.
    EXPECT_EQ(DumpNode(node),
              "7 3 12.5000 -3.2500 40.0000 90.0000 120.1250 \"Flex\" 2 17 369.2820\n");

    TrackType curve = flex;
    curve.kind = KindCurve;
    node.type = &curve;
    // flexLength is still set, but a curve writes 0.0000.
    EXPECT_EQ(DumpNode(node),
              "7 3 12.5000 -3.2500 40.0000 90.0000 120.1250 \"Flex\" 2 17 0.0000\n");

    node.type = nullptr;
    // Without a type the name is END and the variant 0.
    EXPECT_EQ(DumpNode(node), "7 3 12.5000 -3.2500 40.0000 90.0000 120.1250 \"END\" 0 17 0.0000\n");
}
