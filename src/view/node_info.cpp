// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/node_info.h"

#include "geometry/flex_path.h"
#include "kinds/kind_behaviour.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"
#include "view/view_context.h"

namespace {

// The status line of a node, whole for each set of the parts that it can have, so that a
// translation can put them in the order of its language: by the bend of a flexible piece
// (none, an arc, an easement), then with a fixed height or not, then without and with the
// node that the track closes on; last, an open end's line with the node that it closes on.
constexpr const char* kNodeLines[] = {
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s, closes on node %d by %s "
    "and %s\xC2\xB0",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s fixed",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s fixed, closes on node %d by "
    "%s and %s\xC2\xB0",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s, closes on node %d by "
    "%s and %s\xC2\xB0",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s fixed",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s fixed, closes on node "
    "%d by %s and %s\xC2\xB0",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s, closes on node "
    "%d by %s and %s\xC2\xB0",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s fixed",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s fixed, closes on "
    "node %d by %s and %s\xC2\xB0",
    "Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s, closes on node %d by %s and "
    "%s\xC2\xB0",
};
constexpr int kOpenEndCloses = 12;
constexpr const char* kClosesOn = ", closes on node %d by %s and %s\xC2\xB0";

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

void ShowNodeStatus(GeometryContext& state, const TrackNode* node, const NodeClosing& closing) {
    if (!node) {
        SetStatusText(state, "Node: NONE");
        return;
    }
    const bool inch = state.units.InchUnits;
    const char* name = node->type ? node->type->name.c_str() : "";
    const bool flex = node->type && HasNodeLength(*node->type);
    // The ring of FormatLength's buffers holds fewer texts than the line has values.
    const auto length = [inch](double mm) { return std::string(FormatLength(mm, 1, inch)); };
    const std::string x = length(node->x), y = length(node->y), z = length(node->z);
    const std::string a = FormatNumber(RadToDeg(node->angle), 1);
    const std::string g = FormatNumber(GradePercent(*node), 1);
    const std::string s = length(node->station);
    const std::string flexLength = flex ? length(node->flexLength) : "";
    const std::string radius = length(node->flexRadius);
    const std::string startRadius = length(node->flexStartRadius);
    const bool broken = !node->prev || *node->prev != node;
    // A broken back link is marked before where the track closes, in English only: it tells
    // of a fault in the program, not of the layout.
    const bool closes = closing.node != 0 && !broken;
    const auto line = [&](const char* format, auto... more) {
        return FormatText(format, node->layer + 1, node->number, x.c_str(), y.c_str(), z.c_str(),
                          a.c_str(), g.c_str(), s.c_str(), name, more...);
    };
    const auto withClosing = [&](const char* format, auto... more) {
        return closes
                   ? line(format, more..., closing.node, closing.by.c_str(), closing.angle.c_str())
                   : line(format, more...);
    };
    const int bend = !flex || !FlexIsBent(*node)                 ? 0
                     : node->flexStartRadius == node->flexRadius ? 1
                                                                 : 2;
    const char* format = kNodeLines[bend * 4 + (node->fixedZ() ? 2 : 0) + (closes ? 1 : 0)];
    std::string text;
    if (!flex && !node->fixedZ() && closes) {
        // An open end has no length, and its empty place is not to leave a blank before the comma.
        text = line(kNodeLines[kOpenEndCloses], closing.node, closing.by.c_str(),
                    closing.angle.c_str());
    } else if (bend == 0) {
        text = withClosing(format, flexLength.c_str());
    } else if (bend == 1) {
        text = withClosing(format, flexLength.c_str(), radius.c_str());
    } else {
        text = withClosing(format, flexLength.c_str(), startRadius.c_str(), radius.c_str());
    }
    if (broken) {
        text += "   PREV MISSMATCH";
        if (closing.node != 0) {
            text += FormatText(kClosesOn, closing.node, closing.by.c_str(), closing.angle.c_str());
        }
    }
    SetStatusText(state, text);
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
    // A layer without a root leaves no current node, and the status then reads "Node: NONE".
    layout.CurNode = layout.LayerRoot[layer];
    state.platform->relabelCurrent(previous);
    ShowNodeStatus(state, layout.CurNode);
}
