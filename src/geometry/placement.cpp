// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/placement.h"

#include "geometry/flex_path.h"
#include "geometry/geometry_context.h"
#include "geometry/heading_memo.h"
#include "kinds/kind_behaviour.h"
#include "kinds/shaped.h"
#include "library/track_derivation.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// What one walk remembers to spare trigonometry: cosine and sine per heading, and per curve
// row those of its turn.
class Walk : public HeadingMemo {
public:
    explicit Walk(GeometryContext& state) : state(state) {}

    // Sine and cosine of a curve row's own turn.
    std::pair<double, double> turnOf(const TrackType& type, double alpha) {
        Curve& memo = curves_[reinterpret_cast<uintptr_t>(&type) / sizeof(TrackType) % 16];
        if (memo.type != &type) {
            memo = {&type, std::sin(alpha), std::cos(alpha)};
        }
        return {memo.sinAlpha, memo.cosAlpha};
    }

    GeometryContext& state;
    // Asked once per walk rather than at every curve.
    const bool debug = DebugOutputEnabled();

private:
    struct Curve {
        const TrackType* type = nullptr;
        double sinAlpha = 0.0;
        double cosAlpha = 1.0;
    };
    std::array<Curve, 16> curves_{};
};

// On a grade the horizontal run is shorter than the piece; a height difference beyond the
// piece's length has no such run, and the piece then keeps its length.
double ProjectedLength(double s, double dz) {
    if (dz * dz > s * s) {
        return s;
    }
    return std::copysign(std::sqrt(s * s - dz * dz), s);
}

// Out of the way of the plain walk, which then inlines the placing of straights and curves.
[[gnu::cold]] double ProjectedStraight(double s, double dz, bool inch) {
    s = ProjectedLength(s, dz);
    if (DebugOutputEnabled()) {
        DebugPrintf("straight length: %s\n", FormatLength(s, 2, inch));
    }
    return s;
}

void PlaceStraight(const Walk& walk, const TrackNode& p, TrackNode& n, double s) {
    if (walk.state.display.Projected && n.z != p.z && s != 0.0) {
        s = ProjectedStraight(s, n.z - p.z, walk.state.units.InchUnits);
    }
    n.x = p.x + s * walk.cosTheta;
    n.y = p.y + s * walk.sinTheta;
    n.angle = p.angle;
}

void PlaceBentFlex(const Walk& walk, const TrackNode& p, TrackNode& n) {
    const FlexBend bend = PlacedFlexBend(walk.state.display, p);
    const FlexOffset end = FlexOffsetAt(bend, bend.length);
    n.x = p.x + end.dx * walk.cosTheta - end.dy * walk.sinTheta;
    n.y = p.y + end.dx * walk.sinTheta + end.dy * walk.cosTheta;
    n.angle = NormalizeAngle(p.angle + end.dangle);
}

void PlaceOffset(const Walk& walk, const TrackNode& p, TrackNode& n, const TrackEnd& end) {
    n.x = p.x + end.dx * walk.cosTheta - end.dy * walk.sinTheta;
    n.y = p.y + end.dx * walk.sinTheta + end.dy * walk.cosTheta;
    n.angle = NormalizeAngle(end.dangle + p.angle);
}

void PlaceTurntableEnd(const Walk& walk, const TrackNode& p, TrackNode& n, int i) {
    const double r = p.type->radius;
    const double cx = p.x + r * walk.cosTheta;
    const double cy = p.y + r * walk.sinTheta;
    n.angle = NormalizeAngle(p.angle + TurntablePosition(*p.type, i) * p.type->aux);
    n.x = cx + r * std::cos(n.angle);
    n.y = cy + r * std::sin(n.angle);
}

void PlaceSectorEnd(const TrackNode& p, TrackNode& n, int i) {
    const double r = p.type->radius;
    n.angle = NormalizeAngle(p.angle + TurntablePosition(*p.type, i) * p.type->aux);
    n.x = p.x + r * std::cos(n.angle);
    n.y = p.y + r * std::sin(n.angle);
}

// The cosine of the grade of an arc of length `arc` that climbs by dz.
double GradeCosine(double dz, double arc) {
    return std::cos(std::asin(dz / arc));
}

// A climb steeper than the arc is long has no grade angle; such a curve keeps its shape.
bool ProjectsCurve(const DisplaySwitches& display, double dz, double arc) {
    return display.Projected && dz != 0.0 && arc != 0.0 && std::fabs(dz / arc) <= 1.0;
}

// The curve of radius r turning by alpha, laid over the height difference dz, as it shows
// in the plan: tighter and turning further.
[[gnu::cold]] void ProjectCurve(double& r, double& alpha, double& sinAlpha, double& cosAlpha,
                                double dz, double arc, bool inch) {
    const double cosBeta = GradeCosine(dz, arc);
    if (DebugOutputEnabled()) {
        DebugPrintf("dz=%s, cosbeta=%s\n", FormatLength(dz, 4, inch), FormatNumber(cosBeta, 4));
    }
    r = cosBeta * cosBeta * r;
    alpha = alpha / cosBeta;
    if (DebugOutputEnabled()) {
        DebugPrintf("newcurve rad=%s ang=%s\n", FormatLength(r, 4, inch), FormatNumber(alpha, 4));
    }
    sinAlpha = std::sin(alpha);
    cosAlpha = std::cos(alpha);
}

void PlaceCurveEnd(Walk& walk, TrackNode& p) {
    const GeometryContext& state = walk.state;
    const double cosTheta = walk.cosTheta;
    const double sinTheta = walk.sinTheta;
    TrackNode& n = *p.next[0];
    const TrackType& type = *p.type;
    const bool inch = state.units.InchUnits;
    double r = type.radius;
    double alpha = std::fabs(type.end[0].dangle);
    const double dz = n.z - p.z;
    if (walk.debug) {
        DebugPrintf("orgcurve rad=%s ang=%s\n", FormatLength(r, 4, inch), FormatNumber(alpha, 4));
    }
    const double arc = alpha * r;
    auto [sinAlpha, cosAlpha] = walk.turnOf(type, alpha);
    if (ProjectsCurve(state.display, dz, arc)) {
        ProjectCurve(r, alpha, sinAlpha, cosAlpha, dz, arc, inch);
    }
    // Variant 0 turns left (+1), variant 1 right (-1). A factor instead of two branches, as
    // left and right curves follow each other at random; negation is exact, so the sums are
    // the same.
    const double turn = 1.0 - 2.0 * type.variant;
    const double fwd = r * sinAlpha;
    const double side = turn * (r * (1 - cosAlpha));
    n.x = p.x + fwd * cosTheta - side * sinTheta;
    n.y = p.y + fwd * sinTheta + side * cosTheta;
    n.angle = NormalizeAngle(p.angle + turn * alpha);
}

bool IsTurnout(const TrackType& type) {
    return KindOf(type).arcs == PieceArcs::Diverging;
}

// Whether the turnout's diverging arc leaves to the left when it is entered at the points.
bool LeftHanded(const TrackType& type) {
    const auto leftHanded = KindOf(type).leftHanded;
    return !leftHanded || leftHanded(type);
}

void SetShape(TrackNode& p, const KindBehaviour& kind) {
    const TrackType& type = *p.type;
    p.shape = type.variant;
    if (kind.leftHanded && !kind.leftHanded(type)) {
        p.shape |= kRightHandShape;
    }
}

// Entered at the points the left-hand arc lies to the left; entered at a far end the
// reference node looks back along the points, and the sides change over. Variant 0 is
// entered at the points.
Circle TurnoutCircle(const TrackNode& p, int box, HeadingMemo& headings) {
    const TrackType& type = *p.type;
    const TrackNode* q = type.variant == 0 ? &p : p.next[0];
    if (!q) {
        return {};
    }
    const bool toLeft = LeftHanded(type) == (type.variant == 0);
    const SecondArc second = KindOf(type).secondArc;
    const bool left = box == 0 || second != SecondArc::Mirrored ? toLeft : !toLeft;
    const double rho = box == 1 && second == SecondArc::Inner ? type.aux : type.radius;
    const double side = left ? rho : -rho;
    headings.turnTo(q->angle);
    return {q->x - side * headings.sinTheta, q->y + side * headings.cosTheta, rho};
}

// The circle of a curve from its radius, the size of its turn, its variant and, projected,
// its grade.
Circle CurveCircle(const DisplaySwitches& display, const TrackNode& p, HeadingMemo& headings) {
    const TrackType& type = *p.type;
    double r = type.radius;
    const double alpha = std::fabs(type.end[0].dangle);
    const double arc = alpha * r;
    if (p.next.size() > 0 && p.next[0]) {
        const double dz = p.next[0]->z - p.z;
        if (ProjectsCurve(display, dz, arc)) {
            const double cosBeta = GradeCosine(dz, arc);
            r = cosBeta * cosBeta * r;
        }
    }
    const double toCentre = (1.0 - 2.0 * type.variant) * r;
    headings.turnTo(p.angle);
    return {p.x - toCentre * headings.sinTheta, p.y + toCentre * headings.cosTheta, r};
}

// Places every end of p's piece and boxes its arcs; the walk then goes on into the ends.
void PlaceEnds(Walk& walk, TrackNode* p) {
    const GeometryContext& state = walk.state;
    const TrackType& type = *p->type;
    const int ends = type.ends;
    if (ends == 0) {
        return;
    }
    const KindBehaviour& kind = KindOf(type);
    const EndPlacing placing = kind.placing;
    walk.turnTo(p->angle);
    for (int i = 0; i < ends; ++i) {
        TrackNode* n = p->next[i];
        if (!n) {
            FatalError(*state.platform, "zero next node on %d", p->number);
        }
        switch (placing) {
        case EndPlacing::Straight:
            PlaceStraight(walk, *p, *n, type.end[i].dx);
            break;
        case EndPlacing::NodeLength:
            if (FlexIsBent(*p)) {
                PlaceBentFlex(walk, *p, *n);
            } else {
                PlaceStraight(walk, *p, *n, p->flexLength);
            }
            break;
        case EndPlacing::Curve:
            PlaceCurveEnd(walk, *p);
            break;
        case EndPlacing::Turntable:
            PlaceTurntableEnd(walk, *p, *n, i);
            break;
        case EndPlacing::Sector:
            PlaceSectorEnd(*p, *n, i);
            break;
        case EndPlacing::Offsets:
            PlaceOffset(walk, *p, *n, type.end[i < 3 ? i : 2]);
            break;
        }
    }
    SetShape(*p, kind);
}

// The heights and the placement in one walk. Only projected lengths need the heights, so
// otherwise the pieces are placed while the stations are carried on.
void RecomputeTree(Walk& walk, TrackNode* node) {
    auto place = [&walk](TrackNode* p) { PlaceEnds(walk, p); };
    auto nothing = [](TrackNode*) {};
    if (walk.state.display.Projected) {
        detail::interpolateFrom(*walk.state.platform, node, nothing, place);
    } else {
        detail::interpolateFrom(*walk.state.platform, node, place, nothing);
    }
}

} // namespace

void PlaceFrom(GeometryContext& state, TrackNode* node) {
    ++state.layout.revision;
    Walk walk(state);
    RecomputeTree(walk, node);
}

void PlaceLayout(GeometryContext& state) {
    ++state.layout.placements;
    ++state.layout.revision;
    Walk walk(state);
    for (TrackNode* root : state.layout.LayerRoot) {
        if (root) {
            RecomputeTree(walk, root);
        }
    }
}

void PlaceFollowers(GeometryContext& state, TrackNode* node) {
    ++state.layout.revision;
    Walk walk(state);
    WalkTree(node, [&walk](TrackNode* p) { PlaceEnds(walk, p); });
}

void PlaceCurve(GeometryContext& state, TrackNode* node) {
    ++state.layout.revision;
    Walk walk(state);
    walk.turnTo(node->angle);
    PlaceCurveEnd(walk, *node);
}

Circle PieceCircle(const DisplaySwitches& display, const TrackNode& p, int box,
                   HeadingMemo& headings) {
    if (!p.type) {
        return {};
    }
    switch (KindOf(*p.type).arcs) {
    case PieceArcs::Curve:
        return CurveCircle(display, p, headings);
    case PieceArcs::Turntable: {
        const double r = p.type->radius;
        headings.turnTo(p.angle);
        return {p.x + r * headings.cosTheta, p.y + r * headings.sinTheta, r};
    }
    case PieceArcs::Diverging:
        return TurnoutCircle(p, box, headings);
    case PieceArcs::None:
        break;
    }
    return {};
}

FlexBend PlacedFlexBend(const DisplaySwitches& display, const TrackNode& p) {
    double s = p.flexLength;
    const TrackNode* n = p.next.size() > 0 ? p.next[0] : nullptr;
    if (display.Projected && n && n->z != p.z && s != 0.0) {
        s = ProjectedLength(s, n->z - p.z);
    }
    return FlexBendOf(p, s);
}

void ForEachFlexChord(const DisplaySwitches& display, const TrackNode& p, HeadingMemo& headings,
                      double tolerance,
                      const std::function<void(double, double, double, double)>& chord) {
    const TrackNode* n = p.next.size() > 0 ? p.next[0] : nullptr;
    if (!n) {
        return;
    }
    const FlexBend bend = PlacedFlexBend(display, p);
    const int chords = FlexChords(bend, tolerance);
    headings.turnTo(p.angle);
    const double c = headings.cosTheta;
    const double sn = headings.sinTheta;
    double x = p.x;
    double y = p.y;
    double at = 0.0;
    for (int i = 1; i <= chords; ++i) {
        // The last chord ends on the far end itself, so that the piece meets its neighbour.
        double nx = n->x;
        double ny = n->y;
        if (i < chords) {
            const double to = bend.length * i / chords;
            const FlexOffset step = FlexStep(bend, at, to);
            at = to;
            nx = x + step.dx * c - step.dy * sn;
            ny = y + step.dx * sn + step.dy * c;
        }
        chord(x, y, nx, ny);
        x = nx;
        y = ny;
    }
}

Circle PieceArcBound(const TrackNode& p) {
    if (!p.type) {
        return {};
    }
    const TrackType& type = *p.type;
    if (type.shape) {
        Circle bound;
        ShapeBound(p, bound.cx, bound.cy, bound.r);
        return bound;
    }
    // Every arc's circle passes through the reference node, and a grade only tightens a curve.
    const TrackNode* q = IsTurnout(type) && type.variant != 0 ? p.next[0] : &p;
    if (!q) {
        return {};
    }
    const double reach = KindOf(type).secondArc == SecondArc::Inner
                             ? std::max(std::fabs(type.radius), std::fabs(type.aux))
                             : std::fabs(type.radius);
    return {q->x, q->y, 2.0 * reach};
}

void InitEndNode(GeometryContext& state, TrackNode* node) {
    node->type = state.library.endType();
    node->shape = 0;
    node->x = 0.0;
    node->y = 0.0;
    node->angle = 0.0;
    node->layer = static_cast<uint8_t>(state.layout.ActiveLayer);
}

void ResetLayout(GeometryContext& state) {
    Layout& layout = state.layout;
    state.history.clear();
    layout.CurNode = nullptr;
    layout.NodeHit = nullptr;
    layout.ShiftNode = nullptr;
    for (int i = 0; i < kLayerCount; ++i) {
        FreeTree(layout, layout.LayerRoot[i]);
        TrackNode* root = NewNode(layout, 0);
        layout.LayerRoot[i] = root;
        InitEndNode(state, root);
        root->prev = &layout.LayerRoot[i];
        root->x = 100.0 * i;
        root->layer = static_cast<uint8_t>(i);
        root->flags = kFixedZ;
    }
    layout.CurNode = layout.LayerRoot[0];
}
