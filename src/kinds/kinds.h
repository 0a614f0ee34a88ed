// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kinds/kind_behaviour.h"

// Each kind in a file of its own; the table of kinds/kind_table.cpp lists them by code.
extern const KindBehaviour kOpenEndKind;
// A const at namespace scope has internal linkage unless an earlier declaration says extern, so a
// kind's file must include this header for the table to link to its definition.
extern const KindBehaviour kStraightKind;
extern const KindBehaviour kCurveKind;
extern const KindBehaviour kTurnoutKind;
extern const KindBehaviour kTurnoutBKind;
extern const KindBehaviour kTurnout3Kind;
extern const KindBehaviour kCrossKind;
extern const KindBehaviour kCrossOutKind;
// Has neither a word nor a menuIcon function; test menuIcon for null before calling it.
extern const KindBehaviour kTextKind;
extern const KindBehaviour kFlexKind;
extern const KindBehaviour kTurntableKind;
extern const KindBehaviour kBufferKind;
extern const KindBehaviour kTurnoutRKind;
extern const KindBehaviour kWyeKind;
extern const KindBehaviour kTurnout3RKind;
// Has no stroke rules, so PieceStrokes returns an empty span for it; its geometry comes from the
// row's shape.
extern const KindBehaviour kCrossingKind;
extern const KindBehaviour kSlipKind;
extern const KindBehaviour kDoubleSlipKind;
extern const KindBehaviour kCrossoverKind;
extern const KindBehaviour kScissorsKind;
extern const KindBehaviour kDoubleKind;
extern const KindBehaviour kDoubleCurveKind;
extern const KindBehaviour kSCurveKind;
extern const KindBehaviour kSectorPlateKind;
