// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

struct TrackNode;

// One line or arc of a piece's centre line in world mm, from a to b, with the heights at its
// two ends. An arc about (cx, cy) runs counter-clockwise from a by `sweep` radians; a circle
// sweeps a whole turn.
struct OutlinePart {
    bool arc = false;
    double ax = 0.0;
    double ay = 0.0;
    double bx = 0.0;
    double by = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    double sweep = 0.0;
    double za = 0.0;
    double zb = 0.0;
};

// The centre line of the piece that leaves the node, as the drawing draws it: straights as
// lines, curves and turnout branches as arcs about their true centres, a turntable as its
// circle.
void PieceOutline(const TrackNode& p, std::vector<OutlinePart>& parts);
