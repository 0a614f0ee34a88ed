// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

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
};

// Position and heading of one far end, in the frame of the entry node: dx forward, dy to the
// left, dangle counterclockwise.
struct TrackEnd {
    double dx = 0.0;
    double dy = 0.0;
    double dangle = 0.0;
};

// What a piece's catalogue says of it, for the track menu and the parts list; empty where the
// library says nothing. The library keeps one beside each row (TrackLibrary::NoteOf).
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
};
