// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/layout_mesh.h"

#include "check/piece_outline.h"
#include "kinds/kind_behaviour.h"
#include "library/track_library.h"
#include "model/nodes.h"
#include "scene/board_mesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <thread>

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
// Arcs finer than this many chords gain nothing that a screen or a printer shows.
constexpr int kMaxChords = 1024;
// Lower than this, a pier would be a sliver under track that lies on the board.
constexpr double kMinPierHeight = 1.0;
// A layer with fewer nodes is built faster than a thread starts.
constexpr size_t kNodesForAThread = 1024;
// Track farther than this from the mesh's origin (1000 km), or as high, is left out: a float
// place there would no longer hold the shape of a piece, and beyond the reach of a float not
// even a number.
constexpr double kFarthest = 1e9;
// Strokes shorter than this draw nothing.
constexpr double kShortest = 1e-6;

// A point of a cross-section: u across the track to the left, v up from the bed's underside.
struct SectionPoint {
    double u;
    double v;
};

// The corners of a cross-section counter-clockwise in (u, v), so that the faces between two
// sections face outward; an open one is a single strip of faces.
struct Section {
    MeshMaterial material;
    std::vector<SectionPoint> points;
    bool closed;
};

// One place along a stroke's centre line, with the heading of the track there.
struct Station {
    double x;
    double y;
    double z;
    double tx;
    double ty;
};

// The primitives of one group that are being filled, one for each material and visibility,
// made from the storage of an earlier mesh where there is some, so that building the mesh again
// after an edit finds its memory ready.
class GroupSink {
public:
    GroupSink(MeshGroup& group, std::vector<MeshPrimitive>& spare) : group_(group), spare_(spare) {}

    // A primitive with room for `vertices` more.
    MeshPrimitive& room(MeshMaterial material, bool hidden, size_t vertices) {
        int& at = open_[static_cast<int>(material)][hidden ? 1 : 0];
        if (at < 0 || group_.primitives[static_cast<size_t>(at)].vertices.size() + vertices >
                          kMaxPrimitiveVertices) {
            at = static_cast<int>(group_.primitives.size());
            if (spare_.empty()) {
                group_.primitives.emplace_back();
            } else {
                group_.primitives.push_back(std::move(spare_.back()));
                spare_.pop_back();
            }
            MeshPrimitive& fresh = group_.primitives.back();
            fresh.material = material;
            fresh.hidden = hidden;
            fresh.vertices.clear();
            fresh.indices.clear();
        }
        return group_.primitives[static_cast<size_t>(at)];
    }

private:
    MeshGroup& group_;
    std::vector<MeshPrimitive>& spare_;
    int open_[kMeshMaterialCount][2] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
};

class MeshBuilder {
public:
    MeshBuilder(LayoutMesh& mesh, const MeshOptions& options)
        : mesh_(mesh), options_(options), profile_(mesh.profile) {
        const TrackProfile& p = profile_;
        const double h = p.bedHeight;
        sections_.push_back(
            {MeshMaterial::Bed,
             options.detail == MeshDetail::Coarse
                 ? std::vector<SectionPoint>{{p.bedTopWidth / 2, h}, {-p.bedTopWidth / 2, h}}
                 : std::vector<SectionPoint>{{-p.bedBottomWidth / 2, 0.0},
                                             {p.bedBottomWidth / 2, 0.0},
                                             {p.bedTopWidth / 2, h},
                                             {-p.bedTopWidth / 2, h}},
             options.detail != MeshDetail::Coarse});
        if (options.detail == MeshDetail::Full) {
            for (const double side : {1.0, -1.0}) {
                const double inner = side * p.gauge / 2;
                const double outer = side * (p.gauge / 2 + p.railWidth);
                const double left = std::min(inner, outer);
                const double right = std::max(inner, outer);
                sections_.push_back(
                    {MeshMaterial::Rail,
                     {{left, h}, {right, h}, {right, h + p.railHeight}, {left, h + p.railHeight}},
                     true});
            }
        }
    }

    void piece(const TrackNode& p, GroupSink& sink) {
        if (!p.type || p.ends() == 0 || !(p.z >= options_.lowest && p.z <= options_.highest)) {
            return;
        }
        const float grade = static_cast<float>(GradePercent(p));
        const bool hidden = p.hidden();
        parts_.clear();
        PieceOutline(p, parts_);
        if (!std::all_of(parts_.begin(), parts_.end(),
                         [this](const OutlinePart& part) { return nearby(part); })) {
            return;
        }
        if (KindOf(*p.type).arcs == PieceArcs::Turntable) {
            for (const OutlinePart& part : parts_) {
                pit(part, grade, hidden, sink);
            }
            return;
        }
        for (const OutlinePart& part : parts_) {
            if (sample(part)) {
                for (const Section& section : sections_) {
                    sweep(section, grade, hidden, sink);
                }
                if (options_.sleepers && options_.detail == MeshDetail::Full) {
                    sleepers(grade, hidden, sink);
                }
            }
        }
        if (options_.piers && !parts_.empty() && sample(parts_.front())) {
            piers(p, parts_.front(), hidden, sink);
        }
    }

private:
    // Whether every place of the part keeps its shape in the mesh's float places.
    bool nearby(const OutlinePart& part) const {
        const auto near = [](double value, double origin) {
            return std::fabs(value - origin) <= kFarthest;
        };
        const double x = mesh_.originX, y = mesh_.originY;
        return near(part.ax, x) && near(part.bx, x) && near(part.ay, y) && near(part.by, y) &&
               near(part.za, 0.0) && near(part.zb, 0.0) &&
               (!part.arc || (near(part.cx, x) && near(part.cy, y) && part.r <= kFarthest));
    }

    // The stations along the part, into along_; false for a part too short to show.
    bool sample(const OutlinePart& part) {
        along_.clear();
        if (!part.arc) {
            const double dx = part.bx - part.ax, dy = part.by - part.ay;
            const double length = std::hypot(dx, dy);
            if (length < kShortest) {
                return false;
            }
            along_.push_back({part.ax, part.ay, part.za, dx / length, dy / length});
            along_.push_back({part.bx, part.by, part.zb, dx / length, dy / length});
            return true;
        }
        if (part.sweep * part.r < kShortest) {
            return false;
        }
        const double start = std::atan2(part.ay - part.cy, part.ax - part.cx);
        const int chords = chordsOf(part.r, part.sweep);
        for (int i = 0; i <= chords; ++i) {
            const double f = static_cast<double>(i) / chords;
            const double a = start + part.sweep * f;
            const double c = std::cos(a), s = std::sin(a);
            along_.push_back({part.cx + part.r * c, part.cy + part.r * s,
                              part.za + (part.zb - part.za) * f, -s, c});
        }
        return true;
    }

    int chordsOf(double r, double sweep) const {
        const double tolerance = std::max(options_.chordTolerance, 1e-4);
        const double step =
            tolerance < r ? 2.0 * std::acos(1.0 - tolerance / r) : std::numbers::pi / 2;
        return std::clamp(static_cast<int>(std::ceil(sweep / step)), 1, kMaxChords);
    }

    MeshVertex vertex(double x, double y, double z, float grade) const {
        return {static_cast<float>(x - mesh_.originX), static_cast<float>(y - mesh_.originY),
                static_cast<float>(z), grade};
    }

    // The section carried along along_, with end faces where it is closed.
    void sweep(const Section& section, float grade, bool hidden, GroupSink& sink) {
        const size_t corners = section.points.size();
        const size_t rings = along_.size();
        MeshPrimitive& to = sink.room(section.material, hidden, corners * rings);
        const auto base = static_cast<uint32_t>(to.vertices.size());
        to.vertices.resize(base + corners * rings);
        MeshVertex* v = to.vertices.data() + base;
        for (const Station& at : along_) {
            for (const SectionPoint& q : section.points) {
                *v++ = vertex(at.x - at.ty * q.u, at.y + at.tx * q.u, at.z + q.v, grade);
            }
        }
        const auto n = static_cast<uint32_t>(corners);
        const uint32_t edges = section.closed ? n : n - 1;
        const size_t caps = section.closed ? 2 * (n - 2) : 0;
        const size_t first = to.indices.size();
        to.indices.resize(first + 3 * (2 * edges * (rings - 1) + caps));
        uint32_t* i = to.indices.data() + first;
        for (uint32_t ring = 0; ring + 1 < rings; ++ring) {
            const uint32_t here = base + ring * n, there = here + n;
            for (uint32_t e = 0; e < edges; ++e) {
                const uint32_t a = e, b = e + 1 == n ? 0 : e + 1;
                *i++ = here + a;
                *i++ = here + b;
                *i++ = there + b;
                *i++ = here + a;
                *i++ = there + b;
                *i++ = there + a;
            }
        }
        if (section.closed) {
            const auto last = base + static_cast<uint32_t>(rings - 1) * n;
            for (uint32_t k = 1; k + 1 < n; ++k) {
                *i++ = base;
                *i++ = base + k + 1;
                *i++ = base + k;
                *i++ = last;
                *i++ = last + k;
                *i++ = last + k + 1;
            }
        }
    }

    // A closed prism over the polygon (counter-clockwise from above) from z0 up to z1.
    void prism(const std::vector<SectionPoint>& polygon, double z0, double z1,
               MeshMaterial material, float grade, bool hidden, GroupSink& sink) {
        const auto n = static_cast<uint32_t>(polygon.size());
        MeshPrimitive& to = sink.room(material, hidden, 2 * n);
        const auto base = static_cast<uint32_t>(to.vertices.size());
        for (const double z : {z0, z1}) {
            for (const SectionPoint& q : polygon) {
                to.vertices.push_back(vertex(q.u, q.v, z, grade));
            }
        }
        for (uint32_t a = 0; a < n; ++a) {
            const uint32_t b = (a + 1) % n;
            to.indices.insert(to.indices.end(), {base + a, base + b, base + n + b, base + a,
                                                 base + n + b, base + n + a});
        }
        for (uint32_t k = 1; k + 1 < n; ++k) {
            to.indices.insert(to.indices.end(), {base, base + k + 1, base + k, base + n,
                                                 base + n + k, base + n + k + 1});
        }
    }

    // A turntable's pit: a disc of the bed's height on the circle.
    void pit(const OutlinePart& part, float grade, bool hidden, GroupSink& sink) {
        if (part.r < kShortest) {
            return;
        }
        const int chords = std::max(chordsOf(part.r, kTurn), 8);
        std::vector<SectionPoint> circle;
        for (int i = 0; i < chords; ++i) {
            const double a = kTurn * i / chords;
            circle.push_back({part.cx + part.r * std::cos(a), part.cy + part.r * std::sin(a)});
        }
        prism(circle, part.za, part.za + profile_.bedHeight, MeshMaterial::Bed, grade, hidden,
              sink);
    }

    // Sleepers along the part that along_ holds, as many as fit a pitch apart, centred on it.
    void sleepers(float grade, bool hidden, GroupSink& sink) {
        double length = 0.0;
        for (size_t i = 0; i + 1 < along_.size(); ++i) {
            length += std::hypot(along_[i + 1].x - along_[i].x, along_[i + 1].y - along_[i].y);
        }
        const TrackProfile& p = profile_;
        const auto count = static_cast<size_t>(length / p.sleeperPitch);
        double passed = 0.0;
        size_t i = 0;
        for (size_t k = 0; k < count; ++k) {
            const double s = (length - static_cast<double>(count - 1) * p.sleeperPitch) / 2.0 +
                             static_cast<double>(k) * p.sleeperPitch;
            double chord = std::hypot(along_[i + 1].x - along_[i].x, along_[i + 1].y - along_[i].y);
            while (passed + chord < s && i + 2 < along_.size()) {
                passed += chord;
                ++i;
                chord = std::hypot(along_[i + 1].x - along_[i].x, along_[i + 1].y - along_[i].y);
            }
            const Station& a = along_[i];
            const Station& b = along_[i + 1];
            const double t = chord > 0.0 ? std::clamp((s - passed) / chord, 0.0, 1.0) : 0.0;
            const double tx = (b.x - a.x) / chord, ty = (b.y - a.y) / chord;
            box(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, tx, ty, p.sleeperWidth,
                p.sleeperLength, a.z + (b.z - a.z) * t + p.bedHeight, p.sleeperHeight,
                MeshMaterial::Sleeper, grade, hidden, sink);
        }
    }

    // A box centred on (x, y) with its length along the heading (tx, ty) and its breadth across,
    // from z up by its height.
    void box(double x, double y, double tx, double ty, double length, double breadth, double z,
             double height, MeshMaterial material, float grade, bool hidden, GroupSink& sink) {
        const double fx = tx * length / 2, fy = ty * length / 2;
        const double lx = -ty * breadth / 2, ly = tx * breadth / 2;
        const std::vector<SectionPoint> square{{x - fx - lx, y - fy - ly},
                                               {x + fx - lx, y + fy - ly},
                                               {x + fx + lx, y + fy + ly},
                                               {x - fx + lx, y - fy + ly}};
        prism(square, z, z + height, material, grade, hidden, sink);
    }

    // Piers under the piece's first part, which along_ holds.
    void piers(const TrackNode& p, const OutlinePart& part, bool hidden, GroupSink& sink) {
        const double run = StationLength(p);
        const bool fromNode =
            std::hypot(part.ax - p.x, part.ay - p.y) <= std::hypot(part.bx - p.x, part.by - p.y);
        const auto at = [&](double f) { pier(fromNode ? f : 1.0 - f, hidden, sink); };
        if (run <= kShortest) {
            at(0.5);
            return;
        }
        const double spacing = profile_.pierSpacing;
        for (double s = std::ceil(p.station / spacing) * spacing; s < p.station + run;
             s += spacing) {
            at((s - p.station) / run);
        }
    }

    // A pier at the fraction f of along_, from the board up to the bed.
    void pier(double f, bool hidden, GroupSink& sink) {
        const double place = f * static_cast<double>(along_.size() - 1);
        const size_t i = std::min(static_cast<size_t>(place), along_.size() - 2);
        const double t = place - static_cast<double>(i);
        const Station& a = along_[i];
        const Station& b = along_[i + 1];
        const double z = a.z + (b.z - a.z) * t;
        if (z < kMinPierHeight) {
            return;
        }
        box(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.tx, a.ty, profile_.pierWidth,
            profile_.pierWidth, 0.0, z, MeshMaterial::Pier, 0.0f, hidden, sink);
    }

    LayoutMesh& mesh_;
    const MeshOptions& options_;
    const TrackProfile& profile_;
    std::vector<Section> sections_;
    std::vector<OutlinePart> parts_;
    std::vector<Station> along_;
};

// The middle of the extent of the nodes within reach of the world's origin, rounded to whole
// metres; the nodes of each layer counted.
std::array<size_t, kLayerCount> chooseOrigin(const Layout& layout, const MeshOptions& options,
                                             LayoutMesh& mesh) {
    std::array<size_t, kLayerCount> nodes{};
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!options.layers[static_cast<size_t>(layer)] || !layout.LayerRoot[layer]) {
            continue;
        }
        WalkTree(layout.LayerRoot[layer], [&](const TrackNode* node) {
            ++nodes[static_cast<size_t>(layer)];
            if (!(std::fabs(node->x) <= kFarthest && std::fabs(node->y) <= kFarthest)) {
                return;
            }
            minX = std::min(minX, node->x);
            maxX = std::max(maxX, node->x);
            minY = std::min(minY, node->y);
            maxY = std::max(maxY, node->y);
        });
    }
    if (minX <= maxX) {
        mesh.originX = std::round((minX + maxX) / 2000.0) * 1000.0;
        mesh.originY = std::round((minY + maxY) / 2000.0) * 1000.0;
    }
    return nodes;
}

} // namespace

const char* MeshMaterialName(MeshMaterial material) {
    switch (material) {
    case MeshMaterial::Bed:
        return "bed";
    case MeshMaterial::Rail:
        return "rails";
    case MeshMaterial::Board:
        return "board";
    case MeshMaterial::Pier:
        return "pier";
    case MeshMaterial::Sleeper:
        break;
    }
    return "sleepers";
}

TrackProfile TrackProfileOf(double gauge) {
    TrackProfile p;
    p.gauge = gauge > 0.0 ? gauge : 9.0;
    p.bedTopWidth = 1.9 * p.gauge;
    p.bedBottomWidth = 2.6 * p.gauge;
    p.bedHeight = 0.3 * p.gauge;
    p.railWidth = 0.1 * p.gauge;
    p.railHeight = 0.2 * p.gauge;
    p.pierWidth = 1.2 * p.gauge;
    p.pierSpacing = 25.0 * p.gauge;
    p.sleeperLength = 1.7 * p.gauge;
    p.sleeperWidth = 0.25 * p.gauge;
    p.sleeperHeight = 0.08 * p.gauge;
    p.sleeperPitch = 0.6 * p.gauge;
    return p;
}

size_t LayoutMesh::vertexCount() const {
    size_t count = 0;
    for (const MeshGroup& group : groups) {
        for (const MeshPrimitive& primitive : group.primitives) {
            count += primitive.vertices.size();
        }
    }
    return count;
}

size_t LayoutMesh::triangleCount() const {
    size_t count = 0;
    for (const MeshGroup& group : groups) {
        for (const MeshPrimitive& primitive : group.primitives) {
            count += primitive.indices.size() / 3;
        }
    }
    return count;
}

void BuildLayoutMesh(const Layout& layout, const TrackLibrary& library, const Frame& frame,
                     const MeshOptions& options, LayoutMesh& mesh) {
    std::array<std::vector<MeshPrimitive>, kLayerCount> spare;
    for (MeshGroup& group : mesh.groups) {
        if (group.layer >= 0 && group.layer < kLayerCount) {
            std::vector<MeshPrimitive>& kept = spare[static_cast<size_t>(group.layer)];
            std::move(group.primitives.begin(), group.primitives.end(), std::back_inserter(kept));
        }
    }
    mesh.groups.clear();
    mesh.profile = TrackProfileOf(library.TrackGauge);
    const std::array<size_t, kLayerCount> nodes = chooseOrigin(layout, options, mesh);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (options.layers[static_cast<size_t>(layer)]) {
            MeshGroup& group = mesh.groups.emplace_back();
            group.name = "Layer " + std::to_string(layer + 1);
            group.layer = layer;
        }
    }
    const auto build = [&](MeshGroup& group) {
        TrackNode* root = layout.LayerRoot[static_cast<size_t>(group.layer)];
        if (!root) {
            return;
        }
        MeshBuilder builder(mesh, options);
        GroupSink sink(group, spare[static_cast<size_t>(group.layer)]);
        WalkTree(root, [&](const TrackNode* node) { builder.piece(*node, sink); });
    };
    // Large layers each on a thread of their own; the groups do not share anything they write.
    std::vector<std::thread> threads;
    for (MeshGroup& group : mesh.groups) {
        if (nodes[static_cast<size_t>(group.layer)] >= kNodesForAThread) {
            threads.emplace_back([&build, &group] { build(group); });
        } else {
            build(group);
        }
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (options.board) {
        MeshGroup board = BoardMesh(frame, mesh.profile.boardThickness, mesh.originX, mesh.originY);
        if (!board.primitives.empty()) {
            mesh.groups.push_back(std::move(board));
        }
    }
}

LayoutMesh BuildLayoutMesh(const Layout& layout, const TrackLibrary& library, const Frame& frame,
                           const MeshOptions& options) {
    LayoutMesh mesh;
    BuildLayoutMesh(layout, library, frame, options, mesh);
    return mesh;
}
