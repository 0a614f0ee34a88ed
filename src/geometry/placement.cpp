#include "geometry/placement.h"

#include "geometry/numbers.h"
#include "model/app_state.h"
#include "model/node_info.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "view/view_transform.h"

#include <cmath>

namespace {

struct Point {
    double x;
    double y;
};

Point LeftOf(const TrackNode& q, double rho) {
    return {q.x - rho * std::sin(q.angle), q.y + rho * std::cos(q.angle)};
}

Point RightOf(const TrackNode& q, double rho) {
    return {q.x + rho * std::sin(q.angle), q.y - rho * std::cos(q.angle)};
}

// On a grade the horizontal run is shorter than the piece; a height difference beyond the
// piece's length has no such run, and the piece then keeps its length.
double ProjectedLength(double s, double dz) {
    if (dz * dz > s * s) {
        return s;
    }
    return std::copysign(std::sqrt(s * s - dz * dz), s);
}

void PlaceStraight(const AppState& state, const TrackNode& p, TrackNode& n, double s,
                   double cosTheta, double sinTheta) {
    if (state.switches.Projected && n.z != p.z && s != 0.0) {
        s = ProjectedLength(s, n.z - p.z);
        if (DebugOutputEnabled()) {
            DebugPrintf("straight length: %s\n", FormatLength(s, 2, state.switches.InchUnits));
        }
    }
    n.x = p.x + s * cosTheta;
    n.y = p.y + s * sinTheta;
    n.angle = p.angle;
}

void PlaceOffset(const TrackNode& p, TrackNode& n, const TrackEnd& end, double cosTheta,
                 double sinTheta) {
    n.x = p.x + end.dx * cosTheta - end.dy * sinTheta;
    n.y = p.y + end.dx * sinTheta + end.dy * cosTheta;
    n.angle = NormalizeAngle(end.dangle + p.angle);
}

void PlaceTurntableEnd(const ViewState& view, TrackNode& p, TrackNode& n, int i, double cosTheta,
                       double sinTheta) {
    const double r = p.type->radius;
    const double cx = p.x + r * cosTheta;
    const double cy = p.y + r * sinTheta;
    if (i == 0) {
        ArcBoxAround(view, p.arcBox[0], cx, cy, r);
    }
    n.angle = NormalizeAngle(p.angle + (i + 1) * p.type->aux);
    n.x = cx + r * std::cos(n.angle);
    n.y = cy + r * std::sin(n.angle);
}

// Places every end of p's piece and boxes its arcs; the walk then goes on into the ends.
void PlaceEnds(AppState& state, TrackNode* p) {
    const TrackType& type = *p->type;
    const int ends = type.ends;
    if (ends == 0) {
        return;
    }
    const double cosTheta = std::cos(p->angle);
    const double sinTheta = std::sin(p->angle);
    for (int i = 0; i < ends; ++i) {
        TrackNode* n = p->next[i];
        if (!n) {
            FatalError(*state.platform, "zero next node on %d", p->number);
        }
        switch (type.kind) {
        case KindStraight:
            PlaceStraight(state, *p, *n, type.end[i].dx, cosTheta, sinTheta);
            break;
        case KindFlex:
            PlaceStraight(state, *p, *n, p->flexLength, cosTheta, sinTheta);
            break;
        case KindCurve:
            PlaceCurve(state, p);
            break;
        case KindTurntable:
            PlaceTurntableEnd(state.view, *p, *n, i, cosTheta, sinTheta);
            break;
        default:
            PlaceOffset(*p, *n, type.end[i < 3 ? i : 2], cosTheta, sinTheta);
            break;
        }
        UpdateScreenFields(state.view, n);
    }
    TurnoutArcBoxes(state.view, p);
}

} // namespace

void RecomputeFrom(AppState& state, TrackNode* node) {
    InterpolateZ(state, node);
    UpdateScreenFields(state.view, node);
    PlaceFollowers(state, node);
    ShowNodeStatus(state, state.layout.CurNode);
}

void RecomputeLayout(AppState& state) {
    for (TrackNode* root : state.layout.LayerRoot) {
        if (!root) {
            continue;
        }
        UpdateScreenFields(state.view, root);
        InterpolateZ(state, root);
        PlaceFollowers(state, root);
    }
    ShowNodeStatus(state, state.layout.CurNode);
}

void PlaceFollowers(AppState& state, TrackNode* node) {
    WalkTree(node, [&state](TrackNode* p) { PlaceEnds(state, p); });
}

void PlaceCurve(AppState& state, TrackNode* node) {
    TrackNode& p = *node;
    TrackNode& n = *p.next[0];
    const TrackType& type = *p.type;
    const bool inch = state.switches.InchUnits;
    double r = type.radius;
    double alpha = std::fabs(type.end[0].dangle);
    const double dz = n.z - p.z;
    if (DebugOutputEnabled()) {
        DebugPrintf("orgcurve rad=%s ang=%s\n", FormatLength(r, 4, inch), FormatNumber(alpha, 4));
    }
    const double arc = alpha * r;
    // A climb steeper than the arc is long has no grade angle; such a curve keeps its shape.
    if (state.switches.Projected && dz != 0.0 && arc != 0.0 && std::fabs(dz / arc) <= 1.0) {
        const double cosBeta = std::cos(std::asin(dz / arc));
        if (DebugOutputEnabled()) {
            DebugPrintf("dz=%s, cosbeta=%s\n", FormatLength(dz, 4, inch), FormatNumber(cosBeta, 4));
        }
        r = cosBeta * cosBeta * r;
        alpha = alpha / cosBeta;
        if (DebugOutputEnabled()) {
            DebugPrintf("newcurve rad=%s ang=%s\n", FormatLength(r, 4, inch),
                        FormatNumber(alpha, 4));
        }
    }
    const double cosTheta = std::cos(p.angle);
    const double sinTheta = std::sin(p.angle);
    const double fwd = r * std::sin(alpha);
    const double side = r * (1 - std::cos(alpha));
    Point centre;
    if (type.variant == 0) {
        n.x = p.x + fwd * cosTheta - side * sinTheta;
        n.y = p.y + fwd * sinTheta + side * cosTheta;
        n.angle = NormalizeAngle(p.angle + alpha);
        centre = {p.x - r * sinTheta, p.y + r * cosTheta};
    } else {
        n.x = p.x + fwd * cosTheta + side * sinTheta;
        n.y = p.y + fwd * sinTheta - side * cosTheta;
        n.angle = NormalizeAngle(p.angle - alpha);
        centre = {p.x + r * sinTheta, p.y - r * cosTheta};
    }
    ArcBoxAround(state.view, p.arcBox[0], centre.x, centre.y, r);
}

void UpdateScreenFields(const ViewState& view, TrackNode* node) {
    node->screenX = WorldToWinX(view, node->x);
    node->screenY = WorldToWinY(view, node->y);
    node->screenAngle = ClampedInt(RadToDeg(node->angle));
}

void ArcBoxAround(const ViewState& view, WinRect& box, double cx, double cy, double r) {
    box.left = WorldToWinX(view, cx - r);
    box.top = WorldToWinY(view, cy + r);
    box.right = WorldToWinX(view, cx + r);
    box.bottom = WorldToWinY(view, cy - r);
}

void TurnoutArcBoxes(const ViewState& view, TrackNode* node) {
    TrackNode& p = *node;
    const TrackType& type = *p.type;
    p.shape = type.variant;
    if (type.kind != KindTurnout && type.kind != KindTurnoutB && type.kind != KindTurnout3) {
        return;
    }
    const TrackNode& q = type.variant == 0 ? p : *p.next[0];
    // Entered at the points the left-hand arc lies to the left; entered at a far end the
    // reference node looks back along the points, and the sides change over.
    bool lefthand;
    switch (type.kind) {
    case KindTurnout:
        lefthand = type.variant == 0   ? type.end[1].dangle >= 0
                   : type.variant == 1 ? type.end[1].dangle >= kPi
                                       : type.end[0].dangle <= kTwoPi;
        break;
    case KindTurnoutB:
        lefthand = type.variant == 0 ? type.end[0].dangle >= 0 : type.end[0].dangle <= kTwoPi;
        break;
    default:
        lefthand = true;
        break;
    }
    const bool toLeft = lefthand == (type.variant == 0);
    if (!lefthand) {
        p.shape |= kRightHandShape;
    }
    auto centre = [&q](bool left, double rho) { return left ? LeftOf(q, rho) : RightOf(q, rho); };
    const Point first = centre(toLeft, type.radius);
    ArcBoxAround(view, p.arcBox[0], first.x, first.y, type.radius);
    if (type.kind == KindTurnoutB) {
        const Point second = centre(toLeft, type.aux);
        ArcBoxAround(view, p.arcBox[1], second.x, second.y, type.aux);
    } else if (type.kind == KindTurnout3) {
        const Point second = centre(!toLeft, type.radius);
        ArcBoxAround(view, p.arcBox[1], second.x, second.y, type.radius);
    }
}
