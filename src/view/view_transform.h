#pragma once

#include <cmath>
#include <cstdint>

// The nearest integer, halves away from zero, limited to the window range -32000..32000.
// The limit is applied before the conversion so that huge values and NaN stay defined.
inline int16_t ClampedInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    const double rounded = v > 0 ? v + 0.5 : v - 0.5;
    if (rounded >= 32000.0) {
        return 32000;
    }
    if (rounded <= -32000.0) {
        return -32000;
    }
    return static_cast<int16_t>(rounded);
}
