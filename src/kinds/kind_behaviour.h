// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/track_node.h"

#include <cstdint>
#include <span>
#include <string>

// The node a stroke of a piece starts or ends at: the node itself or one of its followers.
enum class At : uint8_t { P, N0, N1, N2 };

// One line, or one arc in the node's arc box `box`, counter-clockwise from `from` to `to`.
struct Stroke {
    bool arc;
    At from;
    At to;
    uint8_t box;
};

// The strokes of one shape of a piece (its variant, with the right-hand bit for turnouts).
struct ShapeStrokes {
    uint8_t shape;
    uint8_t count;
    Stroke strokes[4];
};

// How the placement lays the far ends of a piece out from its node.
enum class EndPlacing : uint8_t {
    // Each end by its offsets in the row.
    Offsets,
    // Straight ahead by end 0's forward offset.
    Straight,
    // Straight ahead by the length that the node carries.
    NodeLength,
    // Along the arc of the row's radius by the size of end 0's turn, left for variant 0.
    Curve,
    // On the turntable's circle, a step apart.
    Turntable,
    // At the far end of a deck that pivots at the node, by the steps of their positions.
    Sector,
};

// The circles of a piece's arcs.
enum class PieceArcs : uint8_t {
    None,
    // Tangent to the node's heading, through the end.
    Curve,
    // The whole circle of radius `radius` ahead of the node.
    Turntable,
    // Diverging arcs tangent at the points, to the side that the turnout's hand gives.
    Diverging,
};

// What the second diverging arc (box 1) is to the first.
enum class SecondArc : uint8_t {
    // The same circle.
    Same,
    // The same radius to the other side.
    Mirrored,
    // Radius `aux` to the same side.
    Inner,
};

// A point of the track menu's icons, in its logical units of 0.1 mm with y upward.
struct IconPoint {
    int x;
    int y;
};

// What an icon draws with: the track menu's drawing context behind it.
class IconPen {
public:
    virtual ~IconPen() = default;
    virtual void line(IconPoint from, IconPoint to) = 0;
    // The arc of the circle around c counter-clockwise on the screen from the ray towards s to
    // the ray towards e.
    virtual void arc(IconPoint c, int r, IconPoint s, IconPoint e) = 0;
    // The ellipse in the box between two corners.
    virtual void ellipse(IconPoint a, IconPoint b) = 0;
    // The end marker that lays the k-th variant of the row.
    virtual void marker(IconPoint at, int k) = 0;
};

// One kind of piece: everything that the program does differently for it. The row's numbers
// and their derivation into variants are the library's; the rest asks this table.
struct KindBehaviour {
    // The kind's word in the parts list; empty for what is no piece.
    const char* word = "";
    EndPlacing placing = EndPlacing::Offsets;
    PieceArcs arcs = PieceArcs::None;
    SecondArc secondArc = SecondArc::Same;
    // Whether a turnout's diverging arcs leave to the left when it is entered at the points;
    // none where they always do.
    bool (*leftHanded)(const TrackType& type) = nullptr;
    // The strokes by shape, and those of every shape without a rule of its own.
    std::span<const ShapeStrokes> shapeStrokes = {};
    std::span<const Stroke> otherStrokes = {};
    // Draws the row's track-menu icon with its upper edge on y and returns its height; the
    // markers only when visible. None for a row without an icon.
    int (*menuIcon)(IconPen& pen, int x, int y, const TrackType& row, bool visible) = nullptr;
    // The ends that the variants enter the piece by, for the menu's hint; a piece that is
    // entered only one way says its name alone.
    bool namedAlone = false;
    std::span<const char* const> entries = {};
    // A text line of the track menu: its name at the left margin, no icon.
    bool menuText = false;
    // A piece with no far end, which ends the track: it is laid only at an open end.
    bool endsTrack = false;
    // Drawn as a line from its node to each far end.
    bool fan = false;
};

inline constexpr int kKindCodes = 25;

// Indexed by the row's kind code; the codes that name no kind hold the open end.
extern const KindBehaviour* const kPieceKinds[kKindCodes];

// The kind of the row; that of an open end for a code that names no kind.
inline const KindBehaviour& KindOf(const TrackType& type) {
    const auto code = static_cast<uint16_t>(type.kind);
    return *kPieceKinds[code < kKindCodes ? code : 0];
}

// The lines and arcs of the piece that leaves the node, in the order they are drawn; none for
// an open end, a text row, a turntable (its circle) or a shape that has no rule.
std::span<const Stroke> PieceStrokes(const TrackNode& node);

// The node a stroke names, or null where the piece has no such follower.
const TrackNode* StrokeNode(const TrackNode& p, At at);
