// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A box in window pixels, each side within the window range.
struct WinRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
};
