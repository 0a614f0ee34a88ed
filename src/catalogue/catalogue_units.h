// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A connection end of a catalogue piece in our world frame: mm, y upward, and the heading in
// radians counter-clockwise from +x, pointing outward, away from the piece.
struct CataloguePose {
    double x = 0.0;
    double y = 0.0;
    double heading = 0.0;
};

// Catalogue lengths are inches and catalogue angles are bearings in degrees: 0 towards +y,
// clockwise positive. Every conversion of the importer goes through these two.
double CatalogueLengthToMm(double inches);
CataloguePose CataloguePoseToWorld(double xInches, double yInches, double bearingDegrees);

// An angle in radians brought into (-pi, pi].
double WrapAngle(double radians);
