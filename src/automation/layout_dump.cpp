// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/layout_dump.h"

#include "kinds/kind_behaviour.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"

#include <cmath>

namespace {

// Rounding noise must not show as "-0.0000".
double shown(double v) {
    return std::fabs(v) < 0.00005 ? 0.0 : v;
}

} // namespace

std::string DumpNode(const TrackNode& node) {
    const TrackType* type = node.type;
    const bool flex = type != nullptr && HasNodeLength(*type);
    return FormatText(
        "%d %d %.4f %.4f %.4f %.4f %.4f \"%s\" %d %d %.4f\n", node.number, node.layer + 1,
        shown(node.x), shown(node.y), shown(node.z), shown(RadToDeg(node.angle)),
        shown(node.station), type != nullptr ? type->name.c_str() : "END",
        type != nullptr ? type->variant : 0, node.flags, flex ? shown(node.flexLength) : 0.0);
}

std::string DumpLayout(const Layout& layout) {
    std::string text;
    WalkLayout(layout, [&text](const TrackNode* node) { text += DumpNode(*node); });
    return text;
}
