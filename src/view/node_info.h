// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct ViewContext;
struct TrackNode;

constexpr int kStepUp = 2056;
constexpr int kStepDown = 2057;
constexpr int kStepLeft = 2058;
constexpr int kStepRight = 2059;

// The status line about one node, or "Node: NONE".
void ShowNodeStatus(ViewContext& state, const TrackNode* node);

// Shows the distances between CurNode and NodeHit of the last right click and offers the
// plane distance as the next flexible length.
void ShowDistance(ViewContext& state);

// Moves CurNode to a follower by an arrow key (kStepUp, kStepLeft, kStepRight).
void StepCurNode(ViewContext& state, int command);

// Moves CurNode to its predecessor.
void StepBack(ViewContext& state);

// Makes layer the active one with its root as the current node, and shows it. Nothing
// happens when it is active already.
void ActivateLayer(ViewContext& state, int layer);
