// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/layout_mesh.h"

struct Frame;

// The board of the frame as a slab whose upper face lies at z = 0 and whose underside lies
// `thickness` below: what the closed edges of the frame enclose (where they overlap, once)
// less what its closed openings enclose, with walls along every edge and opening. Vertices are
// placed relative to (originX, originY). No primitive where the frame has no closed edge.
MeshGroup BoardMesh(const Frame& frame, double thickness, double originX, double originY);
