// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_units.h"

#include <cmath>
#include <numbers>

// Converts the catalogue's inches and clockwise bearings into mm and counter-clockwise radians.
double CatalogueLengthToMm(double inches) {
    return inches * 25.4;
}

// Bearing 0 becomes pi/2, 90 becomes 0 and 270 becomes pi.
CataloguePose CataloguePoseToWorld(double xInches, double yInches, double bearingDegrees) {
    return {CatalogueLengthToMm(xInches), CatalogueLengthToMm(yInches),
            WrapAngle((90.0 - bearingDegrees) * std::numbers::pi / 180.0)};
}

double WrapAngle(double radians) {
    double a = std::remainder(radians, 2 * std::numbers::pi);
    // The remainder can be -pi itself; it becomes pi, so that a half turn has one form.
    if (a <= -std::numbers::pi) {
        a += 2 * std::numbers::pi;
    }
    return a;
}
