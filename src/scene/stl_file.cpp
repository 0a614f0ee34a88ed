// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/stl_file.h"

#include <array>
#include <bit>
#include <cmath>
#include <string>

// Turns a layout mesh into a binary STL stream, triangle by triangle. Each corner is first moved
// to its world place, and the facet normal is then worked out from those same rounded corners. The
// count goes out before the triangles, so triangleCount and the loop over the index lists must
// agree. The assertion confines the build to machines that share the format's byte order.
static_assert(std::endian::native == std::endian::little, "STL files are little-endian");

namespace {

using Point = std::array<float, 3>;

// The origin is added before x and y are narrowed to float; z has no origin.
Point worldOf(const LayoutMesh& mesh, const MeshVertex& v) {
    return {static_cast<float>(mesh.originX + v.x), static_cast<float>(mesh.originY + v.y), v.z};
}

// The cross product of the edges from a, scaled to length 1: corners (0,0,0), (1,0,0), (0,1,0)
// give (0,0,1), so corners running counter-clockwise from above face up.
Point normalOf(const Point& a, const Point& b, const Point& c) {
    const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
    const double vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A triangle without area has no direction, and dividing by its zero length would write NaN.
    if (length == 0.0) {
        return {0.0f, 0.0f, 0.0f};
    }
    return {static_cast<float>(nx / length), static_cast<float>(ny / length),
            static_cast<float>(nz / length)};
}

} // namespace

bool WriteStl(const LayoutMesh& mesh, const ModelSink& sink) {
    const uint64_t triangles = mesh.triangleCount();
    // Tested before the buffer exists, so a refused mesh sends nothing to the sink.
    if (triangles > kMaxStlTriangles) {
        return false;
    }
    ModelBuffer out(sink);
    std::string header = "Ferrovel layout, mm, z up";
    header.resize(80, ' ');
    out.put(std::string_view(header));
    out.put(static_cast<uint32_t>(triangles));
    for (const MeshGroup& group : mesh.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            // Indices left over after the last full three are passed by: seven of them make two
            // triangles.
            for (size_t i = 0; i + 2 < p.indices.size(); i += 3) {
                const Point a = worldOf(mesh, p.vertices[p.indices[i]]);
                const Point b = worldOf(mesh, p.vertices[p.indices[i + 1]]);
                const Point c = worldOf(mesh, p.vertices[p.indices[i + 2]]);
                out.put(normalOf(a, b, c));
                out.put(a);
                out.put(b);
                out.put(c);
                // The 16-bit attribute count that closes a record: 12 floats of 4 bytes and these
                // 2 make 50.
                out.put(uint16_t{0});
            }
        }
    }
    return out.flush();
}
