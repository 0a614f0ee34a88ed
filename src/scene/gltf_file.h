// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/layout_mesh.h"
#include "scene/model_sink.h"

#include <cstdint>
#include <string>

// The most a binary glTF file holds: its length is a 32-bit count.
inline constexpr uint64_t kMaxGlbBytes = UINT32_MAX;

// The length of the binary glTF file of the mesh.
uint64_t GlbFileSize(const LayoutMesh& mesh);

// The mesh as a binary glTF 2.0 file: a node for each group ("Layer 1".., "Board") placed at
// the mesh's origin, holding a primitive for each of its primitives, in metres with y upward
// (the plan's y runs along -z). Each primitive has POSITION, the grade in percent as _GRADE
// and 32-bit indices; the materials are bed, rails, board and pier, and their faint forms for
// hidden track. False when the sink refused a piece or the file would pass kMaxGlbBytes, which
// the caller tells by GlbFileSize.
bool WriteGlb(const LayoutMesh& mesh, const ModelSink& sink);
