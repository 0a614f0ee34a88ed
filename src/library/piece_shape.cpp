// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/piece_shape.h"

#include "units/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// An end seen the other way round: exact, so that the far ends that a shape gives its rows
// agree however it is entered.
constexpr double kHalfTurn = std::numbers::pi;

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

ShapePose PieceShape::entryPose(int entry) const {
    const ShapePose& end = ends[static_cast<size_t>(entry)];
    return {end.x, end.y, end.heading + kHalfTurn};
}

void ShapeBuilder::startAt(int end) {
    route_ = {};
    route_.from = end;
    if (end < static_cast<int>(shape_.ends.size())) {
        pen_ = shape_.ends[static_cast<size_t>(end)];
        pen_.heading += kHalfTurn;
    } else {
        route_.from = static_cast<int>(shape_.ends.size());
        shape_.ends.push_back({0.0, 0.0, kHalfTurn});
        pen_ = {};
    }
}

void ShapeBuilder::startAtNew(ShapePose inward) {
    route_ = {};
    route_.from = static_cast<int>(shape_.ends.size());
    shape_.ends.push_back({inward.x, inward.y, inward.heading + kHalfTurn});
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
        shape_.ends.push_back(pen_);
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
    for (const ShapePose& end : shape_.ends) {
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
