// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/icon_numbers.h"

#include "units/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Piece dimensions are held to 100 m, so that no sum or product of the icon arithmetic leaves
// int for any numbers a library holds.
constexpr double kMaxIconUnits = 1'000'000.0;

} // namespace

int NearestInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    return static_cast<int>(std::clamp(v > 0 ? v + 0.5 : v - 0.5, -kMaxIconUnits, kMaxIconUnits));
}

int DegreesOf(double radians) {
    return NearestInt(RadToDeg(radians));
}
