// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/display_switches.h"
#include "platform/command.h"

// The display switch that a switch command inverts, or null for any other command. The menu's
// check marks and the toolbar's switch buttons follow the same switches.
bool DisplaySwitches::*DisplaySwitch(Command id);
