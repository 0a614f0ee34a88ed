// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/layout_window.h"

#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"
#include "view/node_info.h"
#include "view/track_drawing.h"
#include "view/view_context.h"
#include "view/view_transform.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The square of 20 pixels, so that no root is needed. The limit is inclusive: a node 12 across and
// 16 down gives 144 + 256 = 400 and is still hit.
constexpr int64_t kPickRadiusSquared = 400;

// The best node so far, handed from one tree to the next. The initial distance is the largest
// possible, so that a first node replaces it.
struct Nearest {
    TrackNode* node = nullptr;
    int64_t distance = std::numeric_limits<int64_t>::max();
};

void searchTree(const ViewState& view, TrackNode* root, int px, int py, Nearest& best) {
    WalkTree(root, [&](TrackNode* node) {
        // 64 bits, because a node far outside the window overflows 32 when squared: 50000 pixels
        // already give 2500000000.
        const int64_t dx = NodeWinX(view, *node) - px;
        const int64_t dy = NodeWinY(view, *node) - py;
        const int64_t d = dx * dx + dy * dy;
        if (d < best.distance) {
            best = {node, d};
        }
    });
}

std::string positionText(const ViewContext& state, int16_t mm) {
    if (state.units.InchUnits) {
        return FormatLength(mm, 1, true);
    }
    return std::to_string(mm);
}

} // namespace

// A node of the active layer within the radius wins even over a nearer one elsewhere: 15 pixels
// away on the active layer beats 2 pixels away on another. If the active layer has only a farther
// node, it stays in best, but a node within the radius on another layer is nearer and replaces it.
TrackNode* FindNodeAt(const ViewState& view, Layout& layout, int px, int py, bool allLayers) {
    Nearest best;
    const int active = layout.ActiveLayer % kLayerCount;
    searchTree(view, layout.LayerRoot[active], px, py, best);
    if (best.distance <= kPickRadiusSquared) {
        return best.node;
    }
    if (allLayers) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (layer != active) {
                searchTree(view, layout.LayerRoot[layer], px, py, best);
            }
        }
    }
    return best.distance <= kPickRadiusSquared ? best.node : nullptr;
}

void ComputeNodeDistance(ViewContext& state, const TrackNode& h, const TrackNode& k) {
    NodeDistances& d = state.window.NodeDistance;
    d.xd = std::abs(h.x - k.x);
    d.yd = std::abs(h.y - k.y);
    d.zd = std::abs(h.z - k.z);
    d.ad = RadToDeg(std::abs(h.angle - k.angle));
    // The distance in the plane, without the heights: 300 across and 400 up give 500 whatever zd
    // is.
    d.dd = std::sqrt((h.x - k.x) * (h.x - k.x) + (h.y - k.y) * (h.y - k.y));
}

// A click with no node in reach leaves the current node and the status line as they are.
void PickCurrent(Canvas& canvas, ViewContext& state, int px, int py) {
    TrackNode* previous = state.layout.CurNode;
    TrackNode* n = FindNodeAt(state.view, state.layout, px, py, false);
    if (!n) {
        return;
    }
    state.layout.CurNode = n;
    RelabelCurrent(canvas, state, previous);
    ShowNodeStatus(state, state.layout.CurNode);
}

void PickShift(Canvas& canvas, ViewContext& state, int px, int py) {
    TrackNode* previous = state.layout.ShiftNode;
    TrackNode* n = FindNodeAt(state.view, state.layout, px, py, false);
    if (!n) {
        return;
    }
    state.layout.ShiftNode = n;
    RelabelShift(canvas, state, previous);
    ShowNodeStatus(state, state.layout.ShiftNode);
}

std::string RightClick(Canvas& canvas, ViewContext& state, int px, int py) {
    Layout& layout = state.layout;
    ViewDC dc = PrepareViewDC(canvas, state);
    // The old hit gets its normal label back before NodeHit is overwritten, in the current node's
    // colour if it is that too.
    if (layout.NodeHit) {
        DrawLabel(dc, *layout.NodeHit,
                  layout.NodeHit == layout.CurNode ? CurrentColour : LabelColour);
    }
    layout.NodeHit = FindNodeAt(state.view, layout, px, py, true);
    std::string text = "NONE";
    if (layout.NodeHit) {
        // Without a current node the distances of an earlier click stay; ShowDistance checks for
        // both nodes before it shows them.
        if (layout.CurNode) {
            ComputeNodeDistance(state, *layout.NodeHit, *layout.CurNode);
        }
        DrawLabel(dc, *layout.NodeHit, HitColour);
        text = FormatText("node %d", layout.NodeHit->number);
    }
    ReleaseViewDC(dc);
    return text;
}

void ShowMousePosition(ViewContext& state, int px, int py) {
    const int16_t wx = ClampedInt(WinToWorldX(state.view, static_cast<int16_t>(px)));
    const int16_t wy = ClampedInt(WinToWorldY(state.view, static_cast<int16_t>(py)));
    LayoutWindowState& window = state.window;
    // Whole millimetres are compared, so a mouse move that changes just one coordinate rewrites
    // one pane, and a move within the same millimetre none.
    if (wx != window.ShownMouseX) {
        SetStatusPart(state, 1, positionText(state, wx));
    }
    if (wy != window.ShownMouseY) {
        SetStatusPart(state, 2, positionText(state, wy));
    }
    window.ShownMouseX = wx;
    window.ShownMouseY = wy;
}
