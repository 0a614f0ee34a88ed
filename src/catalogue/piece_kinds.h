// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue_units.h"
#include "catalogue/xtp_file.h"
#include "library/track_derivation.h"

#include <array>
#include <string>
#include <vector>

// Ends that agree within these count as the same end.
constexpr double kEndToleranceMm = 0.1;
constexpr double kEndToleranceDegrees = 0.05;

// A catalogue piece as one of our library lines: its keyword and numbers (mm, degrees), and
// the catalogue end at which its first row is entered.
struct PieceKind {
    LibraryKeyword keyword = LibraryKeyword::Straight;
    LineNumbers numbers;
    int entry = 0;
};

struct Recognised {
    std::optional<PieceKind> kind;
    std::string reason; // why none of our kinds expresses the piece, when kind is empty
};

// Sorts a piece by its ends (and segments) into one of our kinds.
Recognised RecognisePiece(const XtpPiece& piece);

// Where `end` lies seen from `entry`: x forward into the piece, y to the left, and the change
// from the entry's forward heading to the end's outward heading (counter-clockwise, radians).
struct RelativeEnd {
    double dx = 0.0;
    double dy = 0.0;
    double dangle = 0.0;
};
RelativeEnd SeenFrom(const CataloguePose& entry, const CataloguePose& end);
