// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/layout_generator.h"

#include "geometry/placement.h"
#include "model/nodes.h"
#include "units/numbers.h"
#include "view/recompute.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds track libraries and layouts in memory for tests. The row helpers take the next free
// library row and work out where a piece's far ends lie from its length, radius and angle;
// variants sit side by side, so adding to the first row's pointer reaches them. Layouts grow from
// the layer roots: a piece laid on an open end gives that node new open ends of its own. Numbering
// and placement come last, once the tree is complete.
TrackType* NewRow(TrackLibrary& library, const std::string& name, int16_t kind, uint8_t variant,
                  uint8_t ends) {
    // at() throws when the table is full instead of writing past it. The reset clears whatever an
    // earlier library left in the row.
    TrackType& row = library.TrackTypes.at(library.TrackTypeCount++);
    row = TrackType{};
    row.name = name;
    row.kind = kind;
    row.variant = variant;
    row.ends = ends;
    return &row;
}

// A small deterministic generator, so that layouts are the same with every standard library.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // 0 .. n-1
    int below(int n) {
        // The low bits of such a sequence repeat quickly, so the result comes from the upper 24; n
        // must be above zero. Seed 0 starts at state 1, steps to 1015568748, and below(100) gives
        // 3967065 % 100 = 65.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
    }

private:
    uint32_t state_;
};

struct Generator {
    AppState& state;
    GeneratorRows rows;
    Random random;
    int remaining;

    TrackType* choose(int depth) {
        // No row laid here has more than three far ends, so with three nodes left any piece fits;
        // below that, straights use them up one by one. This makes the node count come out exact.
        if (remaining < 3) {
            return rows.straight;
        }
        const int roll = random.below(100);
        if (roll < 38) {
            return rows.straight;
        }
        if (roll < 68) {
            return rows.curve + random.below(2);
        }
        if (roll < 80) {
            return rows.flex;
        }
        if (depth >= 3) {
            return rows.straight;
        }
        if (roll < 95) {
            // Mostly entered at the points, now and then from a far end.
            const int pick = random.below(8);
            // Picks 0 to 3 give the left turnout and 4 and 5 the right one, both from the points;
            // 6 and 7 give rows.turnout + 1 and + 2.
            return pick < 4 ? rows.turnout : pick < 6 ? rows.turnoutRight : rows.turnout + pick - 5;
        }
        if (roll < 98) {
            return rows.turnout3;
        }
        return rows.cross;
    }

    // Lays up to `pieces` pieces along a line; every branch gets a spur first.
    void grow(TrackNode* end, int pieces, int depth) {
        for (int k = 0; k < pieces && remaining > 0; ++k) {
            TrackType* type = choose(depth);
            // Drawn even when the piece is not flexible; making the draw conditional would change
            // the layouts that existing seeds give.
            const double flexLength = 50.0 + random.below(400);
            TrackNode* first = AppendPiece(state, end, type, flexLength);
            remaining -= type->ends;
            if (random.below(20) == 0) {
                end->flags |= kHidden;
            }
            if (random.below(40) == 0) {
                first->flags |= kFixedZ;
                first->z = random.below(120);
            }
            // Branches draw on the same remaining budget before the main line goes on. Once it is
            // spent, a call lays nothing and the branch stays an open end.
            for (int i = 1; i < type->ends; ++i) {
                grow(end->next[i], 2 + random.below(10), depth + 1);
            }
            end = first;
        }
    }
};

} // namespace

TrackType* AddStraightRow(TrackLibrary& library, const std::string& name, double length) {
    TrackType* row = NewRow(library, name, KindStraight, 0, 1);
    row->end[0] = {length, 0.0, 0.0};
    row->stationLength = length;
    return row;
}

TrackType* AddCurveRows(TrackLibrary& library, const std::string& name, double radius,
                        double degrees) {
    // Radius 228 and 30 degrees put the far end 114 along and about 30.5 across, with an arc
    // length of about 119.4. The right-hand row mirrors dy and the angle but keeps the same
    // length.
    const double a = DegToRad(degrees);
    const double dx = radius * std::sin(a);
    const double dy = radius * (1 - std::cos(a));
    TrackType* left = NewRow(library, name, KindCurve, 0, 1);
    left->radius = radius;
    left->end[0] = {dx, dy, a};
    left->stationLength = a * radius;
    TrackType* right = NewRow(library, name, KindCurve, 1, 1);
    right->radius = radius;
    right->end[0] = {dx, -dy, -a};
    right->stationLength = a * radius;
    return left;
}

TrackType* AddTurnoutRows(TrackLibrary& library, const std::string& name, double length,
                          double radius, double degrees, double extra) {
    const double a = DegToRad(degrees);
    // A right-hand turnout comes with negative degrees. The sign goes into cdy and cy, while fabs
    // keeps cdx pointing forward: -15 degrees at radius 228 gives about 59.0 and -7.8.
    const double s = a < 0 ? -1.0 : 1.0;
    const double cdx = std::fabs(radius * std::sin(a));
    const double cdy = s * radius * (1 - std::cos(a));
    const double cx = cdx + extra * std::cos(a);
    const double cy = cdy + s * std::fabs(extra * std::sin(a));
    // Row v holds the other two ends as seen on entering at the points, the straight end or the
    // branch, with the entry as origin. For length 111, radius 228 and 15 degrees, the straight
    // end sees the points at (111, 0) and the branch at about (52.0, -7.8), heading 195 degrees.
    const TrackEnd ends[3][2] = {
        {{length, 0, 0}, {cx, cy, a}},
        {{length, 0, 0}, {length - cx, -cy, kPi + a}},
        {{cdx + extra, -cdy, kTwoPi - a},
         {cdx - length * std::cos(a) + extra, length * std::sin(a) - cdy, kPi - a}}};
    TrackType* first = nullptr;
    for (uint8_t v = 0; v < 3; ++v) {
        TrackType* row = NewRow(library, name, KindTurnout, v, 2);
        row->radius = radius;
        row->end[0] = ends[v][0];
        row->end[1] = ends[v][1];
        first = first ? first : row;
    }
    return first;
}

TrackType* AddTurnout3Rows(TrackLibrary& library, const std::string& name, double length,
                           double radius, double degrees, double extra) {
    const double a = DegToRad(std::fabs(degrees));
    const double cdx = radius * std::sin(a);
    const double cdy = radius * (1 - std::cos(a));
    const double cx = cdx + extra * std::cos(a);
    const double cy = cdy + extra * std::sin(a);
    // q1 and q2 place one branch's end as seen from the other's; they come to 2 * cy * sin(a) and
    // 2 * cy * cos(a). For W3, cy is about 10.4, giving roughly 5.4 and 20.0.
    const double q1 = (1 - std::cos(a)) * cdx + std::sin(a) * cdy + (1 - std::cos(2 * a)) * extra;
    const double q2 = std::sin(a) * cdx + (std::cos(a) - 1) * cdy + std::sin(2 * a) * extra;
    const double bx = cdx - length * std::cos(a) + extra;
    const TrackEnd ends[4][3] = {
        {{length, 0, 0}, {cx, cy, a}, {cx, -cy, kTwoPi - a}},
        {{length, 0, 0}, {length - cx, cy, kPi - a}, {length - cx, -cy, kPi + a}},
        {{cdx + extra, -cdy, kTwoPi - a},
         {bx, length * std::sin(a) - cdy, kPi - a},
         {q1, q2, kPi - 2 * a}},
        {{cdx + extra, cdy, a}, {bx, cdy - length * std::sin(a), kPi + a}, {q1, -q2, kPi + 2 * a}}};
    TrackType* first = nullptr;
    for (uint8_t v = 0; v < 4; ++v) {
        TrackType* row = NewRow(library, name, KindTurnout3, v, 3);
        row->radius = radius;
        row->aux = extra;
        for (int i = 0; i < 3; ++i) {
            row->end[i] = ends[v][i];
        }
        first = first ? first : row;
    }
    return first;
}

TrackType* AddCrossRows(TrackLibrary& library, const std::string& name, double length,
                        double degrees) {
    const double a = DegToRad(degrees);
    // The tracks cross at their midpoints, so a half turn maps the piece onto itself and two rows
    // serve all four ends.
    const double h = 0.5 * length;
    const double hx = h * std::cos(a);
    const double hy = h * std::sin(a);
    TrackType* first = NewRow(library, name, KindCross, 0, 3);
    first->end[0] = {length, 0, 0};
    first->end[1] = {h - hx, hy, kPi - a};
    first->end[2] = {h + hx, -hy, kTwoPi - a};
    TrackType* second = NewRow(library, name, KindCross, 1, 3);
    second->end[0] = {length, 0, 0};
    second->end[1] = {h + hx, hy, a};
    second->end[2] = {h - hx, -hy, kPi + a};
    return first;
}

TrackType* AddTurntableRow(TrackLibrary& library, const std::string& name, double radius,
                           double stepDegrees) {
    const double a = DegToRad(stepDegrees);
    const double count = kTwoPi / a;
    // Rounded, since the quotient may fall just under a whole number: 7.5 degrees gives 48 ends.
    // The count must fit in uint8_t, so 255 is the limit.
    TrackType* row = NewRow(library, name, KindTurntable, 0,
                            static_cast<uint8_t>(count > 0 ? count + 0.5 : count - 0.5));
    row->radius = radius;
    row->aux = a;
    return row;
}

TrackType* AddFlexRow(TrackLibrary& library, const std::string& name) {
    return NewRow(library, name, KindFlex, 0, 1);
}

TrackType* AddTextRow(TrackLibrary& library, const std::string& name) {
    return NewRow(library, name, KindText, 0, 0);
}

GeneratorRows FillGeneratorLibrary(TrackLibrary& library) {
    GeneratorRows rows;
    rows.straight = AddStraightRow(library, "G1", 104.2);
    rows.curve = AddCurveRows(library, "R2", 228.0, 30.0);
    rows.turnout = AddTurnoutRows(library, "WL", 111.0, 228.0, 15.0, 0.0);
    rows.turnoutRight = AddTurnoutRows(library, "WR", 111.0, 228.0, -15.0, 0.0);
    rows.turnout3 = AddTurnout3Rows(library, "W3", 111.0, 228.0, 15.0, 10.0);
    rows.cross = AddCrossRows(library, "K15", 111.0, 15.0);
    rows.flex = AddFlexRow(library, "Flex");
    return rows;
}

TrackNode* AppendPiece(AppState& state, TrackNode* openEnd, TrackType* type, double flexLength) {
    const int ends = type->ends;
    TrackNode* node = EnsureSlots(openEnd, ends);
    node->type = type;
    if (type->kind == KindFlex) {
        node->flexLength = flexLength;
    }
    for (int i = 0; i < ends; ++i) {
        TrackNode* end = NewNode(state.layout, static_cast<uint16_t>(ends));
        node->next[i] = end;
        // The back link points at the parent's slot, not at the parent, so it holds only while
        // that slot stays where it is.
        end->prev = &node->next[i];
        InitEndNode(state, end);
        end->layer = node->layer;
    }
    return ends > 0 ? node->next[0] : nullptr;
}

GeneratorRows GenerateLayout(AppState& state, int nodeCount, uint32_t seed) {
    Generator generator{state, FillGeneratorLibrary(state.library), Random(seed), 0};
    NewLayout(state);
    // The layer roots are nodes too and come off the total. Of 100 nodes 92 remain: seven layers
    // get 92 / 8 = 11 each and the last takes the other 15.
    const int pieces = nodeCount - kLayerCount;
    TrackNode* current = nullptr;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        generator.remaining =
            layer == kLayerCount - 1 ? pieces - pieces / kLayerCount * layer : pieces / kLayerCount;
        TrackNode* end = state.layout.LayerRoot[layer];
        generator.grow(end, 1 << 30, 0);
        if (layer == 0) {
            current = end;
            while (current->ends() > 0) {
                current = current->next[0];
            }
        }
    }
    // Every layer turns about its own root; the roots stand apart so the lines do not overlap.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        state.layout.LayerRoot[layer]->y = 3000.0 * layer;
    }
    state.layout.CurNode = current;
    RenumberNodes(state);
    RecomputeLayout(state);
    return generator.rows;
}

GeneratorRows GenerateCircle(AppState& state, int curves) {
    const GeneratorRows rows = FillGeneratorLibrary(state.library);
    NewLayout(state);
    TrackNode* end = state.layout.LayerRoot[0];
    for (int k = 0; k < curves; ++k) {
        end = AppendPiece(state, end, rows.curve);
    }
    state.layout.CurNode = end;
    RenumberNodes(state);
    RecomputeLayout(state);
    return rows;
}

GeneratorRows GenerateStations(AppState& state, int nodeCount) {
    const GeneratorRows rows = FillGeneratorLibrary(state.library);
    NewLayout(state);
    // Each station: the two turnouts and the siding's four straights on one side, the main
    // line's five straights beside them; 13 nodes.
    constexpr int kStationNodes = 13;
    constexpr double kLineSpacing = 400.0;
    // Both divisions round down: with 850 nodes, 842 / 13 gives 64 stations, eight on each layer.
    const int stations = std::max(0, nodeCount - kLayerCount) / kStationNodes / kLayerCount;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        TrackNode* end = state.layout.LayerRoot[layer];
        end->x = 0.0;
        end->y = layer * kLineSpacing;
        end->angle = 0.0;
        for (int k = 0; k < stations; ++k) {
            TrackNode* turnout = end;
            AppendPiece(state, turnout, rows.turnout);
            TrackNode* siding = AppendPiece(state, turnout->next[1], rows.straight);
            // Kept because the siding goes on from this turnout's branch, next[1], which turns it
            // parallel to the main line again; next[0] stays open.
            TrackNode* back = siding;
            AppendPiece(state, back, rows.turnoutRight);
            siding = back->next[1];
            for (int s = 0; s < 3; ++s) {
                siding = AppendPiece(state, siding, rows.straight);
            }
            end = turnout->next[0];
            for (int s = 0; s < 5; ++s) {
                end = AppendPiece(state, end, rows.straight);
            }
        }
    }
    state.layout.CurNode = state.layout.LayerRoot[0];
    RenumberNodes(state);
    RecomputeLayout(state);
    return rows;
}

int CountNodes(const Layout& layout) {
    int count = 0;
    WalkLayout(layout, [&count](TrackNode*) { ++count; });
    return count;
}
