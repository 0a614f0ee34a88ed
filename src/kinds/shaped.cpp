// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/shaped.h"

#include "kinds/icon_numbers.h"
#include "units/numbers.h"

#include <algorithm>
#include <limits>

// Relates a piece's shape, given in the piece's own frame, to the placed node and to the menu
// icon. A row's variant is the index of the shape end it is entered by; ShapeEndNode and
// ShapeBound both rest on that, and the icon numbers its markers the same way. The icon is made in
// order: scale from the end distances, extent of the shape, frame that puts this extent at x and
// y, then parts and markers through that one frame.
const TrackNode* ShapeEndNode(const TrackNode& p, int end) {
    if (end < 0 || !p.type || !p.type->shape) {
        return nullptr;
    }
    if (end == p.type->variant) {
        return &p;
    }
    // far[i] is the shape end at which the follower next[i] lies, so the two must keep the same
    // order.
    const std::array<int, 3> far = p.type->shape->farEnds(p.type->variant);
    for (size_t i = 0; i < far.size(); ++i) {
        if (far[i] == end) {
            return i < p.next.size() ? p.next[i] : nullptr;
        }
    }
    return nullptr;
}

void ShapeBound(const TrackNode& p, double& cx, double& cy, double& r) {
    // The caller must have checked that the node has a type with a shape; neither pointer is
    // tested here.
    const PieceShape& shape = *p.type->shape;
    const ShapeEnd& in = shape.ends[p.type->variant];
    const double pc = std::cos(p.angle);
    const double ps = std::sin(p.angle);
    // Cosine and sine of the heading less the entry's direction, by the subtraction formulas. With
    // the node at 90 degrees and an entry direction of 0, c = 0 and s = 1, so a centre 10 ahead of
    // the entry lands at p.y + 10.
    const double c = pc * in.inCos + ps * in.inSin;
    const double s = ps * in.inCos - pc * in.inSin;
    const double x = shape.boundX - in.x;
    const double y = shape.boundY - in.y;
    cx = p.x + x * c - y * s;
    cy = p.y + x * s + y * c;
    r = shape.boundR;
}

namespace {

// How much the icon is drawn larger than one tenth along and across the piece, so that its
// markers keep apart: across where that parts them, as the pane has no room to spare along
// the pieces, and along as well only for ends that lie side by side in a line.
struct IconScale {
    double along = 1.0;
    double across = 1.0;
};

IconScale iconScale(const PieceShape& shape) {
    constexpr double kApart = kMarkerSpacing + 1;
    constexpr double kInLine = 1.0;
    IconScale scale;
    for (size_t i = 0; i < shape.ends.size(); ++i) {
        for (size_t j = i + 1; j < shape.ends.size(); ++j) {
            const double dx = std::fabs(shape.ends[i].x - shape.ends[j].x);
            const double dy = std::fabs(shape.ends[i].y - shape.ends[j].y);
            // Ends within one unit of each other both ways are skipped: no useful stretch could
            // part them, and the division stays away from zero.
            if (dy < kInLine && dx > kInLine) {
                scale.along = std::max(scale.along, kApart / dx);
            }
        }
    }
    // Starting from the same factor keeps arcs round unless some pair needs more room across.
    scale.across = scale.along;
    for (size_t i = 0; i < shape.ends.size(); ++i) {
        for (size_t j = i + 1; j < shape.ends.size(); ++j) {
            const double dx = scale.along * std::fabs(shape.ends[i].x - shape.ends[j].x);
            const double dy = std::fabs(shape.ends[i].y - shape.ends[j].y);
            if (dx < kApart && dy >= kInLine) {
                // The across distance that brings the pair to kApart, by Pythagoras. Ends with dx
                // = 0 and dy = 30 need 57 / 30 = 1.9. The along factor must be final before this
                // loop, as dx already includes it.
                scale.across = std::max(scale.across, std::sqrt(kApart * kApart - dx * dx) / dy);
            }
        }
    }
    return scale;
}

// The piece's frame in the icon: a point of the shape to the icon's units.
struct IconFrame {
    IconScale scale;
    double ox;
    double oy;

    // Rounds only after scaling and shifting, so parts that share a point of the shape meet at the
    // same icon point.
    IconPoint at(double x, double y) const {
        return {NearestInt(ox + scale.along * x), NearestInt(oy + scale.across * y)};
    }
};

// An arc of a shape stretched across is no longer round; it is drawn as chords of a few
// degrees each.
void stretchedArc(IconPen& pen, const IconFrame& frame, const ShapePart& part) {
    constexpr double kChord = 0.05;
    const double start = std::atan2(part.ay - part.cy, part.ax - part.cx);
    // A turn of 0.52 gives 10.4, hence 11 chords; a turn of zero still gives one, which keeps the
    // division below valid.
    const int chords = std::max(1, static_cast<int>(std::ceil(std::fabs(part.turn) / kChord)));
    IconPoint from = frame.at(part.ax, part.ay);
    for (int k = 1; k <= chords; ++k) {
        const double a = start + part.turn * k / chords;
        // The last chord ends at the part's own end point, not at a computed one, so it joins the
        // next part and the marker exactly.
        const IconPoint to =
            k == chords ? frame.at(part.bx, part.by)
                        : frame.at(part.cx + part.r * std::cos(a), part.cy + part.r * std::sin(a));
        pen.line(from, to);
        from = to;
    }
}

} // namespace

int ShapeIcon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    if (!row.shape) {
        return 1;
    }
    const PieceShape& shape = *row.shape;
    const IconScale scale = iconScale(shape);
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double left = std::numeric_limits<double>::infinity();
    auto take = [&](double px, double py) {
        top = std::max(top, py);
        bottom = std::min(bottom, py);
        left = std::min(left, px);
    };
    for (const ShapeEnd& end : shape.ends) {
        take(end.x, end.y);
    }
    for (const ShapeRoute& route : shape.routes) {
        for (const ShapePart& part : route.parts) {
            take(part.ax, part.ay);
            take(part.bx, part.by);
        }
    }
    // Sends the leftmost point to x and the highest to y; the rest of the icon hangs below, as y
    // points upward.
    const IconFrame frame{scale, x - scale.along * left, y - scale.across * top};
    const int height = std::max(1, NearestInt(scale.across * (top - bottom)));
    // The height is the same whether or not the icon is visible, so a caller can measure without
    // drawing.
    if (!visible) {
        return height;
    }
    for (const ShapeRoute& route : shape.routes) {
        for (const ShapePart& part : route.parts) {
            const IconPoint a = frame.at(part.ax, part.ay);
            const IconPoint b = frame.at(part.bx, part.by);
            if (part.arc && scale.across != scale.along) {
                stretchedArc(pen, frame, part);
            } else if (part.arc) {
                const IconPoint c = frame.at(part.cx, part.cy);
                // Both factors are equal in this branch, so one radius serves.
                const int r = NearestInt(scale.along * part.r);
                if (part.turn > 0) {
                    pen.arc(c, r, a, b);
                } else {
                    // The pen draws counter-clockwise only, so a part that turns clockwise is
                    // drawn from its end back to its start.
                    pen.arc(c, r, b, a);
                }
            } else {
                pen.line(a, b);
            }
        }
    }
    for (size_t k = 0; k < shape.ends.size(); ++k) {
        pen.marker(frame.at(shape.ends[k].x, shape.ends[k].y), static_cast<int>(k));
    }
    return height;
}
