// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app_state.h"

#include <cstdint>
#include <string>

// Library rows made by hand, as the library reader derives them from a keyword line; each
// returns its first row (variant 0), the other variants follow it in the table.
TrackType* AddStraightRow(TrackLibrary& library, const std::string& name, double length);
TrackType* AddCurveRows(TrackLibrary& library, const std::string& name, double radius,
                        double degrees);
TrackType* AddTurnoutRows(TrackLibrary& library, const std::string& name, double length,
                          double radius, double degrees, double extra);
TrackType* AddTurnout3Rows(TrackLibrary& library, const std::string& name, double length,
                           double radius, double degrees, double extra);
TrackType* AddCrossRows(TrackLibrary& library, const std::string& name, double length,
                        double degrees);
TrackType* AddTurntableRow(TrackLibrary& library, const std::string& name, double radius,
                           double stepDegrees);
TrackType* AddFlexRow(TrackLibrary& library, const std::string& name);
TrackType* AddTextRow(TrackLibrary& library, const std::string& name);

// The rows the generator lays.
struct GeneratorRows {
    TrackType* straight = nullptr;
    TrackType* curve = nullptr;
    TrackType* turnout = nullptr;
    TrackType* turnoutRight = nullptr;
    TrackType* turnout3 = nullptr;
    TrackType* cross = nullptr;
    TrackType* flex = nullptr;
};

// Fills an empty library with a straight, a curve, turnouts, a crossing and flexible track.
GeneratorRows FillGeneratorLibrary(TrackLibrary& library);

// Gives the open end the piece and new open ends for its far ends, on the open end's layer,
// without placing anything; returns the first far end.
TrackNode* AppendPiece(AppState& state, TrackNode* openEnd, TrackType* type,
                       double flexLength = 0.0);

// A new layout of exactly nodeCount nodes (at least 8) over the eight layers: long lines of
// straights, curves and flexible track with turnouts whose branches carry spurs, a few
// three-way turnouts and crossings, some fixed heights and some hidden pieces. The state's
// library must be empty (only END); it is filled with the generator's rows. The same count
// and seed always give the same layout, placed, numbered in traversal order, and with CurNode
// at the open end of layer 0's main line.
GeneratorRows GenerateLayout(AppState& state, int nodeCount, uint32_t seed = 1);

// A new layout whose layer 0 is one line of `curves` curves of 30 degrees (the generator's
// rows), round one circle again and again, level, placed and numbered; the other layers hold
// nothing.
GeneratorRows GenerateCircle(AppState& state, int curves);

// A new layout of about nodeCount nodes (at most 13 fewer) that is a station of two tracks
// tiled along a line on each of the eight layers, the lines 400 mm apart: on the main line a
// left turnout leads to a siding parallel to it, left again by a right turnout whose straight
// road stops short; level and clear, so that the layout check finds nothing in it.
GeneratorRows GenerateStations(AppState& state, int nodeCount);

// How many nodes the layout holds.
int CountNodes(const Layout& layout);
