// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/track_measures.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// Real sizes in mm of one kind of sleeper. MeasuresOf divides each by the scale's ratio, so the
// results are in world mm like the gauge.
struct Prototype {
    double length;
    double width;
    double spacing;
};

constexpr double kStandardGauge = 1435.0;
constexpr double kNarrowBelow = 1200.0;
// Concrete sleepers of main lines, and those of metre-gauge lines.
constexpr Prototype kStandard{2600.0, 260.0, 650.0};
constexpr Prototype kMetre{1800.0, 220.0, 650.0};

// The X of the first "1:X" in the name; 0 where there is none.
double ratioInName(const std::string& name) {
    // A "1:" right after a digit is the tail of a longer number, so "11:5" is not read as 1:5. The
    // search then goes on one character further.
    for (size_t at = name.find("1:"); at != std::string::npos; at = name.find("1:", at + 1)) {
        if (at > 0 && std::isdigit(static_cast<unsigned char>(name[at - 1]))) {
            continue;
        }
        const char* start = name.c_str() + at + 2;
        char* end = nullptr;
        const double ratio = std::strtod(start, &end);
        // strtod also accepts "inf" and "nan", and leaves end at start when no number follows.
        // Requiring at least 1 keeps the divisions by the ratio away from zero.
        if (end != start && std::isfinite(ratio) && ratio >= 1.0) {
            return ratio;
        }
    }
    return 0.0;
}

} // namespace

TrackMeasures MeasuresOf(double gauge, const std::string& scaleName) {
    TrackMeasures measures;
    measures.gauge = gauge > 0.0 && std::isfinite(gauge) ? gauge : 9.0;
    const double named = ratioInName(scaleName);
    // Without a named scale, a 9 mm gauge gives 1435 / 9, about 159.4.
    measures.ratio = named > 0.0 ? named : kStandardGauge / measures.gauge;
    // Gauge times ratio is the prototype's gauge: 12 mm at 1:87 gives 1044 and metre-gauge
    // sleepers, 16.5 mm at 1:87 gives 1435.5 and standard ones.
    const Prototype& prototype =
        measures.gauge * measures.ratio < kNarrowBelow ? kMetre : kStandard;
    measures.sleeperLength = prototype.length / measures.ratio;
    measures.sleeperWidth = prototype.width / measures.ratio;
    measures.sleeperSpacing = prototype.spacing / measures.ratio;
    return measures;
}
