// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

#include <cstdint>
#include <string>

struct GeometryContext;
struct ViewContext;
struct TrackNode;

constexpr int kStepUp = CommandId(Command::StepUp);
constexpr int kStepDown = CommandId(Command::StepDown);
constexpr int kStepLeft = CommandId(Command::StepLeft);
constexpr int kStepRight = CommandId(Command::StepRight);

// The node that the track from an open end closes on, for the status line: its number (0 for
// none), the distance with its unit and the angle.
struct NodeClosing {
    int32_t node = 0;
    std::string by;
    std::string angle;
};

// The status line about one node, or "Node: NONE"; with where the track closes, if it does.
void ShowNodeStatus(GeometryContext& state, const TrackNode* node, const NodeClosing& closing = {});

// The bend of a flexible piece, " r=500.0" for an arc and " r=0.0 to 500.0" for an easement,
// with a blank before it; empty for a straight.
std::string FlexBendText(const TrackNode& node, int decimals, bool inch);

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
