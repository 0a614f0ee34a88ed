// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/piece_kinds.h"

// How far the far ends of a library line, as our derivation makes them, lie from the ends of
// the catalogue piece: the largest miss in position (mm) and in heading (degrees).
struct GeometryMiss {
    double mm = 0.0;
    double degrees = 0.0;
    bool within() const { return mm <= kEndToleranceMm && degrees <= kEndToleranceDegrees; }
};

// numbers are those of the library line as the reader reads them back.
GeometryMiss CheckGeometry(LibraryKeyword keyword, const std::array<double, 4>& numbers,
                           const XtpPiece& piece, int entry);
