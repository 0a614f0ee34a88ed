// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A copy of a node's position and heading that the solver moves and turns freely.
struct AlignPoint {
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
};

// Either a refusal text or the two piece lengths: line 1 runs along the shift node's heading,
// line 2 along the current node's.
struct AlignLengths {
    const char* refusal = nullptr;
    double line1 = 0.0;
    double line2 = 0.0;
};

// Turns the point about the origin counterclockwise by r and adds r to its heading.
void RotateAboutOrigin(AlignPoint& p, double r, bool inchUnits);

void TraceAlignPoints(const char* title, const AlignPoint& current, const AlignPoint& hit,
                      const AlignPoint& shift, bool inchUnits);

// The headings and layer tests and the two lengths, from the three nodes' copies with their
// headings already normalised.
AlignLengths SolveAlign(AlignPoint current, AlignPoint hit, AlignPoint shift, bool sameLayer,
                        bool inchUnits);
