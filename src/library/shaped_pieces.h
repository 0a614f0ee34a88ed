// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_derivation.h"

// The keyword rules of the pieces drawn from a shape: each builds its piece's ends and routes
// from its numbers, and every end of the piece becomes a row.
void DeriveBuffer(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveTurnoutR(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveWye(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveTurnout3R(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveCrossing(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveSlip(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveDoubleSlip(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveCrossover(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveScissors(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveDouble(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveDoubleCurve(DerivedLine& line, const std::string& name, const LineNumbers& n);
void DeriveSCurve(DerivedLine& line, const std::string& name, const LineNumbers& n);

// The rows of a shape, one entered at each end. A piece that carries the station on (plain
// track) counts the length of the way on from its entry; the others are level pieces of no
// length, as turnouts and crossings.
void RowsOfShape(DerivedLine& line, const std::string& name, int16_t kind, PieceShape shape,
                 bool carriesStation);
