// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/canvas.h"

#include <array>

constexpr int kGradeBandCount = 5;

// Below 1 %, 1-2 %, 2-3 %, 3-4 %, and 4 % and more, rising or falling alike.
int GradeBand(double percent);

// Colours that people with any of the common colour-vision deficiencies tell apart, from
// level to steep.
inline constexpr std::array<Colour, kGradeBandCount> kGradeColours{{
    {0, 114, 178},
    {0, 158, 115},
    {230, 159, 0},
    {213, 94, 0},
    {204, 121, 167},
}};

// The legend's text for a band: "below 1 %", "1-2 %", .. "4 % and more".
const char* GradeBandText(int band);
