// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct AppState;
struct TrackNode;

constexpr int kStepUp = 2056;
constexpr int kStepDown = 2057;
constexpr int kStepLeft = 2058;
constexpr int kStepRight = 2059;

// The status line about one node, or "Node: NONE".
void ShowNodeStatus(AppState& state, const TrackNode* node);

// Shows the distances between CurNode and NodeHit of the last right click and offers the
// plane distance as the next flexible length.
void ShowDistance(AppState& state);

// Moves CurNode to a follower by an arrow key (kStepUp, kStepLeft, kStepRight).
void StepCurNode(AppState& state, int command);

// Moves CurNode to its predecessor.
void StepBack(AppState& state);
