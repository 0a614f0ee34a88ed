// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/display_switches.h"
#include "geometry/join.h"
#include "model/model_context.h"
#include "units/length_units.h"

// Placement works in the world alone: each view projects what it draws through a transform of
// its own.
struct GeometryContext : ModelContext {
    DisplaySwitches display;
    LengthUnits units;
    // Read by Join, the closings that the status line tells and the layout check.
    JoinSettings join;
};
