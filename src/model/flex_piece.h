// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

// mm; a bent flexible piece's radius is 0 (straight) or at least this.
constexpr double kSmallestFlexRadius = 1.0;

// A piece may go round at most this many times: more has no use and would cost its easement's
// placement dearly at every walk.
constexpr double kMostFlexTurns = 10.0;

// What a flexible piece is laid with: its length, and its signed radii (positive turns left, 0
// is straight) at its far end and at its node. Equal radii make an arc, different ones an
// easement between them.
struct FlexPiece {
    // A straight of that length, as flexible track was laid before it could bend.
    FlexPiece(double length = 0.0) : length(length) {}
    FlexPiece(double length, double radius, double startRadius)
        : length(length), radius(radius), startRadius(startRadius) {}

    double length = 0.0;
    double radius = 0.0;
    double startRadius = 0.0;

    // Whether the piece turns at most kMostFlexTurns times at its tighter end's curvature.
    bool turnAllowed() const {
        const double tighter = std::max(curvature(radius), curvature(startRadius));
        return tighter * length <= kMostFlexTurns * 2.0 * 3.14159265358979323846;
    }

private:
    static double curvature(double r) { return r == 0.0 ? 0.0 : 1.0 / (r < 0.0 ? -r : r); }
};
