// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/print_sheets.h"

#include <cstdint>

struct PrintContext;
struct PrinterMetrics;
class PrintTarget;

// A strip this high at the bottom of every sheet carries the sheet's column and row, so that
// the sheets can be glued in order; the track is drawn above it.
constexpr int kSheetLabelStripMm = 4;

// A job of more pages than this asks first, so that a stray node far away or a typo in a
// coordinate cannot send thousands of sheets to the printer unasked.
constexpr int64_t kPagesWithoutQuestion = 100;

// The sheets that Print makes on paper of these metrics at the print scale, those that show
// neither track nor the frame left out.
SheetGrid PlanPrintSheets(PrintContext& state, const PrinterMetrics& metrics);

// The pages that PrintPages prints on paper of these metrics: the overview and every sheet
// printed, copies times over (0 counts as 1).
int64_t CountPrintPages(PrintContext& state, const PrinterMetrics& metrics, int copies);

// True when the job may go on: it is small enough, or the user said Yes to
// "%d pages will be printed. Continue?".
bool ConfirmPrintPages(PrintContext& state, const PrinterMetrics& metrics, int copies);

// Draws the sheets of the layout at the print scale, PrintCopies times over, on a job whose
// document has been started: a job of many sheets starts with their overview, and each sheet
// carries the marks for glueing it to its neighbours. Ends the document, or gives it up as soon
// as PrintAborted is set after a page. The view state is the screen's again afterwards. Gives
// the sheets it planned.
SheetGrid PrintPages(PrintContext& state, PrintTarget& target);
