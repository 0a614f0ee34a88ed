// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/piece_shape.h"

#include "units/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// An end seen the other way round, by the program's own half turn, so that headings that go
// out and back come home to the program's whole turn exactly, as those of the first kinds do.
constexpr double kHalfTurn = kPi;

} // namespace

std::array<int, 3> PieceShape::farEnds(int entry) const {
    std::array<int, 3> order{-1, -1, -1};
    size_t n = 0;
    int on = -1;
    for (const ShapeRoute& route : routes) {
        if (route.from == entry || route.to == entry) {
            on = route.from == entry ? route.to : route.from;
            break;
        }
    }
    if (on >= 0) {
        order[n++] = on;
    }
    for (int i = 0; i < static_cast<int>(ends.size()) && n < order.size(); ++i) {
        if (i != entry && i != on) {
            order[n++] = i;
        }
    }
    return order;
}

namespace {

ShapeEnd endLookingIn(ShapePose inward) {
    return {inward.x,
            inward.y,
            inward.heading + kHalfTurn,
            inward.heading,
            std::cos(inward.heading),
            std::sin(inward.heading)};
}

} // namespace

void ShapeBuilder::newRoute(int from) {
    route_ = {};
    route_.from = from;
    // The most parts of a route: an S-curve's six arcs, or a crossover's diagonal of five.
    constexpr size_t kMostParts = 6;
    route_.parts.reserve(kMostParts);
}

void ShapeBuilder::startAt(int end) {
    newRoute(end);
    if (end >= static_cast<int>(shape_.ends.size())) {
        route_.from = static_cast<int>(shape_.ends.size());
        shape_.ends.push_back(endLookingIn({}));
    }
    const ShapeEnd& from = shape_.ends[static_cast<size_t>(route_.from)];
    pen_ = {from.x, from.y, from.inward};
}

void ShapeBuilder::startAtNew(ShapePose inward) {
    newRoute(static_cast<int>(shape_.ends.size()));
    shape_.ends.push_back(endLookingIn(inward));
    pen_ = inward;
}

void ShapeBuilder::line(double length) {
    if (length == 0.0) {
        return;
    }
    ShapePart part;
    part.ax = pen_.x;
    part.ay = pen_.y;
    pen_.x += length * std::cos(pen_.heading);
    pen_.y += length * std::sin(pen_.heading);
    part.bx = pen_.x;
    part.by = pen_.y;
    part.length = std::fabs(length);
    route_.length += part.length;
    route_.parts.push_back(part);
}

void ShapeBuilder::arc(double r, double degrees) {
    if (degrees == 0.0) {
        line(r);
        return;
    }
    if (!(r > 0)) {
        kinked_ = true;
        return;
    }
    const double turn = DegToRad(degrees);
    const double side = turn > 0 ? r : -r;
    ShapePart part;
    part.arc = true;
    part.ax = pen_.x;
    part.ay = pen_.y;
    part.cx = pen_.x - side * std::sin(pen_.heading);
    part.cy = pen_.y + side * std::cos(pen_.heading);
    part.r = std::fabs(r);
    part.turn = turn;
    pen_.heading += turn;
    pen_.x = part.cx + side * std::sin(pen_.heading);
    pen_.y = part.cy - side * std::cos(pen_.heading);
    part.bx = pen_.x;
    part.by = pen_.y;
    part.length = std::fabs(turn * r);
    route_.length += part.length;
    route_.parts.push_back(part);
}

void ShapeBuilder::beam(double width) {
    const double h = width / 2;
    ShapePart part;
    part.ax = pen_.x - h * std::sin(pen_.heading);
    part.ay = pen_.y + h * std::cos(pen_.heading);
    part.bx = pen_.x + h * std::sin(pen_.heading);
    part.by = pen_.y - h * std::cos(pen_.heading);
    route_.parts.push_back(part);
}

void ShapeBuilder::finishDead() {
    route_.to = -1;
    shape_.routes.push_back(std::move(route_));
    route_ = {};
}

int ShapeBuilder::finish() {
    return finishAt(static_cast<int>(shape_.ends.size()));
}

int ShapeBuilder::finishAt(int end) {
    if (end >= static_cast<int>(shape_.ends.size())) {
        end = static_cast<int>(shape_.ends.size());
        shape_.ends.push_back({pen_.x, pen_.y, pen_.heading, pen_.heading + kHalfTurn,
                               -std::cos(pen_.heading), -std::sin(pen_.heading)});
    }
    route_.to = end;
    shape_.routes.push_back(std::move(route_));
    route_ = {};
    return end;
}

PieceShape ShapeBuilder::done() {
    if (kinked_) {
        return {};
    }
    double left = 0.0, right = 0.0, low = 0.0, high = 0.0;
    bool first = true;
    auto take = [&](double x, double y) {
        left = first ? x : std::min(left, x);
        right = first ? x : std::max(right, x);
        low = first ? y : std::min(low, y);
        high = first ? y : std::max(high, y);
        first = false;
    };
    for (const ShapeEnd& end : shape_.ends) {
        take(end.x, end.y);
    }
    double bulge = 0.0;
    for (const ShapeRoute& route : shape_.routes) {
        for (const ShapePart& part : route.parts) {
            take(part.ax, part.ay);
            take(part.bx, part.by);
            if (part.arc) {
                // An arc keeps within its chord's box widened by the arc's height.
                const double half = std::min(std::fabs(part.turn) / 2, kHalfTurn / 2);
                bulge = std::max(bulge, part.r * (1 - std::cos(half)) +
                                            (std::fabs(part.turn) > kHalfTurn ? part.r : 0.0));
            }
        }
    }
    shape_.boundX = (left + right) / 2;
    shape_.boundY = (low + high) / 2;
    shape_.boundR = std::hypot(right - left, high - low) / 2 + bulge;
    return std::move(shape_);
}
