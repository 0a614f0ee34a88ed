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

// The first route in the list that touches the entry, in either direction, gives the way on, so
// the order in which routes were drawn matters. With routes 0-1 and 0-2, entry 0 yields 1, 2, -1
// and entry 2 yields 0, 1, -1. A dead route has -1 at its far side, which leaves no way on.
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

std::shared_ptr<PieceShape> ShapePool::take() {
    for (size_t tried = 0; tried < shapes_.size(); ++tried) {
        const size_t at = (next_ + tried) % shapes_.size();
        // A count of 1 means that the pool alone holds the shape, so drawing over it changes no
        // row. When none is free the pool grows by one, and the next search starts from the front.
        if (shapes_[at].use_count() == 1) {
            next_ = at + 1;
            return shapes_[at];
        }
    }
    next_ = 0;
    return shapes_.emplace_back(std::make_shared<PieceShape>());
}

// Only the ends are cleared here. The routes of the last use stay, so that newRoute can draw over
// them and keep their part lists, until done() erases those left over.
ShapeBuilder::ShapeBuilder(ShapePool* pool)
    : shape_(pool ? pool->take() : std::make_shared<PieceShape>()) {
    // Room for the four ends and four routes of the largest pieces, so that building one
    // allocates each list once.
    shape_->ends.clear();
    shape_->ends.reserve(4);
    shape_->routes.reserve(4);
}

void ShapeBuilder::newRoute(int from) {
    if (routes_ == shape_->routes.size()) {
        // The most parts of a route: an S-curve's six arcs, or a crossover's diagonal of five.
        constexpr size_t kMostParts = 6;
        shape_->routes.emplace_back().parts.reserve(kMostParts);
    }
    ShapeRoute& drawn = route();
    drawn.from = from;
    drawn.to = 0;
    drawn.parts.clear();
    drawn.length = 0.0;
}

void ShapeBuilder::head(double heading) {
    pen_.heading = heading;
    penCos_ = std::cos(heading);
    penSin_ = std::sin(heading);
}

void ShapeBuilder::startAt(int end) {
    if (end >= static_cast<int>(shape_->ends.size())) {
        startAtNew({});
        return;
    }
    newRoute(end);
    const ShapeEnd& from = shape_->ends[static_cast<size_t>(end)];
    pen_ = {from.x, from.y, from.inward};
    head(from.inward);
}

void ShapeBuilder::startAtNew(ShapePose inward) {
    // The route must be started before the end is added: the count of ends is then still the
    // number that the new end will get.
    newRoute(static_cast<int>(shape_->ends.size()));
    const ShapeEnd& from = shape_->ends.emplace_back(endLookingIn(inward));
    pen_ = inward;
    // The end's own cosine and sine are those of its heading into the piece.
    penCos_ = from.inCos;
    penSin_ = from.inSin;
}

void ShapeBuilder::line(double length) {
    if (length == 0.0) {
        return;
    }
    ShapePart part;
    part.ax = pen_.x;
    part.ay = pen_.y;
    pen_.x += length * penCos_;
    pen_.y += length * penSin_;
    part.bx = pen_.x;
    part.by = pen_.y;
    // A negative length moves the pen backwards but still counts as a positive length of track.
    part.length = std::fabs(length);
    route().length += part.length;
    route().parts.push_back(part);
}

void ShapeBuilder::arc(double r, double degrees) {
    if (degrees == 0.0) {
        line(r);
        return;
    }
    // Written as a negation so that a NaN radius is refused too. Nothing is drawn, and done()
    // later hands out a shape without ends.
    if (!(r > 0)) {
        kinked_ = true;
        return;
    }
    const double turn = DegToRad(degrees);
    // The signed radius puts the centre to the left of the pen for a positive turn and to the
    // right otherwise. The centre needs the sine and cosine from before the turn, the arc's end
    // those from after it, so head() must stand between the two. From the origin along x, radius
    // 100 and 90 degrees give the centre (0, 100) and the end (100, 100).
    const double side = turn > 0 ? r : -r;
    ShapePart part;
    part.arc = true;
    part.ax = pen_.x;
    part.ay = pen_.y;
    part.cx = pen_.x - side * penSin_;
    part.cy = pen_.y + side * penCos_;
    part.r = std::fabs(r);
    part.turn = turn;
    head(pen_.heading + turn);
    pen_.x = part.cx + side * penSin_;
    pen_.y = part.cy - side * penCos_;
    part.bx = pen_.x;
    part.by = pen_.y;
    part.length = std::fabs(turn * r);
    route().length += part.length;
    route().parts.push_back(part);
}

void ShapeBuilder::beam(double width) {
    const double h = width / 2;
    ShapePart part;
    // Half the width lies to the left of the pen and half to the right. The bar adds nothing to
    // the route's length.
    part.ax = pen_.x - h * penSin_;
    part.ay = pen_.y + h * penCos_;
    part.bx = pen_.x + h * penSin_;
    part.by = pen_.y - h * penCos_;
    route().parts.push_back(part);
}

void ShapeBuilder::finishDead() {
    route().to = -1;
    ++routes_;
}

int ShapeBuilder::finish() {
    return finishAt(static_cast<int>(shape_->ends.size()));
}

int ShapeBuilder::finishAt(int end) {
    // Any number past the last end means a new end, numbered next in turn. An end that is there
    // already keeps its place and heading, so the caller must have drawn the route to arrive
    // there.
    if (end >= static_cast<int>(shape_->ends.size())) {
        end = static_cast<int>(shape_->ends.size());
        shape_->ends.push_back(
            {pen_.x, pen_.y, pen_.heading, pen_.heading + kHalfTurn, -penCos_, -penSin_});
    }
    route().to = end;
    ++routes_;
    return end;
}

// Hands the shape over and leaves the builder without one, so this must be the last call on it.
std::shared_ptr<const PieceShape> ShapeBuilder::done() {
    // Routes of the shape's last use past those drawn now.
    shape_->routes.erase(shape_->routes.begin() + static_cast<std::ptrdiff_t>(routes_),
                         shape_->routes.end());
    if (kinked_) {
        shape_->ends.clear();
        shape_->routes.clear();
        shape_->boundX = shape_->boundY = shape_->boundR = 0.0;
        return std::move(shape_);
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
    for (const ShapeEnd& end : shape_->ends) {
        take(end.x, end.y);
    }
    double bulge = 0.0;
    for (const ShapeRoute& route : shape_->routes) {
        for (const ShapePart& part : route.parts) {
            take(part.ax, part.ay);
            take(part.bx, part.by);
            if (part.arc) {
                // An arc keeps within its chord's box widened by the arc's height.
                const double half = std::min(std::fabs(part.turn) / 2, kHalfTurn / 2);
                // The height of an arc over its chord is r * (1 - cos(turn / 2)): radius 100
                // through 90 degrees gives about 29.3. Past a half turn the first term stays at r
                // and another r is added, which makes the full diameter.
                bulge = std::max(bulge, part.r * (1 - std::cos(half)) +
                                            (std::fabs(part.turn) > kHalfTurn ? part.r : 0.0));
            }
        }
    }
    shape_->boundX = (left + right) / 2;
    shape_->boundY = (low + high) / 2;
    // Half the diagonal of the box around all points reaches its corners; the largest arc height
    // is added on top.
    shape_->boundR = std::hypot(right - left, high - low) / 2 + bulge;
    return std::move(shape_);
}
