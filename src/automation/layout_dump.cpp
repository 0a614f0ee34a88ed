// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/layout_dump.h"

#include "geometry/flex_path.h"
#include "kinds/kind_behaviour.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"

#include <cmath>

namespace {

// Rounding noise must not show as "-0.0000".
double shown(double v) {
    // Whatever would print as zero at four decimals becomes plain 0.0: -0.00003 prints as 0.0000,
    // while -0.00006 is kept and prints as -0.0001.
    return std::fabs(v) < 0.00005 ? 0.0 : v;
}

} // namespace

std::string DumpNode(const TrackNode& node) {
    const TrackType* type = node.type;
    // A node may have no type; it is then never flexible and prints as "END" with variant 0.
    const bool flex = type != nullptr && HasNodeLength(*type);
    std::string text = FormatText(
        "%d %d %.4f %.4f %.4f %.4f %.4f \"%s\" %d %d %.4f", node.number, node.layer + 1,
        shown(node.x), shown(node.y), shown(node.z), shown(RadToDeg(node.angle)),
        shown(node.station), type != nullptr ? type->name.c_str() : "END",
        type != nullptr ? type->variant : 0, node.flags, flex ? shown(node.flexLength) : 0.0);
    // A bent piece adds its radii, at the node and at the far end.
    if (flex && FlexIsBent(node)) {
        // These two columns are there only for a bent piece, so a line has eleven fields or
        // thirteen.
        text += FormatText(" %.4f %.4f", node.flexStartRadius, node.flexRadius);
    }
    return text + '\n';
}

std::string DumpLayout(const Layout& layout) {
    std::string text;
    WalkLayout(layout, [&text](const TrackNode* node) { text += DumpNode(*node); });
    return text;
}
