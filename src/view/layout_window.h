// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

class Canvas;
struct ViewContext;
struct Layout;
struct TrackNode;
struct ViewState;

// The node nearest to (px, py) within 20 pixels of the view, on the active layer first and then,
// with allLayers, on the others; on equal distances the node met first in traversal order.
TrackNode* FindNodeAt(const ViewState& view, Layout& layout, int px, int py, bool allLayers);

// Distances from the current node k to the node hit h, kept until the next right click.
void ComputeNodeDistance(ViewContext& state, const TrackNode& h, const TrackNode& k);

// Left click and Shift with left click: the labels are redrawn on canvas at once.
void PickCurrent(Canvas& canvas, ViewContext& state, int px, int py);
void PickShift(Canvas& canvas, ViewContext& state, int px, int py);
// Picks NodeHit on any layer and gives the text of the popup's last item.
std::string RightClick(Canvas& canvas, ViewContext& state, int px, int py);

// The world position under the mouse in status panes 1 and 2.
void ShowMousePosition(ViewContext& state, int px, int py);
