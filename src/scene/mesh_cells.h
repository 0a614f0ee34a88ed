// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/layout_mesh.h"

#include <cstdint>
#include <vector>

// The triangles of one square of the ground that a renderer leaves out when the square is out of
// sight, and draws as lines when it is so far that the bed would be thinner than a pixel.
struct MeshCell {
    // Bounds of the cell's triangles, relative to the mesh's origin.
    float low[3];
    float high[3];
    // Into MeshCells::indices, three a triangle.
    uint32_t firstIndex;
    uint32_t indexCount;
    // Into MeshCells::lines, two vertices a line.
    uint32_t firstLine;
    uint32_t lineCount;
};

// A primitive's triangles sorted by the square their middles fall in.
struct MeshCells {
    std::vector<uint32_t> indices;
    // The track seen from afar: each edge of a triangle that runs from one square of lineStep
    // to another, as a line between those squares' middles (at the heights of its ends), once.
    std::vector<MeshVertex> lines;
    std::vector<MeshCell> cells;
};

// Squares of cellSize mm; lineStep 0 makes no lines.
MeshCells CellsOf(const MeshPrimitive& primitive, double cellSize, double lineStep);
