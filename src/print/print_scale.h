// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

#include <cstdint>

struct PrintContext;

constexpr uint16_t kPrintScale1to1 = CommandId(Command::PrintScale1to1);
constexpr uint16_t kPrintScale1to50 = CommandId(Command::PrintScale1to50);

// The factor X of 1:X of a Print menu scale command, 0 for an id that is none.
double PrintScaleFactor(uint16_t cmd);

// Moves the check mark to cmd and takes its scale for the next print; nothing is redrawn.
void SelectPrintScale(PrintContext& state, uint16_t cmd);
