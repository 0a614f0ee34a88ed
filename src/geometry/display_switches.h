// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The display switches with their values at start; none of them is stored in a layout file.
// Drawing and printing read them through a copy in each drawing pass; placement reads Projected.
struct DisplaySwitches {
    bool ShowCentres = false;
    bool ThickTrack = false;
    bool ShowGrid = true;
    bool ShowFrame = true;
    bool ShowBoxes = true;
    bool ShowLegend = false;
    bool ShowNumbers = false;
    bool ShowText = false;
    bool ColorMode = true;
    bool Projected = false;
    // Colours each piece by the grade of its main line, with a legend in the view.
    bool ShowGrades = false;
    // Both rails at the gauge and the sleepers, in place of the centre line.
    bool ShowRails = false;
};
