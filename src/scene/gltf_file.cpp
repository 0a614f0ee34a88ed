// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/gltf_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <limits>

// Writes a layout mesh as a binary glTF file: a header, a JSON chunk that describes the scene, and
// a chunk with the raw vertices and indices. Json builds the description and works out where each
// array will lie, without touching the data. WriteGlb then puts out the data in just that order,
// so the two have to be changed together, along with binLength, which adds up the same sizes.
// GlbFileSize gives the length without writing. Numbers go out without any swapping of bytes,
// hence the check on the machine's byte order.
static_assert(std::endian::native == std::endian::little, "glTF files are little-endian");

namespace {

constexpr uint32_t kMagic = 0x46546C67;     // "glTF"
constexpr uint32_t kJsonChunk = 0x4E4F534A; // "JSON"
constexpr uint32_t kBinChunk = 0x004E4942;  // "BIN\0"
constexpr int kFloat = 5126;
constexpr int kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
constexpr int kTriangles = 4;

// Colours of the materials, linear RGB, with metalness and roughness.
struct Look {
    std::array<float, 3> colour;
    float metallic;
    float roughness;
};
// Indexed by the value of MeshMaterial, so the rows must keep the order of that enum.
constexpr std::array<Look, kMeshMaterialCount> kLooks{{
    {{0.30f, 0.25f, 0.20f}, 0.0f, 0.9f},
    {{0.55f, 0.55f, 0.58f}, 0.8f, 0.4f},
    {{0.62f, 0.47f, 0.28f}, 0.0f, 0.8f},
    {{0.50f, 0.50f, 0.50f}, 0.0f, 0.9f},
    {{0.22f, 0.15f, 0.10f}, 0.0f, 0.9f},
}};
constexpr float kHiddenAlpha = 0.3f;

// The glTF place of a mesh vertex: metres, y up.
std::array<float, 3> placeOf(const MeshVertex& v) {
    // (1000, 2000, 500) mm becomes (1, 0.5, -2) m. Negating y as it turns into z makes this a
    // rotation, not a mirroring, so triangles keep their facing.
    return {static_cast<float>(v.x / 1000.0), static_cast<float>(v.z / 1000.0),
            static_cast<float>(-v.y / 1000.0)};
}

// Up to the next multiple of 4, as GLB chunks need: 13 gives 16, and 16 stays.
uint64_t padded(uint64_t length) {
    return (length + 3) / 4 * 4;
}

// to_chars writes a point whatever the locale, which JSON needs, and the fewest digits that read
// back as the same value.
std::string number(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, error == std::errc() ? end : text);
}

// Apart from the double version so that a float gets its own shortest digits: 0.3f is written as
// 0.3, where widened to double it would take many more.
std::string number(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, error == std::errc() ? end : text);
}

std::string number(uint64_t value) {
    return std::to_string(value);
}

uint64_t binLength(const LayoutMesh& mesh) {
    uint64_t length = 0;
    for (const MeshGroup& group : mesh.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            // 16 bytes a vertex, 12 for its place and 4 for its grade, and 4 an index.
            length += p.vertices.size() * 16 + p.indices.size() * 4;
        }
    }
    return length;
}

class Json {
public:
    explicit Json(const LayoutMesh& mesh) : mesh_(mesh) {}

    // Builds the lists side by side in one walk over the groups. offset runs on through all
    // primitives and ends as the buffer's length.
    std::string text() {
        std::string nodes, meshes, accessors, views;
        uint64_t offset = 0;
        int meshCount = 0, accessorCount = 0;
        for (size_t g = 0; g < mesh_.groups.size(); ++g) {
            const MeshGroup& group = mesh_.groups[g];
            // The vertices are relative to the mesh's origin, so each node moves them back, with
            // the same change of axes as placeOf. The node stays open here because a mesh may
            // still be added to it.
            listed(nodes) += "{\"name\":\"" + group.name + "\",\"translation\":[" +
                             number(mesh_.originX / 1000.0) + ",0," +
                             number(-mesh_.originY / 1000.0) + "]";
            // A group without primitives keeps its node, but glTF allows no mesh without
            // primitives. Meshes therefore have a count of their own and may fall behind the
            // nodes.
            if (!group.primitives.empty()) {
                nodes += ",\"mesh\":" + std::to_string(meshCount++);
                std::string primitives;
                for (const MeshPrimitive& p : group.primitives) {
                    // Three numbers per primitive, in the order in which its views and accessors
                    // are appended below. The second primitive gets 3, 4 and 5.
                    const int position = accessorCount++;
                    const int grade = accessorCount++;
                    const int indices = accessorCount++;
                    listed(primitives) +=
                        "{\"attributes\":{\"POSITION\":" + std::to_string(position) +
                        ",\"_GRADE\":" + std::to_string(grade) +
                        "},\"indices\":" + std::to_string(indices) +
                        ",\"material\":" + std::to_string(materialOf(p)) +
                        ",\"mode\":" + std::to_string(kTriangles) + "}";
                    const uint64_t n = p.vertices.size();
                    view(views, offset, n * 12, kArrayBuffer);
                    view(views, offset, n * 4, kArrayBuffer);
                    view(views, offset, p.indices.size() * 4, kElementArrayBuffer);
                    // Only the places carry bounds; glTF demands them for POSITION.
                    listed(accessors) += accessor(position, kFloat, n, "VEC3") + bounds(p) + "}";
                    listed(accessors) += accessor(grade, kFloat, n, "SCALAR") + "}";
                    listed(accessors) +=
                        accessor(indices, kUnsignedInt, p.indices.size(), "SCALAR") + "}";
                }
                listed(meshes) +=
                    "{\"name\":\"" + group.name + "\",\"primitives\":[" + primitives + "]}";
            }
            nodes += "}";
        }
        std::string scene;
        for (size_t g = 0; g < mesh_.groups.size(); ++g) {
            listed(scene) += std::to_string(g);
        }
        std::string json = "{\"asset\":{\"version\":\"2.0\",\"generator\":\"Ferrovel\"},"
                           "\"scene\":0,\"scenes\":[{\"name\":\"Layout\",\"nodes\":[" +
                           scene + "]}],\"nodes\":[" + nodes + "]";
        // glTF does not allow empty arrays, so without a mesh these lists are left out altogether.
        if (meshCount > 0) {
            json += ",\"meshes\":[" + meshes + "],\"materials\":[" + materials() +
                    "],\"accessors\":[" + accessors + "],\"bufferViews\":[" + views +
                    "],\"buffers\":[{\"byteLength\":" + number(offset) + "}]";
        }
        return json + "}";
    }

private:
    // Puts a comma before every entry but the first and hands back the list for the caller to
    // append to.
    static std::string& listed(std::string& list) {
        if (!list.empty()) {
            list += ",";
        }
        return list;
    }

    static int materialOf(const MeshPrimitive& p) {
        // Each material takes two places in the list, visible and then hidden, as materials()
        // writes them: value 3 gives 6, or 7 when hidden.
        return 2 * static_cast<int>(p.material) + (p.hidden ? 1 : 0);
    }

    static std::string materials() {
        std::string list;
        for (int m = 0; m < kMeshMaterialCount; ++m) {
            const Look& look = kLooks[static_cast<size_t>(m)];
            for (const bool hidden : {false, true}) {
                std::string colour;
                for (const float c : look.colour) {
                    colour += number(c) + ",";
                }
                colour += hidden ? number(kHiddenAlpha) : "1";
                listed(list) += std::string("{\"name\":\"") +
                                MeshMaterialName(static_cast<MeshMaterial>(m)) +
                                (hidden ? " (hidden)" : "") +
                                "\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[" + colour +
                                "],\"metallicFactor\":" + number(look.metallic) +
                                ",\"roughnessFactor\":" + number(look.roughness) + "}" +
                                (hidden ? ",\"alphaMode\":\"BLEND\"" : "") + "}";
            }
        }
        return list;
    }

    // Moves offset past the view, so views have to be added in the order in which WriteGlb puts
    // out their data.
    static void view(std::string& views, uint64_t& offset, uint64_t length, int target) {
        listed(views) += "{\"buffer\":0,\"byteOffset\":" + number(offset) +
                         ",\"byteLength\":" + number(length) +
                         ",\"target\":" + std::to_string(target) + "}";
        offset += length;
    }

    // Accessor i reads buffer view i from its start.
    static std::string accessor(int index, int component, uint64_t count, const char* type) {
        return "{\"bufferView\":" + std::to_string(index) +
               ",\"componentType\":" + std::to_string(component) + ",\"count\":" + number(count) +
               ",\"type\":\"" + type + "\"";
    }

    // The extent of the places as they are written.
    static std::string bounds(const MeshPrimitive& p) {
        std::array<float, 3> low;
        std::array<float, 3> high;
        low.fill(std::numeric_limits<float>::infinity());
        high.fill(-std::numeric_limits<float>::infinity());
        for (const MeshVertex& v : p.vertices) {
            // Taken after the change of axes, since negating y swaps its lowest and highest value.
            const std::array<float, 3> at = placeOf(v);
            for (size_t k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], at[k]);
                high[k] = std::max(high[k], at[k]);
            }
        }
        return ",\"min\":[" + number(low[0]) + "," + number(low[1]) + "," + number(low[2]) +
               "],\"max\":[" + number(high[0]) + "," + number(high[1]) + "," + number(high[2]) +
               "]";
    }

    const LayoutMesh& mesh_;
};

} // namespace

uint64_t GlbFileSize(const LayoutMesh& mesh) {
    // The text of the JSON chunk is made again by WriteGlb; it is small beside the buffer.
    const uint64_t json = padded(Json(mesh).text().size());
    const uint64_t bin = binLength(mesh);
    // 12 bytes of file header and 8 for the head of each chunk; the second chunk is there only
    // when it has data. WriteGlb computes the same sum.
    return 12 + 8 + json + (bin > 0 ? 8 + padded(bin) : 0);
}

bool WriteGlb(const LayoutMesh& mesh, const ModelSink& sink) {
    std::string json = Json(mesh).text();
    // The JSON chunk is filled up with spaces, which count towards its stated length.
    json.append(padded(json.size()) - json.size(), ' ');
    const uint64_t bin = binLength(mesh);
    const uint64_t total = 12 + 8 + json.size() + (bin > 0 ? 8 + padded(bin) : 0);
    // Checked before the first byte goes out, so a mesh that is too large leaves the sink
    // untouched. The lengths below are narrowed to 32 bits in reliance on this limit.
    if (total > kMaxGlbBytes) {
        return false;
    }
    ModelBuffer out(sink);
    out.put(kMagic);
    out.put(uint32_t{2});
    out.put(static_cast<uint32_t>(total));
    out.put(static_cast<uint32_t>(json.size()));
    out.put(kJsonChunk);
    out.put(std::string_view(json));
    if (bin > 0) {
        out.put(static_cast<uint32_t>(padded(bin)));
        out.put(kBinChunk);
        // For each primitive all places, then all grades, then all indices, matching its three
        // buffer views. Every length is a multiple of 4, so no filling is needed between them or
        // at the end.
        for (const MeshGroup& group : mesh.groups) {
            for (const MeshPrimitive& p : group.primitives) {
                for (const MeshVertex& v : p.vertices) {
                    out.put(placeOf(v));
                }
                for (const MeshVertex& v : p.vertices) {
                    out.put(v.grade);
                }
                for (const uint32_t i : p.indices) {
                    out.put(i);
                }
            }
        }
    }
    // The results of the single puts are not looked at; success is judged by this last call.
    return out.flush();
}
