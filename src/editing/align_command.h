// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct TrackType;
struct GeometryContext;

// Joins CurNode to NodeHit by inserting a flexible piece at CurNode and one at ShiftNode, of the
// library's flexible track as the track menu last met it.
void AlignCommand(GeometryContext& state, TrackType* flexType);
