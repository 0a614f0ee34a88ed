// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct TrackNode;

// The centre line of a flexible piece: its curvature (1 / radius, positive turning left) runs
// evenly from `startCurvature` at its node to `endCurvature` at its far end. Equal curvatures
// make a straight or an arc, different ones an easement (a clothoid).
struct FlexBend {
    double length = 0.0;
    double startCurvature = 0.0;
    double endCurvature = 0.0;

    bool straight() const { return startCurvature == 0.0 && endCurvature == 0.0; }
    bool arc() const { return startCurvature == endCurvature; }
    // The curvature at `s` along the piece.
    double curvatureAt(double s) const;
    // The heading at `s`, turned from the node's.
    double turnAt(double s) const;
};

// Where a point of the piece lies, in the frame of its node: forward, to the left, and the turn
// of its heading.
struct FlexOffset {
    double dx = 0.0;
    double dy = 0.0;
    double dangle = 0.0;
};

// The curvature of a radius: 0 stands for straight.
double CurvatureOf(double radius);

// The bend of the flexible piece at the node, over `length` (its own, or its horizontal run).
FlexBend FlexBendOf(const TrackNode& node, double length);

// Whether the node's flexible piece bends, so that its far end is not straight ahead.
bool FlexIsBent(const TrackNode& node);

// The point at `s` along the piece: an arc by its closed form, a clothoid by its Fresnel
// integrals, worked out by Gauss-Legendre quadrature far within 1e-9 of the piece's length.
FlexOffset FlexOffsetAt(const FlexBend& bend, double s);

// The step from the point at `from` to the point at `to`, in the frame of the node.
FlexOffset FlexStep(const FlexBend& bend, double from, double to);

// How many equal chords follow the piece within `tolerance` mm of it.
int FlexChords(const FlexBend& bend, double tolerance);
