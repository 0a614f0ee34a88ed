// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

struct GeometryContext;
struct ViewContext;
struct TrackNode;

constexpr int kStepUp = CommandId(Command::StepUp);
constexpr int kStepDown = CommandId(Command::StepDown);
constexpr int kStepLeft = CommandId(Command::StepLeft);
constexpr int kStepRight = CommandId(Command::StepRight);

// The status line about one node, or "Node: NONE".
void ShowNodeStatus(GeometryContext& state, const TrackNode* node);

// Shows the distances between CurNode and NodeHit of the last right click and offers the
// plane distance as the next flexible length.
void ShowDistance(ViewContext& state);

// Moves CurNode to a follower by an arrow key (kStepUp, kStepLeft, kStepRight).
void StepCurNode(GeometryContext& state, int command);

// Moves CurNode to its predecessor.
void StepBack(ViewContext& state);

// Makes layer the active one with its root as the current node, and shows it. Nothing
// happens when it is active already.
void ActivateLayer(ViewContext& state, int layer);
