// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kinds/kind_behaviour.h"

// Each kind in a file of its own; the table of kinds/kind_table.cpp lists them by code.
extern const KindBehaviour kOpenEndKind;
extern const KindBehaviour kStraightKind;
extern const KindBehaviour kCurveKind;
extern const KindBehaviour kTurnoutKind;
extern const KindBehaviour kTurnoutBKind;
extern const KindBehaviour kTurnout3Kind;
extern const KindBehaviour kCrossKind;
extern const KindBehaviour kCrossOutKind;
extern const KindBehaviour kTextKind;
extern const KindBehaviour kFlexKind;
extern const KindBehaviour kTurntableKind;
