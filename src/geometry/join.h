// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/closing_index.h"
#include "model/flex_piece.h"

#include <array>
#include <cstddef>

// A place and heading in the world: where a join starts, and where and in which heading its
// track is to arrive.
struct JoinPose {
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
};

// The flexible pieces of a join, laid one after the other from its start.
struct JoinSolution {
    // Whether a join with at least the minimum radius exists.
    bool found = false;
    std::array<FlexPiece, 6> pieces{};
    size_t count = 0;
    // The tightest radius of the join found; with none found, the largest that a join could
    // have (below the minimum), or 0 when no join reaches the target at all.
    double radius = 0.0;
};

// How Join bends and when track counts as closed: the user's settings.
struct JoinSettings {
    // mm; 0 stands for the library's smallest curve radius.
    double minRadius = 0.0;
    bool easements = false;
    JoinTolerance tolerance = {};
};

// How a join may bend.
struct JoinRules {
    // mm; no piece bends tighter.
    double minRadius = 0.0;
    // With easements every turn starts and ends with a clothoid that takes a quarter of it.
    bool easements = false;
};

// The join of largest radius from `from` to `to`: a straight when the target lies straight
// ahead, a turn with a straight before or after it, or two turns the opposite way (an S),
// whichever bends least. No turn goes round by more than half a circle.
JoinSolution SolveJoin(const JoinPose& from, const JoinPose& to, const JoinRules& rules);

// Where the pieces lead from `from`, as the placement lays them.
JoinPose FollowPieces(const JoinPose& from, const FlexPiece* pieces, size_t count);
