// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "check/piece_outline.h"

// Whether the direction (ux, uy) from an arc's centre lies within the arc.
bool OnArc(const OutlinePart& p, double ux, double uy);

// A place where two parts come together, with how far apart they lie there in plan (0 where
// they cross) and in height.
struct PartMeeting {
    double x = 0.0;
    double y = 0.0;
    double apart = 0.0;
    double heightDifference = 0.0;
};

// Two lines or arcs cross at two points at most.
struct PartMeetings {
    PartMeeting at[2];
    int count = 0;
};

// Where the centre lines of the two parts cross, or else their closest approach where it is
// nearer than `gauge`. Points are worked out from `a`.
PartMeetings MeetParts(const OutlinePart& a, const OutlinePart& b, double gauge);
