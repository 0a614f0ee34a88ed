// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// mm; a bent flexible piece's radius is 0 (straight) or at least this.
constexpr double kSmallestFlexRadius = 1.0;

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
};
