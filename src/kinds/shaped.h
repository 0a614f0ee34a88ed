// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kinds/kind_behaviour.h"
#include "model/track_node.h"

#include <cmath>

// A part of a piece drawn from its shape, laid out in the world: a line from a to b, or an arc
// about c of radius r turning by `turn` from a to b (counter-clockwise when positive), with the
// heights at a and b.
struct WorldPart {
    bool arc = false;
    double ax = 0.0;
    double ay = 0.0;
    double bx = 0.0;
    double by = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    double turn = 0.0;
    double za = 0.0;
    double zb = 0.0;
};

// The node at end `end` of the shape of the piece at p: p itself at its entry, else the
// follower of that end; none where it is missing.
const TrackNode* ShapeEndNode(const TrackNode& p, int end);

// Calls visit(WorldPart) for every part of every route of the piece at the placed node p, in
// the order of its routes; nothing for a piece without a shape. The heights go along each
// route from the height of its first end to that of its last.
template <typename Visit> void ForEachShapedPart(const TrackNode& p, Visit&& visit) {
    if (!p.type || !p.type->shape) {
        return;
    }
    const PieceShape& shape = *p.type->shape;
    // The piece's frame turned by the node's heading less that into the piece at its entry.
    const ShapeEnd& in = shape.ends[p.type->variant];
    const double pc = std::cos(p.angle);
    const double ps = std::sin(p.angle);
    const double c = pc * in.inCos + ps * in.inSin;
    const double s = ps * in.inCos - pc * in.inSin;
    const double ox = p.x - (in.x * c - in.y * s);
    const double oy = p.y - (in.x * s + in.y * c);
    for (const ShapeRoute& route : shape.routes) {
        const TrackNode* from = ShapeEndNode(p, route.from);
        const TrackNode* to = ShapeEndNode(p, route.to);
        const double z0 = from ? from->z : p.z;
        const double z1 = to ? to->z : z0;
        double along = 0.0;
        for (const ShapePart& part : route.parts) {
            WorldPart w;
            w.arc = part.arc;
            w.ax = ox + part.ax * c - part.ay * s;
            w.ay = oy + part.ax * s + part.ay * c;
            w.bx = ox + part.bx * c - part.by * s;
            w.by = oy + part.bx * s + part.by * c;
            w.cx = ox + part.cx * c - part.cy * s;
            w.cy = oy + part.cx * s + part.cy * c;
            w.r = part.r;
            w.turn = part.turn;
            const double f0 = route.length > 0 ? along / route.length : 0.0;
            along += part.length;
            const double f1 = route.length > 0 ? along / route.length : 0.0;
            w.za = z0 + (z1 - z0) * f0;
            w.zb = z0 + (z1 - z0) * f1;
            visit(w);
        }
    }
}

// The centre and radius in the world of a circle around every part of the piece at p.
void ShapeBound(const TrackNode& p, double& cx, double& cy, double& r);

// The icon of a shaped piece: its routes at one tenth, stretched across the piece where two of
// its end markers would lie closer than the menu's reach of a click, with a marker at every end
// for the row entered there.
int ShapeIcon(IconPen& pen, int x, int y, const TrackType& row, bool visible);

// The least distance in icon units that the icon keeps between two markers of one piece: the
// 20 pixels of a click's reach at 96 pixels per inch, in 0.1 mm, and a margin for rounding.
inline constexpr int kMarkerSpacing = 56;
