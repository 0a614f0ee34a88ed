// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/print_scale.h"

#include "print/print_context.h"

#include <array>

namespace {

// Maps the Print menu's scale commands to factors and stores the chosen one. The table follows the
// order of the command ids, not the size of the scale: 2014 gives 1, 2015 gives 10 and 2016 gives
// 2.
constexpr std::array<double, 6> kFactors{1.0, 10.0, 2.0, 20.0, 5.0, 50.0};

} // namespace

double PrintScaleFactor(uint16_t cmd) {
    if (cmd < kPrintScale1to1 || cmd > kPrintScale1to50) {
        return 0.0;
    }
    return kFactors[cmd - kPrintScale1to1];
}

void SelectPrintScale(PrintContext& state, uint16_t cmd) {
    const double factor = PrintScaleFactor(cmd);
    // An id outside the range leaves the menu and the settings as they were.
    if (factor == 0.0) {
        return;
    }
    PrintSettings& print = state.print;
    // Unchecking comes first, so that choosing the current scale again leaves its mark on.
    state.platform->checkMenuItem(print.PrintScaleCmd, false);
    state.platform->checkMenuItem(cmd, true);
    print.PrintScaleCmd = cmd;
    print.PrintScale = factor;
}
