#include "automation/layout_dump.h"

#include "geometry/numbers.h"
#include "model/nodes.h"
#include "platform/reports.h"

std::string DumpNode(const TrackNode& node) {
    const TrackType* type = node.type;
    const bool flex = type != nullptr && type->kind == KindFlex;
    return FormatText("%d %d %.4f %.4f %.4f %.4f %.4f \"%s\" %d %d %.4f\n", node.number,
                      node.layer + 1, node.x, node.y, node.z, RadToDeg(node.angle), node.station,
                      type != nullptr ? type->name.c_str() : "END",
                      type != nullptr ? type->variant : 0, node.flags,
                      flex ? node.flexLength : 0.0);
}

std::string DumpLayout(const Layout& layout) {
    std::string text;
    WalkLayout(layout, [&text](const TrackNode* node) { text += DumpNode(*node); });
    return text;
}
