// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/track_derivation.h"

#include "library/shaped_pieces.h"
#include "units/numbers.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Numbers = LineNumbers;

// The largest count that fits the uint8_t in which RowMaker keeps the number of ends.
constexpr int kMaxTurntableEnds = 255;

class RowMaker {
public:
    RowMaker(DerivedLine& line, std::string_view name, int16_t kind, uint8_t ends)
        : line_(line), name_(name), kind_(kind), ends_(ends) {}

    // The row stays in place only until the next add.
    TrackType& add(TrackEnd end0, TrackEnd end1 = {}, TrackEnd end2 = {}) {
        const auto variant = static_cast<uint8_t>(line_.count());
        TrackType& row = line_.add();
        row.name = name_;
        row.kind = kind_;
        row.variant = variant;
        row.ends = ends_;
        row.end[0] = end0;
        row.end[1] = end1;
        row.end[2] = end2;
        return row;
    }

private:
    DerivedLine& line_;
    std::string_view name_;
    int16_t kind_;
    uint8_t ends_;
};

// A NaN leaves the maximum unchanged, since comparisons with it are false. It is found through the
// rows instead, which carry the same numbers.
void widenRadius(DerivedLine& line, double radius) {
    line.maxRadius = std::max(line.maxRadius, radius);
}

void widenAngle(DerivedLine& line, double degrees) {
    line.maxAngle = std::max(line.maxAngle, degrees);
}

void widenDx(DerivedLine& line, double dx) {
    line.maxDx = std::max(line.maxDx, dx);
}

// Zero counts as positive, so the result is never 0 and can be used as a factor.
double signOf(double a) {
    return a < 0 ? -1.0 : 1.0;
}

void deriveCurve(DerivedLine& line, std::string_view name, const Numbers& n) {
    const double r = n[0];
    const double degrees = n[1];
    widenRadius(line, r);
    widenAngle(line, degrees);
    const double a = DegToRad(degrees);
    const double dx = r * std::sin(a);
    const double dy = r * (1 - std::cos(a));
    widenDx(line, dx);
    RowMaker rows(line, name, KindCurve, 1);
    for (const double side : {1.0, -1.0}) {
        TrackType& row = rows.add({dx, side * dy, side * a});
        row.radius = r;
        row.stationLength = a * r;
    }
}

void deriveTurnout(DerivedLine& line, std::string_view name, const Numbers& n) {
    const double l = n[0];
    const double r = n[1];
    const double degrees = n[2];
    const double e = n[3];
    widenRadius(line, r);
    widenAngle(line, degrees);
    const double a = DegToRad(degrees);
    const double s = signOf(a);
    const double cdx = std::fabs(r * std::sin(a));
    const double cdy = s * r * (1 - std::cos(a));
    const double ex = e * std::cos(a);
    const double ey = s * std::fabs(e * std::sin(a));
    const double cx = cdx + ex;
    const double cy = cdy + ey;
    widenDx(line, cdx);
    widenDx(line, ex);
    RowMaker rows(line, name, KindTurnout, 2);
    rows.add({l, 0, 0}, {cx, cy, a}).radius = r;
    rows.add({l, 0, 0}, {l - cx, -cy, kPi + a}).radius = r;
    rows.add({cdx + e, -cdy, kTwoPi - a},
             {cdx - l * std::cos(a) + e, l * std::sin(a) - cdy, kPi - a})
        .radius = r;
}

void deriveTurnoutB(DerivedLine& line, std::string_view name, const Numbers& n) {
    const double r1 = n[0];
    const double r2 = n[1];
    const double degrees = n[2];
    widenRadius(line, r2);
    widenRadius(line, r1);
    widenAngle(line, degrees);
    const double a = DegToRad(degrees);
    const double s = signOf(a);
    const double d2x = std::fabs(r2 * std::sin(a));
    const double d2y = s * r2 * (1 - std::cos(a));
    const double d1x = std::fabs(r1 * std::sin(a));
    const double d1y = s * r1 * (1 - std::cos(a));
    widenDx(line, d1x);
    widenDx(line, d2x);
    RowMaker rows(line, name, KindTurnoutB, 2);
    rows.add({d2x, d2y, a}, {d1x, d1y, a});
    rows.add({d2x, -d2y, kTwoPi - a}, {d2x - d1x, d1y - d2y, kPi});
    rows.add({d1x, -d1y, kTwoPi - a}, {d1x - d2x, d2y - d1y, kPi});
    for (size_t i = 0; i < line.count(); ++i) {
        line.row(i).radius = r2;
        line.row(i).aux = r1;
    }
}

void deriveTurnout3(DerivedLine& line, std::string_view name, const Numbers& n) {
    const double l = n[0];
    const double r = n[1];
    const double degrees = n[2];
    const double e = n[3];
    widenRadius(line, r);
    widenAngle(line, degrees);
    const double a = DegToRad(std::fabs(degrees));
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    const double cdx = r * sinA;
    const double cdy = r * (1 - cosA);
    const double ex = e * cosA;
    const double ey = e * sinA;
    const double cx = cdx + ex;
    const double cy = cdy + ey;
    const double q1 = (1 - cosA) * cdx + sinA * cdy + (1 - std::cos(2 * a)) * e;
    const double q2 = sinA * cdx + (cosA - 1) * cdy + std::sin(2 * a) * e;
    widenDx(line, cdx);
    widenDx(line, q1);
    widenDx(line, ex);
    const double bx = cdx - l * cosA + e;
    RowMaker rows(line, name, KindTurnout3, 3);
    rows.add({l, 0, 0}, {cx, cy, a}, {cx, -cy, kTwoPi - a});
    rows.add({l, 0, 0}, {l - cx, cy, kPi - a}, {l - cx, -cy, kPi + a});
    rows.add({cdx + e, -cdy, kTwoPi - a}, {bx, l * sinA - cdy, kPi - a}, {q1, q2, kPi - 2 * a});
    rows.add({cdx + e, cdy, a}, {bx, cdy - l * sinA, kPi + a}, {q1, -q2, kPi + 2 * a});
    for (size_t i = 0; i < line.count(); ++i) {
        line.row(i).radius = r;
        line.row(i).aux = e;
    }
}

void deriveCrossing(DerivedLine& line, std::string_view name, int16_t kind, const Numbers& n) {
    const double l = n[0];
    const double degrees = n[1];
    const double a = DegToRad(degrees);
    const double h = 0.5 * l;
    const double hx = h * std::cos(a);
    const double hy = h * std::sin(a);
    widenDx(line, hx);
    RowMaker rows(line, name, kind, 3);
    rows.add({l, 0, 0}, {h - hx, hy, kPi - a}, {h + hx, -hy, kTwoPi - a});
    rows.add({l, 0, 0}, {h + hx, hy, a}, {h - hx, -hy, kPi + a});
}

void deriveTurntable(DerivedLine& line, std::string_view name, const Numbers& n) {
    const double r = n[0];
    const double degrees = n[1];
    const double a = DegToRad(degrees);
    if (!(a > 0)) {
        line.problem = LineProblem::BadTurntableStep;
        return;
    }
    const double count = kTwoPi / a + 0.5;
    if (!(count >= 1 && count < kMaxTurntableEnds + 1)) {
        line.problem = LineProblem::BadTurntableStep;
        return;
    }
    RowMaker rows(line, name, KindTurntable, static_cast<uint8_t>(count));
    TrackType& row = rows.add({0, 0, 0});
    row.radius = r;
    row.aux = a;
}

// A turntable of which only the positions of the ranges (first, count) that follow its radius
// and step have tracks; position 0 lies straight ahead, across the pit from the entry.
void deriveTurntableP(DerivedLine& line, std::string_view name, const Numbers& n) {
    deriveTurntable(line, name, n);
    if (line.problem != LineProblem::None) {
        return;
    }
    TrackType& row = line.row(0);
    const int all = row.ends;
    std::vector<bool> used(static_cast<size_t>(all), false);
    for (size_t i = 2; i + 1 < kLineNumbers; i += 2) {
        const double first = n[i];
        const double count = n[i + 1];
        if (!(first == std::floor(first) && count == std::floor(count) && first >= 0 &&
              first < all && count >= 0 && count <= all)) {
            line.problem = LineProblem::BadTurntablePositions;
            return;
        }
        for (int k = 0; k < static_cast<int>(count); ++k) {
            const auto at = static_cast<size_t>((static_cast<int>(first) + k) % all);
            if (used[at]) {
                line.problem = LineProblem::BadTurntablePositions;
                return;
            }
            used[at] = true;
        }
    }
    // In the order of a turntable with every track: from one step round to straight ahead.
    std::vector<int16_t> positions;
    for (int k = 1; k <= all; ++k) {
        if (used[static_cast<size_t>(k % all)]) {
            positions.push_back(static_cast<int16_t>(k));
        }
    }
    if (positions.empty()) {
        line.problem = LineProblem::BadTurntablePositions;
        return;
    }
    row.ends = static_cast<uint8_t>(positions.size());
    row.positions = std::make_shared<const std::vector<int16_t>>(std::move(positions));
}

// A deck of length L that pivots at the entry, to tracks a step S apart at its far end: the
// ranges (first, count) that follow name their positions, 0 straight ahead, positive to the
// left, each within a quarter turn.
void deriveSectorPlate(DerivedLine& line, std::string_view name, const Numbers& n) {
    const double length = n[0];
    const double step = DegToRad(n[1]);
    if (!(step > 0)) {
        line.problem = LineProblem::BadTurntableStep;
        return;
    }
    const double reach = SectorPlateReach(n[1]);
    std::vector<int16_t> positions;
    for (size_t i = 2; i + 1 < kLineNumbers; i += 2) {
        const double first = n[i];
        const double count = n[i + 1];
        if (!(first == std::floor(first) && count == std::floor(count) && count >= 0 &&
              first >= -reach && first + count - 1 <= reach)) {
            line.problem = LineProblem::BadTurntablePositions;
            return;
        }
        for (int k = 0; k < static_cast<int>(count); ++k) {
            positions.push_back(static_cast<int16_t>(first + k));
        }
    }
    std::sort(positions.begin(), positions.end());
    if (positions.empty() || positions.size() > kMaxTurntableEnds ||
        std::adjacent_find(positions.begin(), positions.end()) != positions.end()) {
        line.problem = LineProblem::BadTurntablePositions;
        return;
    }
    RowMaker rows(line, name, KindSectorPlate, static_cast<uint8_t>(positions.size()));
    TrackType& row = rows.add({});
    row.radius = length;
    row.aux = step;
    for (const int16_t k : positions) {
        widenDx(line, length * std::cos(k * step));
    }
    row.positions = std::make_shared<const std::vector<int16_t>>(std::move(positions));
}

void deriveStraight(DerivedLine& line, std::string_view name, const Numbers& n) {
    TrackType& row = RowMaker(line, name, KindStraight, 1).add({n[0], 0, 0});
    row.stationLength = n[0];
}

void deriveCross(DerivedLine& line, std::string_view name, const Numbers& n) {
    deriveCrossing(line, name, KindCross, n);
}

void deriveCrossOut(DerivedLine& line, std::string_view name, const Numbers& n) {
    deriveCrossing(line, name, KindCrossOut, n);
}

void deriveFlex(DerivedLine& line, std::string_view name, const Numbers&) {
    RowMaker(line, name, KindFlex, 1).add({});
}

void deriveText(DerivedLine& line, std::string_view name, const Numbers&) {
    RowMaker(line, name, KindText, 0).add({});
}

// The gauge goes to the library; the line makes no row.
void deriveScale(DerivedLine& line, std::string_view, const Numbers& n) {
    if (!std::isfinite(n[0])) {
        line.problem = LineProblem::OutOfRange;
    }
}

constexpr NumberUse U = NumberUse::Unused;
constexpr NumberUse L = NumberUse::Length;
constexpr NumberUse A = NumberUse::Angle;

// Each keyword of a library line: its word, the uses of its four numbers and the rows it
// makes of them.
struct KeywordRule {
    std::string_view word;
    LibraryKeyword keyword;
    std::array<NumberUse, kLineNumbers> uses;
    void (*derive)(DerivedLine& line, std::string_view name, const Numbers& n);
};

// In the order of LibraryKeyword, so that a keyword's rule is found by its value.
constexpr KeywordRule kRules[] = {
    {"straight", LibraryKeyword::Straight, {L, U, U, U}, deriveStraight},
    {"curve", LibraryKeyword::Curve, {L, A, U, U}, deriveCurve},
    {"turnout", LibraryKeyword::Turnout, {L, L, A, L}, deriveTurnout},
    {"turnoutb", LibraryKeyword::TurnoutB, {L, L, A, U}, deriveTurnoutB},
    {"turnout3", LibraryKeyword::Turnout3, {L, L, A, L}, deriveTurnout3},
    {"cross", LibraryKeyword::Cross, {L, A, U, U}, deriveCross},
    {"crossout", LibraryKeyword::CrossOut, {L, A, U, U}, deriveCrossOut},
    {"turntable", LibraryKeyword::Turntable, {L, A, U, U}, deriveTurntable},
    {"flex", LibraryKeyword::Flex, {U, U, U, U}, deriveFlex},
    {"text", LibraryKeyword::Text, {U, U, U, U}, deriveText},
    {"scale", LibraryKeyword::Scale, {L, U, U, U}, deriveScale},
    {"buffer", LibraryKeyword::Buffer, {L, L}, DeriveBuffer},
    {"turnoutr", LibraryKeyword::TurnoutR, {L, L, A, L, L, L, A, L}, DeriveTurnoutR},
    {"wye", LibraryKeyword::Wye, {L, L, A, L, L, L, A, L}, DeriveWye},
    {"turnout3r", LibraryKeyword::Turnout3R, {L, L, A, L, L, L, A, L, L, L, A, L}, DeriveTurnout3R},
    {"crossing", LibraryKeyword::Crossing, {L, L, L, L, A}, DeriveCrossing},
    {"slip", LibraryKeyword::Slip, {L, A}, DeriveSlip},
    {"doubleslip", LibraryKeyword::DoubleSlip, {L, A}, DeriveDoubleSlip},
    {"crossover", LibraryKeyword::Crossover, {L, L, L, A}, DeriveCrossover},
    {"scissors", LibraryKeyword::Scissors, {L, L, L, A}, DeriveScissors},
    {"double", LibraryKeyword::Double, {L, L}, DeriveDouble},
    {"doublecurve", LibraryKeyword::DoubleCurve, {L, A, L}, DeriveDoubleCurve},
    {"scurve", LibraryKeyword::SCurve, {L, A, L, A, L, A, L, A, L, A, L, A}, DeriveSCurve},
    {"turntablep",
     LibraryKeyword::TurntableP,
     {L, A, L, L, L, L, L, L, L, L, L, L},
     deriveTurntableP},
    {"sectorplate",
     LibraryKeyword::SectorPlate,
     {L, A, L, L, L, L, L, L, L, L, L, L},
     deriveSectorPlate},
};

constexpr bool rulesInKeywordOrder() {
    for (size_t i = 0; i < std::size(kRules); ++i) {
        if (static_cast<size_t>(kRules[i].keyword) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rulesInKeywordOrder() &&
              std::size(kRules) == static_cast<size_t>(LibraryKeyword::SectorPlate) + 1);

const KeywordRule& ruleOf(LibraryKeyword keyword) {
    return kRules[static_cast<size_t>(keyword)];
}

// v - v is 0 for a finite v and NaN for an infinity or a NaN, so that a sum of such differences
// tells whether every value was finite without a branch for each.
double nonFinite(double v) {
    return v - v;
}

// The differences are summed in pairs rather than one after the other: floating-point sums are
// never reordered by the compiler, and a chain of twelve waits for each addition in turn.
double nonFinite(const TrackEnd& end) {
    return (nonFinite(end.dx) + nonFinite(end.dy)) + nonFinite(end.dangle);
}

double nonFinite(const TrackType& row) {
    return ((nonFinite(row.radius) + nonFinite(row.aux)) + nonFinite(row.stationLength)) +
           ((nonFinite(row.end[0]) + nonFinite(row.end[1])) + nonFinite(row.end[2]));
}

bool isFinite(const DerivedLine& line) {
    double sum = nonFinite(line.maxRadius) + nonFinite(line.maxAngle) + nonFinite(line.maxDx);
    for (size_t i = 0; i < line.count(); ++i) {
        sum += nonFinite(line.row(i));
    }
    return sum == 0.0;
}

} // namespace

std::optional<LibraryKeyword> FindLibraryKeyword(std::string_view word) {
    // ASCII letters only, so that no locale makes another byte a letter of a keyword.
    const auto sameWord = [word](std::string_view lower) {
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = word[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) {
                return false;
            }
        }
        return true;
    };
    // Libraries write their keywords in lower case, which a plain comparison finds at once.
    for (const KeywordRule& rule : kRules) {
        if (word.size() == rule.word.size() && (word == rule.word || sameWord(rule.word))) {
            return rule.keyword;
        }
    }
    return std::nullopt;
}

TrackType& DerivedLine::add() {
    if (madeInto < into.size()) {
        // The row of the last load ends, letting go of its shape, and a fresh one begins in its
        // place, which costs less than a fresh row made apart and moved in. It is default-
        // initialised, each member by its own initialiser: value-initialisation would clear
        // the whole row first, which the compiler does with a string instruction that costs
        // more than the row's own stores.
        TrackType* row = &into[madeInto++];
        std::destroy_at(row);
        return *::new (static_cast<void*>(row)) TrackType;
    }
    return rows.emplace_back();
}

bool EndsWithin(const DerivedLine& line, double limit) {
    // Every comparison made, without a branch for each: a line is within far more often than
    // not. A NaN compares false, so that it lies within no limit.
    bool within = true;
    for (size_t i = 0; i < line.count(); ++i) {
        for (const TrackEnd& end : line.row(i).end) {
            within &= (std::fabs(end.dx) <= limit) & (std::fabs(end.dy) <= limit);
        }
    }
    return within;
}

std::vector<TrackEnd> FarEnds(const TrackType& row) {
    std::vector<TrackEnd> ends;
    if (FarEndsGoAllRound(row)) {
        for (int i = 0; i < row.ends; ++i) {
            const double a = TurntablePosition(row, i) * row.aux;
            ends.push_back({row.radius + row.radius * std::cos(a), row.radius * std::sin(a), a});
        }
        return ends;
    }
    if (row.kind == KindSectorPlate) {
        for (int i = 0; i < row.ends; ++i) {
            const double a = TurntablePosition(row, i) * row.aux;
            ends.push_back({row.radius * std::cos(a), row.radius * std::sin(a), NormalizeAngle(a)});
        }
        return ends;
    }
    for (int i = 0; i < row.ends && i < 3; ++i) {
        ends.push_back(row.end[i]);
    }
    return ends;
}

double SectorPlateReach(double degrees) {
    // Rounding of the quotient must not lose a position that lies on the quarter turn.
    return std::floor(90.0 / degrees + 1e-9);
}

int TurntablePosition(const TrackType& row, int i) {
    return row.positions ? (*row.positions)[static_cast<size_t>(i)] : i + 1;
}

bool FarEndsGoAllRound(const TrackType& row) {
    return row.kind == KindTurntable;
}

const std::array<NumberUse, kLineNumbers>& LibraryNumberUses(LibraryKeyword keyword) {
    return ruleOf(keyword).uses;
}

DerivedLine DeriveTrackTypes(LibraryKeyword keyword, std::string_view name, const LineNumbers& n) {
    DerivedLine line;
    DeriveTrackTypes(keyword, name, n, line);
    return line;
}

void DeriveTrackTypes(LibraryKeyword keyword, std::string_view name, const LineNumbers& n,
                      DerivedLine& line) {
    line.rows.clear();
    line.madeInto = 0;
    line.maxRadius = line.maxAngle = line.maxDx = 0.0;
    line.problem = LineProblem::None;
    ruleOf(keyword).derive(line, name, n);
    if (line.problem == LineProblem::None && !isFinite(line)) {
        line.problem = LineProblem::OutOfRange;
    }
    if (line.problem != LineProblem::None) {
        line.rows.clear();
        line.madeInto = 0;
        line.maxRadius = line.maxAngle = line.maxDx = 0.0;
    }
}
