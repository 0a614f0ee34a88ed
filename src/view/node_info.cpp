// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/node_info.h"

#include "geometry/flex_path.h"
#include "kinds/kind_behaviour.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"
#include "view/view_context.h"

namespace {

void MoveCurrent(GeometryContext& state, TrackNode* target) {
    TrackNode* previous = state.layout.CurNode;
    state.layout.CurNode = target;
    state.platform->relabelCurrent(previous);
    ShowNodeStatus(state, target);
}

} // namespace

std::string FlexBendText(const TrackNode& node, int decimals, bool inch) {
    if (!node.type || !HasNodeLength(*node.type) || !FlexIsBent(node)) {
        return {};
    }
    std::string text = " r=";
    if (node.flexStartRadius != node.flexRadius) {
        text += FormatLength(node.flexStartRadius, decimals, inch);
        text += " to ";
    }
    text += FormatLength(node.flexRadius, decimals, inch);
    return text;
}

void ShowNodeStatus(GeometryContext& state, const TrackNode* node, const std::string& after) {
    if (!node) {
        SetStatusText(state, "Node: NONE");
        return;
    }
    const bool inch = state.units.InchUnits;
    const char* name = node->type ? node->type->name.c_str() : "";
    const bool flex = node->type && HasNodeLength(*node->type);
    std::string text = FormatText(
        "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s", node->layer + 1,
        node->number, FormatLength(node->x, 1, inch), FormatLength(node->y, 1, inch),
        FormatLength(node->z, 1, inch), FormatNumber(RadToDeg(node->angle), 1),
        FormatNumber(GradePercent(*node), 1), FormatLength(node->station, 1, inch), name,
        flex ? FormatLength(node->flexLength, 1, inch) : "");
    text += FlexBendText(*node, 1, inch);
    if (node->fixedZ()) {
        text += " fixed";
    }
    if (!node->prev || *node->prev != node) {
        text += "   PREV MISSMATCH";
    }
    // The blank that an open end's empty length leaves is not to stand before a comma.
    if (!after.empty() && text.ends_with(' ')) {
        text.pop_back();
    }
    SetStatusText(state, text + after);
}

void ShowDistance(ViewContext& state) {
    const Layout& layout = state.layout;
    if (!layout.CurNode || !layout.NodeHit) {
        return;
    }
    const NodeDistances& d = state.window.NodeDistance;
    const bool inch = state.units.InchUnits;
    state.layout.FlexLength = d.dd;
    SetStatusText(state,
                  FormatText("Node %d-%d, Distance=%s x=%s y=%s z=%s a=%s", layout.CurNode->number,
                             layout.NodeHit->number, FormatLength(d.dd, 1, inch),
                             FormatLength(d.xd, 1, inch), FormatLength(d.yd, 1, inch),
                             FormatLength(d.zd, 1, inch), FormatNumber(d.ad, 1)));
}

void StepCurNode(GeometryContext& state, int command) {
    TrackNode* current = state.layout.CurNode;
    const int ends = current ? current->ends() : 0;
    if (ends == 0) {
        state.platform->beep();
        return;
    }
    int end = 0;
    if (command == kStepLeft && ends >= 2) {
        end = 1;
    } else if (command == kStepRight && ends >= 2) {
        end = ends == 2 ? 1 : 2;
    }
    MoveCurrent(state, current->next[end]);
}

void StepBack(ViewContext& state) {
    TrackNode* predecessor = state.layout.CurNode ? FindPredecessor(state) : nullptr;
    if (!predecessor) {
        state.platform->beep();
        return;
    }
    MoveCurrent(state, predecessor);
}

void ActivateLayer(ViewContext& state, int layer) {
    Layout& layout = state.layout;
    if (layer == layout.ActiveLayer) {
        return;
    }
    TrackNode* previous = layout.CurNode;
    layout.ActiveLayer = static_cast<uint16_t>(layer);
    layout.LayerShown[layer] = true;
    layout.CurNode = layout.LayerRoot[layer];
    state.platform->relabelCurrent(previous);
    ShowNodeStatus(state, layout.CurNode);
}
