// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/mesh_cells.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Sorts a primitive's triangles into square cells in plan, so that each cell has one unbroken run
// of indices and its own bounds, and on request gives each cell a thinned set of lines. CellsOf
// picks a triangle's cell by the mean of its corners, counts the triangles to lay out the runs,
// then fills them; the lines come last because they read the reordered indices. Those indices
// still point into the primitive's own vertices, while the lines carry their own corners.
struct Edge {
    uint64_t low;
    uint64_t high;
    MeshVertex from;
    MeshVertex to;
};

// Floor rather than truncation keeps the squares equally wide across zero: with a step of 10, -3
// gives -1 and 3 gives 0, where truncation would give 0 for both.
int64_t StepOf(float value, double step) {
    return static_cast<int64_t>(std::floor(value / step));
}

// The middle of the square of lineStep that the vertex lies in, at the vertex's height.
MeshVertex Snapped(const MeshVertex& v, double step) {
    return {static_cast<float>((static_cast<double>(StepOf(v.x, step)) + 0.5) * step),
            static_cast<float>((static_cast<double>(StepOf(v.y, step)) + 0.5) * step), v.z,
            v.grade};
}

uint64_t KeyOf(const MeshVertex& v, double step) {
    // Without the mask, a negative y step would be sign-extended and fill the x half with ones.
    return (static_cast<uint64_t>(StepOf(v.x, step)) & 0xffffffffu) << 32 |
           (static_cast<uint64_t>(StepOf(v.y, step)) & 0xffffffffu);
}

} // namespace

MeshCells CellsOf(const MeshPrimitive& primitive, double cellSize, double lineStep) {
    MeshCells out;
    const std::vector<MeshVertex>& v = primitive.vertices;
    const std::vector<uint32_t>& index = primitive.indices;
    if (index.empty()) {
        return out;
    }
    float lowX = std::numeric_limits<float>::max(), lowY = lowX;
    for (const MeshVertex& p : v) {
        lowX = std::min(lowX, p.x);
        lowY = std::min(lowY, p.y);
    }
    const size_t triangles = index.size() / 3;
    std::vector<uint32_t> cellOf(triangles);
    std::vector<int64_t> keys;
    for (size_t t = 0; t < triangles; ++t) {
        const MeshVertex& a = v[index[3 * t]];
        const MeshVertex& b = v[index[3 * t + 1]];
        const MeshVertex& c = v[index[3 * t + 2]];
        const int64_t ix = StepOf((a.x + b.x + c.x) / 3.0f - lowX, cellSize);
        const int64_t iy = StepOf((a.y + b.y + c.y) / 3.0f - lowY, cellSize);
        keys.push_back(ix << 32 | iy);
    }
    // The place of a key among the sorted distinct keys is its cell's number, so empty squares
    // take no cell: keys 5, 2, 5 give cells 1, 0, 1 and counts 1, 2.
    std::vector<int64_t> distinct = keys;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<uint32_t> count(distinct.size(), 0);
    for (size_t t = 0; t < triangles; ++t) {
        cellOf[t] = static_cast<uint32_t>(
            std::lower_bound(distinct.begin(), distinct.end(), keys[t]) - distinct.begin());
        ++count[cellOf[t]];
    }
    out.cells.resize(distinct.size());
    uint32_t first = 0;
    for (size_t c = 0; c < distinct.size(); ++c) {
        MeshCell& cell = out.cells[c];
        // Inverted bounds let the first corner set both ends. Whole triangles widen them, so a
        // cell's bounds may reach past its square.
        std::fill(std::begin(cell.low), std::end(cell.low), std::numeric_limits<float>::max());
        std::fill(std::begin(cell.high), std::end(cell.high), -std::numeric_limits<float>::max());
        cell.firstIndex = first;
        cell.indexCount = 0;
        // Counts of 2, 1 and 3 triangles start the runs at 0, 6 and 9.
        first += 3 * count[c];
    }
    out.indices.resize(index.size());
    for (size_t t = 0; t < triangles; ++t) {
        MeshCell& cell = out.cells[cellOf[t]];
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t i = index[3 * t + k];
            // indexCount doubles as the write position and ends at three times the cell's count;
            // triangles keep their earlier order and winding.
            out.indices[cell.firstIndex + cell.indexCount++] = i;
            const float place[3] = {v[i].x, v[i].y, v[i].z};
            for (size_t axis = 0; axis < 3; ++axis) {
                cell.low[axis] = std::min(cell.low[axis], place[axis]);
                cell.high[axis] = std::max(cell.high[axis], place[axis]);
            }
        }
    }
    std::vector<Edge> edges;
    for (MeshCell& cell : out.cells) {
        cell.firstLine = static_cast<uint32_t>(out.lines.size());
        cell.lineCount = 0;
        if (lineStep <= 0.0) {
            continue;
        }
        edges.clear();
        for (uint32_t k = 0; k < cell.indexCount; k += 3) {
            for (uint32_t e = 0; e < 3; ++e) {
                const MeshVertex& a = v[out.indices[cell.firstIndex + k + e]];
                const MeshVertex& b = v[out.indices[cell.firstIndex + k + (e + 1) % 3]];
                const uint64_t ka = KeyOf(a, lineStep), kb = KeyOf(b, lineStep);
                // An edge within one square would shrink to a point in plan; this drops vertical
                // edges too.
                if (ka == kb) {
                    continue;
                }
                // Neighbouring triangles cross a square's side together: most repeats are
                // caught here, before the sort.
                const uint64_t low = std::min(ka, kb), high = std::max(ka, kb);
                if (edges.empty() || edges.back().low != low || edges.back().high != high) {
                    edges.push_back({low, high, Snapped(a, lineStep), Snapped(b, lineStep)});
                }
            }
        }
        // Sorting brings together repeats that were not adjacent, as unique needs. Height is not
        // compared, so edges over the same two squares leave one line.
        std::sort(edges.begin(), edges.end(), [](const Edge& x, const Edge& y) {
            return x.low != y.low ? x.low < y.low : x.high < y.high;
        });
        edges.erase(std::unique(edges.begin(), edges.end(),
                                [](const Edge& x, const Edge& y) {
                                    return x.low == y.low && x.high == y.high;
                                }),
                    edges.end());
        for (const Edge& edge : edges) {
            out.lines.push_back(edge.from);
            out.lines.push_back(edge.to);
        }
        cell.lineCount = static_cast<uint32_t>(out.lines.size()) - cell.firstLine;
    }
    return out;
}
