// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>
#include <vector>

// A place on a piece and a heading there, in the piece's own frame: x forward from end 0 into
// the piece, y to its left.
struct ShapePose {
    double x = 0.0;
    double y = 0.0;
    double heading = 0.0;
};

// An end of a piece: its place, the heading of its track out of the piece, and the heading
// into the piece with its cosine and sine, which are exact where the end is (an end reached by
// a route sees the route's last heading turned round by negation, not by a rounded half turn).
struct ShapeEnd {
    double x = 0.0;
    double y = 0.0;
    double heading = 0.0;
    double inward = 0.0;
    double inCos = 1.0;
    double inSin = 0.0;
};

// One part of a route: a line from a to b, or an arc about c of radius r that turns by `turn`
// (counter-clockwise positive) from a to b.
struct ShapePart {
    bool arc = false;
    double ax = 0.0;
    double ay = 0.0;
    double bx = 0.0;
    double by = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    double turn = 0.0;
    double length = 0.0;
};

// A way through the piece from one end to another, part after part.
struct ShapeRoute {
    int from = 0;
    int to = 0;
    std::vector<ShapePart> parts;
    double length = 0.0;
};

// A piece described by its ends and the routes of lines and arcs between them, for the kinds
// whose rows all share one drawing. A route that starts at an end comes before the others of
// that end when it is the way on from there (the main line of the rows entered at that end).
struct PieceShape {
    std::vector<ShapeEnd> ends;
    std::vector<ShapeRoute> routes;
    // A circle around every part.
    double boundX = 0.0;
    double boundY = 0.0;
    double boundR = 0.0;

    // The ends that the row entered at `entry` reaches, in the order of its far ends: the way
    // on first, then the others by their number; -1 past the last.
    std::array<int, 3> farEnds(int entry) const;
};

// Shapes that a reader builds into again, load after load, so that their lists keep their
// memory: a shape is taken again only once nothing else holds it, as the rows of the last load
// that shared it have been made anew.
class ShapePool {
public:
    std::shared_ptr<PieceShape> take();

private:
    std::vector<std::shared_ptr<PieceShape>> shapes_;
    // Where the search for a free shape starts: just past the last one taken, as a load takes
    // them in the order of the last.
    size_t next_ = 0;
};

// Builds a shape route by route, as a pen that draws lines and arcs on from where it stands.
class ShapeBuilder {
public:
    // Into a shape of the pool, or into a fresh one without.
    explicit ShapeBuilder(ShapePool* pool = nullptr);
    // Starts a route at an end that is there already, or at end 0 at the origin heading along x.
    void startAt(int end);
    // Starts a route at a new end in the given place, its heading into the piece.
    void startAtNew(ShapePose inward);
    void line(double length);
    // An arc of radius r through `degrees`, positive to the left; a straight of length r when
    // the turn is none.
    void arc(double r, double degrees);
    // A bar across the track where the pen stands, `width` long; the pen stays.
    void beam(double width);
    // Ends the route where no end of the piece is, as at a buffer stop.
    void finishDead();
    // Ends the route at a new end, or at `end` when it is there already; returns its number.
    int finish();
    int finishAt(int end);
    // The shape; one without ends when an arc had no radius to turn on.
    std::shared_ptr<const PieceShape> done();

private:
    // A route from that end, in the place of a route of the shape's last use when it has one,
    // whose parts keep their memory; a new one has room for its parts, so that it allocates
    // them once.
    void newRoute(int from);
    ShapeRoute& route() { return shape_->routes[routes_]; }
    // Turns the pen to the heading, whose cosine and sine every step from there reads.
    void head(double heading);

    bool kinked_ = false;
    std::shared_ptr<PieceShape> shape_;
    // The routes finished; the one being drawn follows them.
    size_t routes_ = 0;
    ShapePose pen_;
    double penCos_ = 1.0;
    double penSin_ = 0.0;
};
