// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/layout_mesh.h"
#include "scene/model_sink.h"

#include <cstdint>

// Every triangle of the mesh as a binary STL file, in world mm with z upward, each with its
// facet normal: an 80-byte header, the 32-bit count and 50 bytes a triangle. False when the
// sink refused a piece or the mesh has more triangles than the count holds.
bool WriteStl(const LayoutMesh& mesh, const ModelSink& sink);

inline constexpr uint64_t kMaxStlTriangles = UINT32_MAX;
