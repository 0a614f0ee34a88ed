// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/piece_outline.h"

#include "geometry/flex_path.h"
#include "kinds/kind_behaviour.h"
#include "kinds/shaped.h"
#include "model/track_node.h"

#include <cmath>
#include <numbers>

namespace {

// Breaks a piece of track into the lines and arcs of its centre line, in plan with a height at
// each end, and appends them to the caller's list. PieceOutline chooses by the piece's type
// between straight fans, shaped parts, a turntable's full circle, bent flexible track and plain
// strokes. Arcs share one convention: they run from a to b in the direction of growing angle, with
// a sweep that is not negative, so a part that turns the other way is entered with its ends and
// heights exchanged.
constexpr double kTurn = 2.0 * std::numbers::pi;

// The functions that fill it return true only with r above 0; on false the callers fall back to a
// line or chords.
struct Circle {
    double cx;
    double cy;
    double r;
};

// A curve's circle is the one tangent to its heading at the node that passes through its end,
// which holds for the shortened curves of projected mode too.
bool curveCircle(const TrackNode& p, Circle& circle) {
    const TrackNode* end = p.next.size() > 0 ? p.next[0] : nullptr;
    if (!end) {
        return false;
    }
    const double dx = end->x - p.x;
    const double dy = end->y - p.y;
    // The unit normal to the left of the heading; the centre lies on it.
    const double nx = -std::sin(p.angle);
    const double ny = std::cos(p.angle);
    const double across = dx * nx + dy * ny;
    // An end straight ahead, or on the node itself, has no finite circle.
    if (std::fabs(across) < 1e-9) {
        return false;
    }
    // Puts node and end equally far from the centre. With heading 0 and the end at (100, 100),
    // across is 100 and rho 20000 / 200 = 100, so the centre is (0, 100). A negative rho puts it
    // on the right.
    const double rho = (dx * dx + dy * dy) / (2.0 * across);
    circle = {p.x + rho * nx, p.y + rho * ny, std::fabs(rho)};
    return true;
}

// The diverging arcs lie left or right of the points, by the side that the placement marked.
bool turnoutCircle(const TrackNode& p, int box, Circle& circle) {
    const TrackType& type = *p.type;
    const TrackNode* q = type.variant == 0 ? &p : (p.next.size() > 0 ? p.next[0] : nullptr);
    if (!q) {
        return false;
    }
    const bool lefthand = (p.shape & kRightHandShape) == 0;
    // The circle is tangent at q. Where q is the far node instead of the piece's own, left and
    // right change places.
    bool toLeft = lefthand == (type.variant == 0);
    double rho = type.radius;
    // The second arc either keeps the side with a radius of its own, or mirrors the first with the
    // same radius.
    if (box == 1) {
        if (KindOf(type).secondArc == SecondArc::Inner) {
            rho = type.aux;
        } else {
            toLeft = !toLeft;
        }
    }
    const double side = toLeft ? rho : -rho;
    circle = {q->x - side * std::sin(q->angle), q->y + side * std::cos(q->angle), rho};
    return rho > 0.0;
}

void addLine(const TrackNode& a, const TrackNode& b, std::vector<OutlinePart>& parts) {
    OutlinePart part;
    part.ax = a.x;
    part.ay = a.y;
    part.bx = b.x;
    part.by = b.y;
    part.za = a.z;
    part.zb = b.z;
    parts.push_back(part);
}

void addShapedPart(const WorldPart& w, std::vector<OutlinePart>& parts) {
    OutlinePart part;
    part.arc = w.arc;
    // A turn of -0.5 is stored from its far end with a sweep of 0.5; the heights must change
    // places with the points.
    const bool left = !w.arc || w.turn > 0;
    part.ax = left ? w.ax : w.bx;
    part.ay = left ? w.ay : w.by;
    part.bx = left ? w.bx : w.ax;
    part.by = left ? w.by : w.ay;
    part.za = left ? w.za : w.zb;
    part.zb = left ? w.zb : w.za;
    part.cx = w.cx;
    part.cy = w.cy;
    part.r = w.r;
    part.sweep = std::fabs(w.turn);
    parts.push_back(part);
}

void addArc(const Circle& c, const TrackNode& from, const TrackNode& to,
            std::vector<OutlinePart>& parts) {
    const double sx = from.x - c.cx, sy = from.y - c.cy;
    const double ex = to.x - c.cx, ey = to.y - c.cy;
    const double sl = std::sqrt(sx * sx + sy * sy), el = std::sqrt(ex * ex + ey * ey);
    // A node on the centre gives no direction in which to place an arc's end.
    if (sl <= 0.0 || el <= 0.0) {
        return;
    }
    OutlinePart part;
    part.arc = true;
    part.cx = c.cx;
    part.cy = c.cy;
    part.r = c.r;
    // The signed angle between the rays, at most half a turn. From a ray at 0 to one at -90
    // degrees it is negative, and the added turn makes it the 270 degrees of the long way round.
    double sweep = std::atan2(sx * ey - sy * ex, sx * ex + sy * ey);
    if (sweep <= 0.0) {
        sweep += kTurn;
    }
    // Equal rays would draw the whole circle; a piece that turns by nothing covers no more than
    // its node.
    part.sweep = sweep > kTurn - 1e-9 ? 0.0 : sweep;
    // Each ray is stretched to the radius, so the ends lie on the circle even where a node is
    // slightly off it.
    part.ax = c.cx + c.r * sx / sl;
    part.ay = c.cy + c.r * sy / sl;
    part.bx = c.cx + c.r * ex / el;
    part.by = c.cy + c.r * ey / el;
    part.za = from.z;
    part.zb = to.z;
    parts.push_back(part);
}

// mm that a chord of an easement may stray from it: far below any clearance.
constexpr double kChordPlay = 0.01;

// Leaves `part` starting at the point just reached, so successive calls make an unbroken chain.
void addPoint(double x, double y, double z, OutlinePart& part, std::vector<OutlinePart>& parts) {
    part.bx = x;
    part.by = y;
    part.zb = z;
    parts.push_back(part);
    part.ax = x;
    part.ay = y;
    part.za = z;
}

// A bent flexible piece: an arc about its centre, an easement as chords, with the height
// changing evenly along it.
void addBentFlex(const TrackNode& p, std::vector<OutlinePart>& parts) {
    const TrackNode* n = p.next.size() > 0 ? p.next[0] : nullptr;
    if (!n) {
        return;
    }
    // The last chord ends on the far end, wherever projected mode put it.
    const FlexBend bend = FlexBendOf(p, p.flexLength);
    if (bend.arc()) {
        Circle circle{};
        if (curveCircle(p, circle)) {
            // addArc measures from its first node in growing angle, so a bend to the right is
            // handed over from its far end.
            const bool left = bend.startCurvature > 0.0;
            addArc(circle, left ? p : *n, left ? *n : p, parts);
            return;
        }
    }
    // Also reached by an arc for which no circle was found.
    const int chords = FlexChords(bend, kChordPlay);
    const double c = std::cos(p.angle);
    const double s = std::sin(p.angle);
    OutlinePart part;
    part.ax = p.x;
    part.ay = p.y;
    part.za = p.z;
    for (int i = 1; i < chords; ++i) {
        // The offset is relative to the node and its heading, hence the rotation by the piece's
        // angle below.
        const FlexOffset at = FlexOffsetAt(bend, bend.length * i / chords);
        addPoint(p.x + at.dx * c - at.dy * s, p.y + at.dx * s + at.dy * c,
                 p.z + (n->z - p.z) * i / chords, part, parts);
    }
    addPoint(n->x, n->y, n->z, part, parts);
}

} // namespace

// Appends without clearing, so one list can gather several pieces; a node without a type adds
// nothing.
void PieceOutline(const TrackNode& p, std::vector<OutlinePart>& parts) {
    if (!p.type) {
        return;
    }
    if (KindOf(*p.type).fan) {
        for (int i = 0; i < p.ends(); ++i) {
            if (p.next[i]) {
                addLine(p, *p.next[i], parts);
            }
        }
        return;
    }
    if (p.type->shape) {
        ForEachShapedPart(p, [&parts](const WorldPart& w) { addShapedPart(w, parts); });
        return;
    }
    const PieceArcs arcs = KindOf(*p.type).arcs;
    if (arcs == PieceArcs::Turntable) {
        const double r = p.type->radius;
        OutlinePart part;
        part.arc = true;
        // The node lies on the rim, with the centre one radius ahead along its heading.
        part.cx = p.x + r * std::cos(p.angle);
        part.cy = p.y + r * std::sin(p.angle);
        part.r = r;
        part.sweep = kTurn;
        part.ax = part.bx = part.cx + r;
        part.ay = part.by = part.cy;
        part.za = part.zb = p.z;
        parts.push_back(part);
        return;
    }
    // Flexible track that is not bent goes on to the strokes below.
    if (HasNodeLength(*p.type) && FlexIsBent(p)) {
        addBentFlex(p, parts);
        return;
    }
    for (const Stroke& s : PieceStrokes(p)) {
        const TrackNode* from = StrokeNode(p, s.from);
        const TrackNode* to = StrokeNode(p, s.to);
        // A stroke that lacks a node is left out, and the others are still added.
        if (!from || !to) {
            continue;
        }
        Circle circle{};
        // An arc without a usable circle is entered as the straight line between its nodes.
        const bool round = s.arc && (arcs == PieceArcs::Curve ? curveCircle(p, circle)
                                                              : turnoutCircle(p, s.box, circle));
        if (round) {
            addArc(circle, *from, *to, parts);
        } else {
            addLine(*from, *to, parts);
        }
    }
}
