// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

#include <cstdint>

constexpr int kScrollRange = 5000;

// A world-to-window mapping, with the extent and the z range that the drawing honours. The
// layout window keeps one; a print or an export makes its own from it.
struct ViewState {
    int16_t ScreenWidthMm = 0;
    int16_t ScreenHeightMm = 0;
    int16_t ScreenWidthPx = 0;
    int16_t ScreenHeightPx = 0;
    double XScale = 1.0;
    double YScale = 1.0;
    double XOrigin = -50.0;
    double YOrigin = -50.0;
    int16_t XPan = -50;
    int16_t YPan = -50;
    int16_t ViewWidth = 0;
    int16_t ViewHeight = 0;
    uint16_t ScaleCmd = CommandId(Command::Scale1to10);
    double CustomScale = 10.0;
    int16_t PanMode = 0;
    int16_t PanLastX = 0;
    int16_t PanLastY = 0;

    double XMin = 999999.0;
    double XMax = -999999.0;
    double YMin = 999999.0;
    double YMax = -999999.0;
    double ZMin = 999999.0;
    double ZMax = -999999.0;
    double ZLow = -99.0;
    double ZHigh = 999.0;
};
