// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/scene_fixture.h"
#include "scene/stl_file.h"
#include "view/baseboard.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Writes a mesh with a turnout, a curve and a board to a string as binary STL, then reads the
// bytes back beside the mesh. The header's count and the file's size are checked first, then each
// facet in the order of the groups, primitives and indices, since the file has nothing else to
// match a facet to its triangle.
TEST_F(SceneTest, TheStlFileHoldsEveryTriangleInWorldMillimetres) {
    state.frame = FrameOfBaseboard({RectangleShape(0, 0, 2000, 1200)});
    root()->x = 4000.0;
    root()->z = 10.0;
    lay(lay(root(), turnout3), curve);
    place();
    const LayoutMesh mesh = build();
    std::string file;
    ASSERT_TRUE(WriteStl(mesh, [&file](std::string_view piece) {
        file += piece;
        return true;
    }));
    const size_t triangles = mesh.triangleCount();
    // An 80-byte header, a 4-byte count and 50 bytes a triangle: two triangles make 184 bytes.
    ASSERT_EQ(file.size(), 84 + 50 * triangles);
    // Text STL files begin with this word, and a reader may take a binary one for text by it.
    EXPECT_NE(file.substr(0, 5), "solid");
    uint32_t count = 0;
    std::memcpy(&count, file.data() + 80, 4);
    EXPECT_EQ(count, triangles);
    size_t at = 84;
    for (const MeshGroup& group : mesh.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            for (size_t i = 0; i < p.indices.size(); i += 3, at += 50) {
                float facet[12];
                // Twelve floats, the normal and then three corners, fill 48 of the 50 bytes.
                // Facets after the first need not be aligned for floats (the second is at 134),
                // hence the copy.
                std::memcpy(facet, file.data() + at, sizeof facet);
                for (size_t k = 0; k < 3; ++k) {
                    const MeshVertex& v = p.vertices[p.indices[i + k]];
                    EXPECT_NEAR(facet[3 + 3 * k], mesh.originX + v.x, 1e-3);
                    EXPECT_NEAR(facet[4 + 3 * k], mesh.originY + v.y, 1e-3);
                    EXPECT_NEAR(facet[5 + 3 * k], v.z, 1e-3);
                }
                const double length = std::hypot(facet[0], facet[1], facet[2]);
                // A triangle without area has no direction, so a zero normal is accepted.
                EXPECT_TRUE(std::fabs(length - 1.0) < 1e-5 || length == 0.0);
            }
        }
    }
    EXPECT_EQ(at, file.size());
}

} // namespace
