// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/piece_strokes.h"

#include <array>

namespace {

// Describes each kind of track piece as a short list of lines and arcs between a node and its
// followers, without coordinates. PieceStrokes picks the table by the kind of the piece and
// byShape finds the row for its shape. The result is a view into constant tables, so it stays
// valid and nobody frees it. A drawer then passes each end of a stroke to StrokeNode to get the
// actual node.
struct ShapeStrokes {
    uint8_t shape;
    int count;
    std::array<Stroke, 4> strokes;
};

constexpr Stroke arc0(At from, At to) {
    return {true, from, to, 0};
}
constexpr Stroke arc1(At from, At to) {
    return {true, from, to, 1};
}
constexpr Stroke line(At from, At to) {
    return {false, from, to, 0};
}

using enum At;

constexpr std::array<Stroke, 1> kStraightStrokes{line(P, N0)};
constexpr std::array<Stroke, 2> kCrossStrokes{line(P, N0), line(N1, N2)};

// Arcs run counter-clockwise, so a bend to the other side is the same arc with its ends swapped.
constexpr std::array<ShapeStrokes, 2> kCurveStrokes{{
    {0, 1, {arc0(P, N0)}},
    {1, 1, {arc0(N0, P)}},
}};

constexpr std::array<ShapeStrokes, 2> kCrossOutStrokes{{
    {0, 4, {line(P, N2), line(N0, N1), line(P, N0), line(N1, N2)}},
    {1, 4, {line(P, N1), line(N0, N2), line(P, N0), line(N1, N2)}},
}};

// Shapes 128 to 130 are 0 to 2 with the arc's ends swapped and the same line.
constexpr std::array<ShapeStrokes, 6> kTurnoutStrokes{{
    {0, 2, {arc0(P, N1), line(P, N0)}},
    {1, 2, {arc0(N0, N1), line(P, N0)}},
    {2, 2, {arc0(N0, P), line(N0, N1)}},
    {128, 2, {arc0(N1, P), line(P, N0)}},
    {129, 2, {arc0(N1, N0), line(P, N0)}},
    {130, 2, {arc0(P, N0), line(N0, N1)}},
}};

constexpr std::array<ShapeStrokes, 6> kTurnoutBStrokes{{
    {0, 2, {arc0(P, N0), arc1(P, N1)}},
    {1, 2, {arc0(N0, P), arc1(N0, N1)}},
    {2, 2, {arc0(N0, N1), arc1(N0, P)}},
    {128, 2, {arc0(N0, P), arc1(N1, P)}},
    {129, 2, {arc0(P, N0), arc1(N1, N0)}},
    {130, 2, {arc0(N1, N0), arc1(P, N0)}},
}};

constexpr std::array<ShapeStrokes, 4> kTurnout3Strokes{{
    {0, 3, {arc0(P, N1), arc1(N2, P), line(P, N0)}},
    {1, 3, {arc0(N0, N2), arc1(N1, N0), line(P, N0)}},
    {2, 3, {arc0(N0, P), arc1(N2, N0), line(N0, N1)}},
    {3, 3, {arc0(N0, N2), arc1(P, N0), line(N0, N1)}},
}};

template <std::size_t N>
std::span<const Stroke> byShape(const TrackNode& p, const std::array<ShapeStrokes, N>& table) {
    for (const ShapeStrokes& rule : table) {
        if (rule.shape == p.shape) {
            // Only the first count entries are real; the rest of the four are padding. The span
            // points into the table, so rule must stay a reference.
            return {rule.strokes.data(), static_cast<std::size_t>(rule.count)};
        }
    }
    return {};
}

} // namespace

std::span<const Stroke> PieceStrokes(const TrackNode& p) {
    if (!p.type) {
        return {};
    }
    switch (p.type->kind) {
    case KindStraight:
    case KindFlex:
        return kStraightStrokes;
    case KindCurve:
        return byShape(p, kCurveStrokes);
    case KindTurnout:
        return byShape(p, kTurnoutStrokes);
    case KindTurnoutB:
        return byShape(p, kTurnoutBStrokes);
    case KindTurnout3:
        return byShape(p, kTurnout3Strokes);
    case KindCross:
        return kCrossStrokes;
    case KindCrossOut:
        // Shapes without their own diagonals still draw the two through lines.
        if (p.shape > 1) {
            return kCrossStrokes;
        }
        return byShape(p, kCrossOutStrokes);
    default:
        return {};
    }
}

const TrackNode* StrokeNode(const TrackNode& p, At at) {
    if (at == P) {
        return &p;
    }
    // P is 0 and the followers start at 1, so N0 gives index 0 and N2 gives index 2.
    const auto i = static_cast<std::size_t>(at) - 1;
    return i < p.next.size() ? p.next[i] : nullptr;
}
