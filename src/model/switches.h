// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program-wide switches with their values at start. Drawing and printing read the display
// switches; none of them is stored in a layout file except the unit.
struct Switches {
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
    bool TrackMenuShown = true;
    bool InsertMode = false;
    bool InchUnits = false;
    bool TrackLibraryChangeable = true;
};
