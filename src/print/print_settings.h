// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

#include <cstdint>
#include <string>

// The print scale chosen in the Print menu and what one print job needs to know; the scale
// keeps its value for the whole run, independent of the view's scale.
struct PrintSettings {
    uint16_t PrintScaleCmd = CommandId(Command::PrintScale1to10);
    double PrintScale = 10.0;
    bool PrintAborted = false;
    std::string PrintTitle;
    uint16_t PrintCopies = 1;
    // Each piece's name written beside it on the sheets (the Print menu's "Piece Names").
    bool PrintPieceNames = false;
};
