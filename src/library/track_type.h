// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/piece_shape.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Kind codes of the track type table; the numbers are stored in no file but are fixed by the
// library keywords and read all over the drawing and geometry code.
enum TrackKind : int16_t {
    KindEnd = 1,
    KindStraight = 2,
    KindCurve = 3,
    KindTurnout = 4,
    KindTurnoutB = 5,
    KindTurnout3 = 6,
    KindCross = 7,
    KindCrossOut = 8,
    KindText = 9,
    KindFlex = 10,
    KindTurntable = 11,
    KindBuffer = 12,
    KindTurnoutR = 13,
    KindWye = 14,
    KindTurnout3R = 15,
    KindCrossing = 16,
    KindSlip = 17,
    KindDoubleSlip = 18,
    KindCrossover = 19,
    KindScissors = 20,
    KindDouble = 21,
    KindDoubleCurve = 22,
    KindSCurve = 23,
    KindSectorPlate = 24,
};

// Position and heading of one far end, in the frame of the entry node: dx forward, dy to the
// left, dangle counterclockwise.
struct TrackEnd {
    double dx = 0.0;
    double dy = 0.0;
    double dangle = 0.0;
};

// What a piece's catalogue says of it, for the track menu and the parts list; empty where the
// library says nothing. The library keeps where the texts of one lie in its text beside each
// row (TrackLibrary::NoteOf).
struct PieceNote {
    std::string maker;
    std::string description;
    std::string partNumber;

    bool empty() const { return maker.empty() && description.empty() && partNumber.empty(); }
};

struct TrackType {
    std::string name;
    int16_t kind = KindEnd;
    uint8_t variant = 0;
    uint8_t ends = 0;
    double radius = 0.0;
    double aux = 0.0;
    double stationLength = 0.0;
    int32_t useCount = 0;
    TrackEnd end[3];
    // The ends and routes of a piece whose kind draws every row from one shape, shared by the
    // rows of its line; the row entered at end k of the shape is its variant k. None for the
    // other kinds.
    std::shared_ptr<const PieceShape> shape = nullptr;
    // The positions of a turntable's or a sector plate's tracks, one per far end in their order,
    // each counted in steps counter-clockwise from straight ahead (for a turntable a whole turn
    // for straight ahead itself); none for a turntable with every position in use.
    std::shared_ptr<const std::vector<int16_t>> positions = nullptr;
};

// Whether the piece carries its length in its node rather than in its row: flexible track,
// whose station length is then that of the node too.
inline bool HasNodeLength(const TrackType& type) {
    return type.kind == KindFlex;
}
