// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/mesh_cells.h"
#include "scene/scene_fixture.h"
#include "view/baseboard.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

namespace {

using Triangle = std::array<uint32_t, 3>;

// Groups the indices from first on by threes. A multiset keeps repeats, so a triangle written
// twice still counts twice, and each triple keeps its corner order, so one turned round is a
// different triangle. The indices 0,1,2,2,1,3 give {0,1,2} and {2,1,3}. The count must be a
// multiple of three, or the last step reads beyond the range.
std::multiset<Triangle> TrianglesOf(const std::vector<uint32_t>& indices, uint32_t first,
                                    uint32_t count) {
    std::multiset<Triangle> triangles;
    for (uint32_t k = first; k < first + count; k += 3) {
        triangles.insert({indices[k], indices[k + 1], indices[k + 2]});
    }
    return triangles;
}

// Splits one primitive twice, with a line step of 0 and of 400, and walks the cells in order,
// gathering their triangles to compare them with the primitive's own at the end.
TEST(MeshCells, EveryTriangleLiesInOneCellWithinItsBoundsAndFarLinesJoinSquaresOnce) {
    FakePlatform platform;
    AppState state{platform};
    GenerateLayout(state, 3000);
    MeshOptions options;
    options.detail = MeshDetail::Coarse;
    options.board = false;
    const LayoutMesh mesh = BuildLayoutMesh(state.layout, state.library, state.frame, options);
    ASSERT_FALSE(mesh.groups.empty());
    const MeshPrimitive& p = mesh.groups[0].primitives.at(0);
    for (const double lineStep : {0.0, 400.0}) {
        SCOPED_TRACE(lineStep);
        const MeshCells cells = CellsOf(p, 500.0, lineStep);
        // A single cell holding everything would pass most of the checks below, so the split has
        // to be a real one.
        EXPECT_GT(cells.cells.size(), 4u);
        std::multiset<Triangle> all;
        // Where the next cell must begin in the indices and in the lines: the sums of the counts
        // so far.
        uint32_t next = 0, nextLine = 0;
        for (const MeshCell& cell : cells.cells) {
            // One after another, without gaps, as a renderer draws runs of cells.
            EXPECT_EQ(cell.firstIndex, next);
            EXPECT_EQ(cell.firstLine, nextLine);
            next += cell.indexCount;
            nextLine += cell.lineCount;
            const std::multiset<Triangle> own =
                TrianglesOf(cells.indices, cell.firstIndex, cell.indexCount);
            all.insert(own.begin(), own.end());
            for (uint32_t k = cell.firstIndex; k < cell.firstIndex + cell.indexCount; ++k) {
                const MeshVertex& v = p.vertices[cells.indices[k]];
                EXPECT_TRUE(v.x >= cell.low[0] && v.x <= cell.high[0] && v.y >= cell.low[1] &&
                            v.y <= cell.high[1] && v.z >= cell.low[2] && v.z <= cell.high[2]);
            }
            // A cell's lines run between the middles of different squares, each pair once,
            // within a square of the cell's triangles.
            std::set<std::tuple<float, float, float, float>> seen;
            for (uint32_t k = cell.firstLine; k < cell.firstLine + cell.lineCount; k += 2) {
                const MeshVertex& a = cells.lines[k];
                const MeshVertex& b = cells.lines[k + 1];
                EXPECT_TRUE(a.x != b.x || a.y != b.y);
                const std::pair<float, float> from(a.x, a.y), to(b.x, b.y);
                // minmax gives back references to its arguments, so from and to are named
                // variables that live as long as first and second. Sorting the ends makes a line
                // from A to B and one from B to A the same key, and the second insert fails.
                const auto [first, second] = std::minmax(from, to);
                EXPECT_TRUE(
                    seen.insert({first.first, first.second, second.first, second.second}).second);
                for (const MeshVertex& end : {a, b}) {
                    // The middle of a square lies half a step past a multiple of the step: 600 /
                    // 400 is 1.5, which leaves 0.5, and fabs makes -200 leave 0.5 too.
                    EXPECT_NEAR(std::fmod(std::fabs(end.x) / lineStep, 1.0), 0.5, 1e-3);
                    // A square's middle can lie outside the box of the track that crosses the
                    // square, so the ends get one step of room on each side.
                    EXPECT_GE(end.x, cell.low[0] - lineStep);
                    EXPECT_LE(end.x, cell.high[0] + lineStep);
                    EXPECT_GE(end.y, cell.low[1] - lineStep);
                    EXPECT_LE(end.y, cell.high[1] + lineStep);
                }
            }
        }
        EXPECT_EQ(next, p.indices.size());
        // Equal multisets mean that no triangle was lost, doubled or turned round by the split.
        EXPECT_EQ(all, TrianglesOf(p.indices, 0, static_cast<uint32_t>(p.indices.size())));
        if (lineStep == 0.0) {
            EXPECT_TRUE(cells.lines.empty());
        } else {
            // Far fewer lines than triangles, but some in every cell of track longer than a
            // square.
            EXPECT_GT(cells.lines.size(), 0u);
            // A line takes two vertices and a triangle three indices, so 3000 indices, or 1000
            // triangles, allow fewer than 500 lines.
            EXPECT_LT(cells.lines.size() / 2, p.indices.size() / 3 / 2);
        }
    }
}

} // namespace
