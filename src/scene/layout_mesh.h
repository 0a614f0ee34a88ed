// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

struct Frame;
struct TrackLibrary;

// The layout as triangles, for a 3D view and the model files. The world is the layout's: x and
// y in mm as in the plan, z upward in mm, with the board's upper face at z = 0. Track lies on
// its height: the underside of a piece's bed is at the height of its nodes, interpolated along
// the piece in proportion to the distance run, and its rails stand on the bed. So a piece at
// height 0 lies on the board and two pieces that cross are apart by the difference of their
// heights, as the heights say.
//
// Every solid is closed, its triangles counter-clockwise seen from outside, and carries no
// normals: a renderer shades the faces flat (the corners of a cross-section are shared by its
// faces).

enum class MeshMaterial : uint8_t { Bed, Rail, Board, Pier, Sleeper };
inline constexpr int kMeshMaterialCount = 5;

// "bed", "rails", "board", "pier", "sleepers".
const char* MeshMaterialName(MeshMaterial material);

// One corner: its place relative to the mesh's origin, in mm, and the grade of the piece's main
// line in percent (as Display Grades colours the piece; 0 for the board and for level pieces).
struct MeshVertex {
    float x;
    float y;
    float z;
    float grade;
};

// Triangles of one material: three indices into `vertices` each.
struct MeshPrimitive {
    MeshMaterial material = MeshMaterial::Bed;
    // Concealed track and what stands under it, for a view to draw faint.
    bool hidden = false;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

// What one layer, or the board, is made of. A material's triangles come in several
// primitives where they would pass kMaxPrimitiveVertices.
struct MeshGroup {
    // "Layer 1" .. "Layer 8", or "Board".
    std::string name;
    // 0..7; kBoardGroup for the board.
    int layer = 0;
    std::vector<MeshPrimitive> primitives;
};

inline constexpr int kBoardGroup = -1;
// Keeps every buffer that a renderer or a model file takes in one piece of a size it handles,
// and the room that a growing primitive holds in reserve small beside a large mesh.
inline constexpr size_t kMaxPrimitiveVertices = size_t{1} << 20;

// The cross-section of the track, from the library's gauge (the distance between the inner
// faces of the rails).
struct TrackProfile {
    double gauge = 9.0;
    double bedTopWidth = 0.0;
    double bedBottomWidth = 0.0;
    double bedHeight = 0.0;
    double railWidth = 0.0;
    double railHeight = 0.0;
    // The side of a square pier, and how far apart piers stand along the track.
    double pierWidth = 0.0;
    double pierSpacing = 0.0;
    // Sleepers lie across the bed under the rails, their centres a pitch apart.
    double sleeperLength = 0.0;
    double sleeperWidth = 0.0;
    double sleeperHeight = 0.0;
    double sleeperPitch = 0.0;
    // The board under the track.
    double boardThickness = 12.0;
};

TrackProfile TrackProfileOf(double gauge);

enum class MeshDetail : uint8_t {
    // Bed and rails as closed solids: for the model files and for layouts a renderer draws
    // quickly.
    Full,
    // The bed's upper face alone, for very large layouts: a twelfth of the triangles or fewer.
    Coarse,
};

struct MeshOptions {
    std::array<bool, kLayerCount> layers{true, true, true, true, true, true, true, true};
    MeshDetail detail = MeshDetail::Full;
    // How far a chord of an arc may stray from the arc, in mm: at 0.5 mm a curve of 228 mm
    // radius takes a chord every 7.6 degrees.
    double chordTolerance = 0.5;
    bool board = true;
    bool piers = true;
    // With full detail: sleepers on the bed, some six times the triangles of bed and rails.
    bool sleepers = false;
    // Only the pieces whose node's height lies within these, as the layout view's height range
    // shows them.
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
};

struct LayoutMesh {
    // In world mm: a vertex lies at origin + its place. Kept near the layout, so that float
    // places stay fine far from the world's origin.
    double originX = 0.0;
    double originY = 0.0;
    TrackProfile profile;
    // The layers chosen, in order, then the board when there is one.
    std::vector<MeshGroup> groups;

    size_t vertexCount() const;
    size_t triangleCount() const;
};

// The mesh of the chosen layers and of the frame's board. Every piece is walked by its
// strokes (lines, and arcs as chords within options.chordTolerance), so every route of a
// turnout, crossing or slip has its bed and rails; a turntable is its pit's floor at the
// node's height. Piers stand under track above height 0, from the board up to the bed: one
// every pierSpacing of the station along straights, curves and flexible track, one under
// every other piece. The board is the frame's closed edges less its openings, a slab whose
// upper face is at 0; room walls and open outlines make none. The layout must be placed.
LayoutMesh BuildLayoutMesh(const Layout& layout, const TrackLibrary& library, const Frame& frame,
                           const MeshOptions& options = {});

// The same into `mesh`, whose earlier storage is used again: a view that builds its mesh anew
// after every edit keeps one and finds the memory ready. Large layers are built each on a
// thread of its own.
void BuildLayoutMesh(const Layout& layout, const TrackLibrary& library, const Frame& frame,
                     const MeshOptions& options, LayoutMesh& mesh);
