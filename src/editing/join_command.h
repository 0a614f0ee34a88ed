// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/closing_index.h"
#include "geometry/join.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct EditingContext;
struct TrackLibrary;
struct TrackNode;
struct TrackType;

// The smallest radius of the library's curves; 0 for a library without curves.
double SmallestCurveRadius(const TrackLibrary& library);

// The radius that no join bends below: the setting, or the library's smallest curve radius.
double JoinMinRadius(const EditingContext& state);

// Joins CurNode, an open end, to NodeHit with flexible pieces laid at CurNode, of the library's
// flexible track as the track menu last met it: the join of largest radius that arrives on the
// hit node heading on through it (or, for an open end, meeting it head on), as one step.
// Refuses with a message, changing nothing, where no join has the minimum radius.
void JoinCommand(EditingContext& state, TrackType* flexType);
