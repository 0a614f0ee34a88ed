// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/piece_kinds.h"

#include <algorithm>

// How far the far ends of a library line, as our derivation makes them, lie from the ends of
// the catalogue piece: the largest miss in position (mm) and in heading (degrees).
struct GeometryMiss {
    double mm = 0.0;
    double degrees = 0.0;
    bool within() const { return mm <= kEndToleranceMm && degrees <= kEndToleranceDegrees; }
    // The larger miss as a share of its tolerance.
    double score() const { return std::max(mm / kEndToleranceMm, degrees / kEndToleranceDegrees); }
};

// numbers are those of the library line as the reader reads them back. Every row of the line
// is checked: the first entered at the catalogue end `entry`, each other at the catalogue end
// from which its far ends come nearest the catalogue's.
GeometryMiss CheckGeometry(LibraryKeyword keyword, const LineNumbers& numbers,
                           const XtpPiece& piece, int entry);
