// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_type.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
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
    Buffer,
    TurnoutR,
    Wye,
    Turnout3R,
    Crossing,
    Slip,
    DoubleSlip,
    Crossover,
    Scissors,
    Double,
    DoubleCurve,
    SCurve,
    TurntableP,
    SectorPlate,
};

// The most numbers a library line gives its piece. The keywords of the first pieces read four,
// as an older reader takes no more; later keywords may read more.
inline constexpr size_t kLineNumbers = 12;

// The numbers of a line, missing ones 0.
struct LineNumbers {
    std::array<double, kLineNumbers> values{};

    LineNumbers() = default;
    LineNumbers(std::initializer_list<double> numbers) {
        std::copy_n(numbers.begin(), std::min(numbers.size(), kLineNumbers), values.begin());
    }
    template <size_t N> LineNumbers(const std::array<double, N>& numbers) {
        std::copy_n(numbers.begin(), std::min(N, kLineNumbers), values.begin());
    }
    double operator[](size_t i) const { return values[i]; }
};

// The keyword of a library line, compared without regard to case.
std::optional<LibraryKeyword> FindLibraryKeyword(std::string_view word);

// What a number of a line gives its piece: nothing (the number is not read), a length in mm or
// an angle in degrees.
enum class NumberUse { Unused, Length, Angle };

// The uses of a line's numbers.
const std::array<NumberUse, kLineNumbers>& LibraryNumberUses(LibraryKeyword keyword);

enum class LineProblem {
    None,
    // A number that the piece uses, or a value made from it, is not a finite real.
    OutOfRange,
    // A turntable step that gives no whole count of 1 to 255 tracks.
    BadTurntableStep,
    // A crossover whose diagonal, of the turnouts' radius and angle, needs more room across or
    // along than its tracks give.
    NoRoomForDiagonal,
    // Turntable positions that are not whole steps of the turn, or name one twice, or none.
    BadTurntablePositions,
};

// What one library line adds: its rows in variant order and the values by which it widens
// the library-wide maxima (0 where it does not widen them, as the maxima never fall below 0).
struct DerivedLine {
    std::vector<TrackType> rows;
    double maxRadius = 0.0;
    double maxAngle = 0.0;
    double maxDx = 0.0;
    LineProblem problem = LineProblem::None;

    // Rows to make the line's rows in, in place, as the library reader does in its table,
    // which saves making each row a second time; the rows that find no room there go to
    // `rows`. Empty: every row goes to `rows`.
    std::span<TrackType> into;
    // How many rows of `into` the line made.
    size_t madeInto = 0;
    // Where a piece drawn from a shape builds it, so that a reader's shapes keep their memory
    // from load to load; none: each shape is fresh.
    ShapePool* shapes = nullptr;

    // A fresh row at the end of the line's rows.
    TrackType& add();
    // The line's rows: those made in `into` first, then those of `rows`.
    size_t count() const { return madeInto + rows.size(); }
    TrackType& row(size_t i) { return i < madeInto ? into[i] : rows[i - madeInto]; }
    const TrackType& row(size_t i) const { return i < madeInto ? into[i] : rows[i - madeInto]; }
};

// True when no end of the line's pieces lies further than limit from its entry, either way
// along either axis.
bool EndsWithin(const DerivedLine& line, double limit);

// The far ends of the row in the frame of its entry, as the placement lays them: a turntable's
// round its circle a step apart (the last of them, after a whole turn, on the far side), every
// other piece's by its offsets.
std::vector<TrackEnd> FarEnds(const TrackType& row);

// The furthest position either way of a sector plate of that step, a quarter turn round.
double SectorPlateReach(double degrees);

// The position of a turntable's or sector plate's far end i, in steps counter-clockwise from
// straight ahead.
int TurntablePosition(const TrackType& row, int i);

// Whether the row's far ends are every end of its piece, its entry's own place among them, as
// a turntable's tracks go all round.
bool FarEndsGoAllRound(const TrackType& row);

// The rows of a piece line; "scale" makes none.
DerivedLine DeriveTrackTypes(LibraryKeyword keyword, std::string_view name,
                             const LineNumbers& numbers);
// The same into line, whose rows keep their memory from the line before: a reader that derives
// line after line allocates rows only while its lines grow.
void DeriveTrackTypes(LibraryKeyword keyword, std::string_view name, const LineNumbers& numbers,
                      DerivedLine& line);
