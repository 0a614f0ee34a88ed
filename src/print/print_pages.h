// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/print_sheets.h"

struct PrintContext;
class PrintTarget;

// A strip this high at the bottom of every sheet carries the sheet's column and row, so that
// the sheets can be glued in order; the track is drawn above it.
constexpr int kSheetLabelStripMm = 4;

// Draws every sheet of the layout at the print scale, PrintCopies times over, on a job whose
// document has been started: ends the document, or gives it up as soon as PrintAborted is set
// after a page. The view state is the screen's again afterwards. Gives the sheets it planned.
SheetPlan PrintPages(PrintContext& state, PrintTarget& target);
