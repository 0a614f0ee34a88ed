// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kinds/piece_kind.h"

// Each kind in a file of its own; the table of kinds/kind_table.cpp lists them by code.
extern const PieceKind kOpenEndKind;
extern const PieceKind kStraightKind;
extern const PieceKind kCurveKind;
extern const PieceKind kTurnoutKind;
extern const PieceKind kTurnoutBKind;
extern const PieceKind kTurnout3Kind;
extern const PieceKind kCrossKind;
extern const PieceKind kCrossOutKind;
extern const PieceKind kTextKind;
extern const PieceKind kFlexKind;
extern const PieceKind kTurntableKind;
