// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/placement.h"
#include "view/track_measures.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

class HeadingMemo;
struct DisplaySwitches;
struct TrackNode;
struct ViewState;

// The centre lines of pieces in the world and what the rails style builds from them: the rails
// as offset curves and the sleepers along them.

struct WorldPoint {
    double x = 0.0;
    double y = 0.0;
};

// A stroke of a piece: the segment from a to b, or the arc of `circle` counter-clockwise from
// a to b, which lie on it.
struct TrackPath {
    bool arc = false;
    WorldPoint a;
    WorldPoint b;
    Circle circle;
};

// The arc of the circle counter-clockwise from the ray through `from` to the ray through `to`,
// its ends brought onto the circle.
TrackPath ArcPath(const Circle& circle, WorldPoint from, WorldPoint to);

double PathLength(const TrackPath& path);
// The point at distance s from a along the path.
WorldPoint PathPoint(const TrackPath& path, double s);
// The unit direction of travel at distance s.
WorldPoint PathDirection(const TrackPath& path, double s);
// The path moved sideways by d, to the left of the direction of travel for d > 0: a parallel
// segment, or the arc of the same centre and angles on the circle d nearer the centre, at
// most to the centre itself.
TrackPath OffsetPath(const TrackPath& path, double d);
// The point of the path nearest to p, and its distance from p.
WorldPoint NearestOnPath(const TrackPath& path, WorldPoint p);
double DistanceToPath(const TrackPath& path, WorldPoint p);

// One sleeper: its middle on the centre line, the unit direction of the track there, and its
// corners in order round it.
struct Sleeper {
    WorldPoint middle;
    WorldPoint along;
    std::array<WorldPoint, 4> corners;
};

// The corners of a sleeper of half that width that reaches `left` and `right` from the centre
// line to either side of the track.
std::array<WorldPoint, 4> SleeperCorners(const Sleeper& sleeper, double halfWidth, double left,
                                         double right);

// The sleepers along the path: as many as the spacing fits, at least one, spread evenly with
// half a spacing before the first and after the last, so that a line of pieces keeps its
// spacing across the joints.
void ForEachSleeper(const TrackPath& path, const TrackMeasures& measures,
                    const std::function<void(const Sleeper&)>& each);

// The sleepers of a piece whose routes are the paths, each as its corners. The straight routes
// come first; a sleeper is lengthened to carry the later routes that pass nearer than a
// sleeper's length, whose own sleepers are left out there, as the long sleepers under the
// points and the frog of a turnout carry both its routes.
void ForEachPieceSleeper(std::span<const TrackPath> paths, const TrackMeasures& measures,
                         const std::function<void(const std::array<WorldPoint, 4>&)>& each);

// The box that holds the whole path.
struct WorldBox {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};
WorldBox PathBox(const TrackPath& path);
WorldBox Union(const WorldBox& a, const WorldBox& b);
WorldBox Widened(const WorldBox& box, double by);

// The centre lines of the piece's strokes, read from its kind's strokes alone, so that every
// kind with strokes has them; with a view, only those that its z range lets through. A
// turntable's path is its whole circle.
std::vector<TrackPath> PiecePaths(const TrackNode& p, const DisplaySwitches& display,
                                  HeadingMemo& headings, const ViewState* zRange = nullptr);
