// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/align.h"

#include "model/track_node.h"
#include "platform/reports.h"
#include "units/numbers.h"

#include <cmath>

namespace {

constexpr double kZeroOffset = 0.001;
} // namespace

void RotateAboutOrigin(AlignPoint& p, double r, bool inchUnits) {
    const double d = std::sqrt(p.x * p.x + p.y * p.y);
    double t;
    // At the origin itself the 4.71 chosen here does no harm: d is 0, so only the heading changes.
    if (p.x == 0.0) {
        t = p.y > 0 ? 1.570796327 : 4.712388981;
    } else {
        t = std::atan2(p.y, p.x);
    }
    const double t2 = NormalizeAngle(t + r);
    DebugPrintf("a=%s, r=%s, th=%s, th2=%s\n", FormatNumber(RadToDeg(r), 1),
                FormatLength(d, 1, inchUnits), FormatNumber(RadToDeg(t), 1),
                FormatNumber(RadToDeg(t2), 1));
    p.x = d * std::cos(t2);
    p.y = d * std::sin(t2);
    p.angle = NormalizeAngle(p.angle + r);
}

void TraceAlignPoints(const char* title, const AlignPoint& current, const AlignPoint& hit,
                      const AlignPoint& shift, bool inchUnits) {
    if (!DebugOutputEnabled()) {
        return;
    }
    DebugPrintf("%s:\n", title);
    const struct {
        const char* label;
        const AlignPoint& point;
    } lines[] = {{"Pr", current}, {"Pg", hit}, {"Pb", shift}};
    for (const auto& line : lines) {
        DebugPrintf("%s xya: %s %s %s\n", line.label, FormatLength(line.point.x, 1, inchUnits),
                    FormatLength(line.point.y, 1, inchUnits),
                    FormatNumber(RadToDeg(line.point.angle), 1));
    }
}

AlignLengths SolveAlign(AlignPoint current, AlignPoint hit, AlignPoint shift, bool sameLayer,
                        bool inchUnits) {
    AlignLengths result;
    if (std::fmod(std::fabs(current.angle - hit.angle), kPi) > DegToRad(0.01)) {
        result.refusal = "Current & Hit Node angle differ";
        return result;
    }
    if (std::fabs(current.angle - shift.angle) < DegToRad(3.0)) {
        result.refusal = "Current & Shift Node angle too close";
        return result;
    }
    if (!sameLayer) {
        result.refusal = "Current & Shift Node layers differ";
        return result;
    }

    // The current node's coordinates are the offset for the others, so they are cleared last.
    hit.x -= current.x;
    hit.y -= current.y;
    shift.x -= current.x;
    shift.y -= current.y;
    current.x = current.y = 0.0;
    TraceAlignPoints("After translate", current, hit, shift, inchUnits);

    // A full turn less the current heading undoes that heading, which is why it is zeroed only
    // afterwards.
    RotateAboutOrigin(hit, kTwoPi - current.angle, inchUnits);
    RotateAboutOrigin(shift, kTwoPi - current.angle, inchUnits);
    current.angle = 0.0;
    TraceAlignPoints("After rotate", current, hit, shift, inchUnits);

    double line1 = 0.0;
    if (std::fabs(hit.y) > kZeroOffset) {
        const double q = std::fabs(std::sin(shift.angle));
        if (q <= kZeroOffset) {
            result.refusal = "no solution, ~=0";
            return result;
        }
        line1 = std::fabs(hit.y) / q;
    }
    DebugPrintf("line 1 length: %s\n", FormatLength(line1, 1, inchUnits));
    const double hx = std::cos(shift.angle) * line1;
    DebugPrintf("line 1 horizontal length: %s\n", FormatLength(hx, 1, inchUnits));
    const double line2 = std::fabs(hx) + std::fabs(hit.x);
    DebugPrintf("line 2 length: %s\n", FormatLength(line2, 1, inchUnits));

    result.line1 = line1;
    result.line2 = line2;
    return result;
}
