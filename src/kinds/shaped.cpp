// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/shaped.h"

#include "kinds/icon_numbers.h"
#include "units/numbers.h"

#include <algorithm>
#include <limits>

const TrackNode* ShapeEndNode(const TrackNode& p, int end) {
    if (end < 0 || !p.type || !p.type->shape) {
        return nullptr;
    }
    if (end == p.type->variant) {
        return &p;
    }
    const std::array<int, 3> far = p.type->shape->farEnds(p.type->variant);
    for (size_t i = 0; i < far.size(); ++i) {
        if (far[i] == end) {
            return i < p.next.size() ? p.next[i] : nullptr;
        }
    }
    return nullptr;
}

void ShapeBound(const TrackNode& p, double& cx, double& cy, double& r) {
    const PieceShape& shape = *p.type->shape;
    const ShapePose in = shape.entryPose(p.type->variant);
    const double turn = p.angle - in.heading;
    const double x = shape.boundX - in.x;
    const double y = shape.boundY - in.y;
    cx = p.x + x * std::cos(turn) - y * std::sin(turn);
    cy = p.y + x * std::sin(turn) + y * std::cos(turn);
    r = shape.boundR;
}

namespace {

// How much larger than one tenth the icon is drawn so that its markers keep apart.
double iconScale(const PieceShape& shape) {
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < shape.ends.size(); ++i) {
        for (size_t j = i + 1; j < shape.ends.size(); ++j) {
            nearest = std::min(nearest, std::hypot(shape.ends[i].x - shape.ends[j].x,
                                                   shape.ends[i].y - shape.ends[j].y));
        }
    }
    // Ends in one place would need an icon without end.
    if (!(nearest > 1.0)) {
        return 1.0;
    }
    return std::max(1.0, (kMarkerSpacing + 1) / nearest);
}

// The piece's frame in the icon: a point of the shape to the icon's units.
struct IconFrame {
    double scale;
    double ox;
    double oy;

    IconPoint at(double x, double y) const {
        return {NearestInt(ox + scale * x), NearestInt(oy + scale * y)};
    }
};

} // namespace

int ShapeIcon(IconPen& pen, int x, int y, const TrackType& row, bool visible) {
    if (!row.shape) {
        return 1;
    }
    const PieceShape& shape = *row.shape;
    const double scale = iconScale(shape);
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double left = std::numeric_limits<double>::infinity();
    auto take = [&](double px, double py) {
        top = std::max(top, py);
        bottom = std::min(bottom, py);
        left = std::min(left, px);
    };
    for (const ShapePose& end : shape.ends) {
        take(end.x, end.y);
    }
    for (const ShapeRoute& route : shape.routes) {
        for (const ShapePart& part : route.parts) {
            take(part.ax, part.ay);
            take(part.bx, part.by);
        }
    }
    const IconFrame frame{scale, x - scale * left, y - scale * top};
    const int height = std::max(1, NearestInt(scale * (top - bottom)));
    if (!visible) {
        return height;
    }
    for (const ShapeRoute& route : shape.routes) {
        for (const ShapePart& part : route.parts) {
            const IconPoint a = frame.at(part.ax, part.ay);
            const IconPoint b = frame.at(part.bx, part.by);
            if (part.arc) {
                const IconPoint c = frame.at(part.cx, part.cy);
                const int r = NearestInt(scale * part.r);
                if (part.turn > 0) {
                    pen.arc(c, r, a, b);
                } else {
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
