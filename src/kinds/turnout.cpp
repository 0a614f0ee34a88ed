// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/icon_numbers.h"
#include "kinds/kinds.h"
#include "kinds/stroke_rules.h"
#include "units/numbers.h"

#include <cstdlib>

namespace {

using namespace stroke_rules;

// Draws a turnout as one arc and one straight line, on the layout and in the menu. Shapes 0 to 2
// are the left-hand variants; adding 128 gives the right-hand one, with the arc's ends swapped
// because strokes run counter-clockwise. In variants 1 and 2 the points are N0, since the piece is
// entered from a far end.
constexpr ShapeStrokes kStrokes[]{
    {0, 2, {arc0(P, N1), line(P, N0)}},    {1, 2, {arc0(N0, N1), line(P, N0)}},
    {2, 2, {arc0(N0, P), line(N0, N1)}},   {128, 2, {arc0(N1, P), line(P, N0)}},
    {129, 2, {arc0(N1, N0), line(P, N0)}}, {130, 2, {arc0(P, N0), line(N0, N1)}},
};

// The ends of a turnout by which the variant of that number enters it.
constexpr const char* kEntries[] = {"the points", "the straight end", "the diverging end"};

bool leftHanded(const TrackType& type) {
    // The angles must not be wrapped to one turn: in variant 2 an end 0 at 345 degrees means left
    // and one at 375 means right, but 375 wrapped to 15 would read as left.
    return type.variant == 0   ? type.end[1].dangle >= 0
           : type.variant == 1 ? type.end[1].dangle >= kPi
                               : type.end[0].dangle <= kTwoPi;
}

int icon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    const int l = NearestInt(row.end[0].dx);
    const int r = NearestInt(row.radius);
    const int dx = NearestInt(row.end[1].dx);
    const int dy = NearestInt(row.end[1].dy);
    const bool left = DegreesOf(row.end[1].dangle) > 0;
    // A left branch rises, so the through line drops by dy to keep the branch end on y; a right
    // branch has a negative dy and hangs below.
    const int y1 = left ? y - dy : y;
    if (visible) {
        if (left) {
            pen.arc({x, y1 + r}, r, {x, y1}, {x + dx, y});
        } else {
            // The centre lies below the track here, so counter-clockwise runs from the branch end
            // back to the points.
            pen.arc({x, y - r}, r, {x + dx, y + dy}, {x, y});
        }
        pen.line({x, y1}, {x + l, y1});
        pen.marker({x, y1}, 0);
        pen.marker({x + l, y1}, 1);
        pen.marker({x + dx, y1 + dy}, 2);
    }
    return std::abs(dy);
}

} // namespace

const KindBehaviour kTurnoutKind{
    .word = "turnout",
    .arcs = PieceArcs::Diverging,
    .leftHanded = leftHanded,
    .shapeStrokes = kStrokes,
    .menuIcon = icon,
    .entries = kEntries,
};
