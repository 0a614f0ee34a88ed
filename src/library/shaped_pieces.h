// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_derivation.h"

// The keyword rules of the pieces drawn from a shape: each builds its piece's ends and routes
// from its numbers, and every end of the piece becomes a row.
void DeriveBuffer(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveTurnoutR(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveWye(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveTurnout3R(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveCrossing(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveSlip(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveDoubleSlip(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveCrossover(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveScissors(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveDouble(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveDoubleCurve(DerivedLine& line, std::string_view name, const LineNumbers& n);
void DeriveSCurve(DerivedLine& line, std::string_view name, const LineNumbers& n);

// The rows of a shape, one entered at each end. A piece that carries the station on (plain
// track) counts the length of the way on from its entry; the others are level pieces of no
// length, as turnouts and crossings.
void RowsOfShape(DerivedLine& line, std::string_view name, int16_t kind,
                 const std::shared_ptr<const PieceShape>& shape, bool carriesStation);
