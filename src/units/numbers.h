// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// The program's own circle constants, rounded to nine decimals; every heading is turned,
// mirrored and normalised with these, so stored files and results agree to the last digit.
constexpr double kTwoPi = 6.283185308;
constexpr double kPi = 3.141592654;
constexpr double kMmToInch = 0.03937007874015748;
constexpr double kInchToMm = 25.4;
// No position or height lies further from the origin than 10 km, in any file or dialog.
constexpr double kCoordinateLimit = 10000000.0;
// No angle of a piece of track read from a file turns further than one full turn either way.
constexpr double kAngleLimitDegrees = 360.0;

// x with exactly `decimals` digits after the point (more than 6 count as 6), rounded half away
// from zero. The text lives in a ring of eight buffers and stays valid for eight further calls.
const char* FormatNumber(double x, int decimals);

// A length in mm shown in the display unit.
const char* FormatLength(double mm, int decimals, bool inchUnits);

// The same texts with their length, for writers that append tens of thousands of them; the
// views live in the same ring and end in a NUL.
std::string_view FormatNumberText(double x, int decimals);
std::string_view FormatLengthText(double mm, int decimals, bool inchUnits);
// A length in the display unit followed by the unit's name: "62.5 mm", "2.46 in".
std::string FormatLengthWithUnit(double mm, int decimals, bool inchUnits);

double NormalizeAngle(double a);
double RadToDeg(double a);
double DegToRad(double d);

// The nearest integer, halves away from zero, limited to the window range -32000..32000.
// The limit is applied before the conversion so that huge values and NaN stay defined.
// The sign is taken without a jump, as the positions of a walk's nodes fall on either side of
// the origin at random; a zero rounds to 0 either way.
inline int16_t ClampedInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    const double rounded = v + std::copysign(0.5, v);
    return static_cast<int16_t>(std::min(std::max(rounded, -32000.0), 32000.0));
}

// A size in pixels as the view state keeps it: a window larger than the window range counts as
// that large, so that no size wraps into a negative one.
inline int16_t ClampedSize(int px) {
    return static_cast<int16_t>(std::min(std::max(px, 0), 32000));
}
