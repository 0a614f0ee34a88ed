// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_type.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LibraryKeyword {
    Straight,
    Curve,
    Turnout,
    TurnoutB,
    Turnout3,
    Cross,
    CrossOut,
    Turntable,
    Flex,
    Text,
    Scale,
};

// The keyword of a library line, compared without regard to case.
std::optional<LibraryKeyword> FindLibraryKeyword(std::string_view word);

// What a number of a line gives its piece: nothing (the number is not read), a length in mm or
// an angle in degrees.
enum class NumberUse { Unused, Length, Angle };

// The uses of a line's four numbers.
std::array<NumberUse, 4> LibraryNumberUses(LibraryKeyword keyword);

enum class LineProblem {
    None,
    // A number that the piece uses, or a value made from it, is not a finite real.
    OutOfRange,
    // A turntable step that gives no whole count of 1 to 255 tracks.
    BadTurntableStep,
};

// What one library line adds: its rows in variant order and the values by which it widens
// the library-wide maxima (0 where it does not widen them, as the maxima never fall below 0).
struct DerivedLine {
    std::vector<TrackType> rows;
    double maxRadius = 0.0;
    double maxAngle = 0.0;
    double maxDx = 0.0;
    LineProblem problem = LineProblem::None;
};

// True when no end of the line's pieces lies further than limit from its entry, either way
// along either axis.
bool EndsWithin(const DerivedLine& line, double limit);

// The rows of a piece line; "scale" makes none.
DerivedLine DeriveTrackTypes(LibraryKeyword keyword, const std::string& name,
                             const std::array<double, 4>& numbers);
