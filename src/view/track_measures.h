// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The track of a library as the rails style draws it, in world mm: the library's gauge and
// sleepers of the prototype brought down to the library's scale.
struct TrackMeasures {
    double gauge = 9.0;
    // The factor X of the library's scale 1:X.
    double ratio = 160.0;
    double sleeperLength = 0.0;
    double sleeperWidth = 0.0;
    // From the middle of one sleeper to the middle of the next.
    double sleeperSpacing = 0.0;
};

// The scale is read from the "1:X" of the scale's name, such as "HO 1:87.1"; a name without
// it takes the gauge as standard gauge. A prototype narrower than 1200 mm gets metre-gauge
// sleepers, any other standard-gauge ones.
TrackMeasures MeasuresOf(double gauge, const std::string& scaleName);
