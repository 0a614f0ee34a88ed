// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/print_pages.h"

#include "platform/reports.h"
#include "print/overview_sheet.h"
#include "print/print_context.h"
#include "print/print_sheets.h"
#include "print/print_target.h"
#include "print/sheet_ink.h"
#include "print/sheet_marks.h"
#include "units/numbers.h"
#include "view/track_drawing.h"
#include "view/view_transform.h"

#include <algorithm>
#include <cmath>

namespace {

// Prints the layout sheet by sheet by lending the screen's view state to the printer. PrintPages
// measures the label font, swaps the view's scale, origin and size for the paper's, computes the
// extent, plans the sheets and has printSheet draw them. Each sheet is the same view with another
// origin, and a cancelled one ends all the loops. ScreenBack returns the view to the screen when
// PrintPages is left. CountPrintPages makes a plan without drawing, which lets ConfirmPrintPages
// ask about a large job.
constexpr int kLabelPoints = 6;

// No colours on paper: black lines, and the thick track in grey as wide as the gauge.
void paperPens(ViewDC& dc) {
    const Pen black{};
    dc.ThickPen = {{192, 192, 192}, ClampedInt(dc.view.XScale * dc.state->library.TrackGauge)};
    dc.ThinPen = black;
    dc.LayerPens.fill(black);
    dc.CrossPen = black;
    dc.GridPen = black;
    dc.FramePen = black;
    dc.HiddenPen = {{}, 0, PenStyle::Dotted};
    for (Pen& pen : dc.GradePens) {
        pen.width = 0;
    }
}

// The paper's label font and pens, for a pass through view.
ViewDC paperDC(Canvas& canvas, PrintContext& state, const ViewState& view) {
    ViewDC dc;
    dc.canvas = &canvas;
    dc.state = &state;
    dc.view = view;
    dc.display = state.display;
    dc.units = state.units;
    dc.shown = state.layout.LayerShown;
    dc.paper = true;
    dc.measures = MeasuresOf(state.library.TrackGauge, state.library.ScaleName);
    dc.previousFont = canvas.font();
    canvas.setFont(Font{"arial", static_cast<double>(kLabelPoints), 400});
    const TextExtent cell = canvas.textExtent("@");
    dc.CharWidth = static_cast<int16_t>(cell.width);
    dc.CharHeight = static_cast<int16_t>(cell.height);
    paperPens(dc);
    return dc;
}

// Beyond this many sheets a job is not looked through for blank ones: each is printed, and
// the question before a large job names them all.
constexpr int64_t kMostSheetsLookedAt = 10000;

// The sheets of the plan, those that show neither track nor the frame left out. A job of one
// sheet prints it as it is.
SheetGrid printedSheets(PrintContext& state, const SheetPlan& plan, const ViewState& extent) {
    SheetGrid grid = GridOf(plan);
    const int64_t sheets = int64_t{grid.columns} * grid.rows;
    if (sheets <= 1 || sheets > kMostSheetsLookedAt) {
        return grid;
    }
    const double pxPerWorldMm = kInkPxPerPaperMm / state.print.PrintScale;
    LeaveOutBlankSheets(grid, pxPerWorldMm, extent, [&](Canvas& canvas, const ViewState& view) {
        ViewDC dc = paperDC(canvas, state, view);
        dc.display = InkSwitches(state.display, state.display.ShowFrame);
        DrawLayout(dc);
        ReleaseViewDC(dc);
    });
    return grid;
}

std::string pageText(int column, int row, const SheetPlan& plan) {
    // Sheets count from 0 in the code and from 1 on paper: the first of 3 columns and 2 rows reads
    // "page 1:1 of 3:2".
    return FormatText("page %d:%d of %d:%d", column + 1, row + 1, plan.columns, plan.rows);
}

void drawSheetLabel(ViewDC& dc, int column, int row, const SheetPlan& plan, int stripTop,
                    int stripHeight) {
    Canvas& canvas = *dc.canvas;
    canvas.setTextColour(LabelColour);
    // Centres the line in the strip: a strip from 2800 that is 40 high, with characters 20 high,
    // puts the text at 2810.
    canvas.drawText(0, stripTop + (stripHeight - dc.CharHeight) / 2, pageText(column, row, plan));
}

void debugSetup(const ViewDC& dc, const PrinterMetrics& m, double pxPerMmX, double pxPerMmY,
                const ViewState& view, const SheetPlan& plan) {
    DebugPrintf("size=%d, box %d %d\n", kLabelPoints, dc.CharWidth, dc.CharHeight);
    DebugPrintf("prdc extent: %d/%d\n", 1, 1);
    DebugPrintf("prdc resolution: %d/%d\n", m.HorzRes, m.VertRes);
    DebugPrintf("prdc size: %d/%d Paper mm\n", m.HorzSize, m.VertSize);
    DebugPrintf("PixPmm: %s %s\n", FormatNumber(pxPerMmX, 4), FormatNumber(pxPerMmY, 4));
    DebugPrintf("Scale: %s %s\n", FormatNumber(view.XScale, 4), FormatNumber(view.YScale, 4));
    DebugPrintf("Size: %s %s World mm\n", FormatNumber(plan.sheetW, 4),
                FormatNumber(plan.sheetH, 4));
    DebugPrintf("extent: %s:%s:%s %s:%s:%s\n", FormatNumber(view.XMin, 2),
                FormatNumber(view.YMin, 2), FormatNumber(view.ZMin, 2), FormatNumber(view.XMax, 2),
                FormatNumber(view.YMax, 2), FormatNumber(view.ZMax, 2));
    DebugPrintf("widht/height: %s %s\n", FormatNumber(view.XMax - view.XMin, 2),
                FormatNumber(view.YMax - view.YMin, 2));
    DebugPrintf("sheets: %d %d\n", plan.estimatedColumns, plan.estimatedRows);
    DebugPrintf("sheets: %d %d\n", plan.columns, plan.rows);
}

// One page; false when the job was cancelled while it was drawn, which leaves it unfinished.
bool printSheet(PrintContext& state, ViewDC& dc, PrintTarget& target, const SheetPlan& plan,
                const SheetGrid& grid, int column, int row, int stripHeight, double pxPerMm,
                LabelJob* labels) {
    ViewState& view = dc.view;
    target.showProgress(pageText(column, row, plan) + "\n");
    view.XOrigin = SheetOriginX(plan, column);
    view.YOrigin = SheetOriginY(plan, row);
    DebugPrintf("sheet %d %d, Offset: %s %s World mm\n", column, row, FormatNumber(view.XOrigin, 4),
                FormatNumber(view.YOrigin, 4));
    target.startPage();
    target.limitDrawing(WinRect{0, 0, view.ViewWidth, view.ViewHeight});
    dc.labels = labels;
    DrawLayout(dc);
    dc.labels = nullptr;
    target.limitDrawing(WinRect{});
    if (grid.columns * grid.rows > 1) {
        DrawSheetMarks(
            *dc.canvas,
            PlanSheetMarks(grid, view.ViewWidth / pxPerMm, view.ViewHeight / pxPerMm, column, row),
            view.ViewWidth, view.ViewHeight, pxPerMm);
        dc.canvas->setFont(Font{"arial", static_cast<double>(kLabelPoints), 400});
    }
    drawSheetLabel(dc, column, row, plan, view.ViewHeight, stripHeight);
    target.processEvents();
    if (state.print.PrintAborted) {
        return false;
    }
    target.finishPage();
    return true;
}

// The first page of a job of many sheets: the plan fitted to the page with the grid of sheets
// over it. The view and pens are the sheets' again afterwards. False when the job was
// cancelled while it was drawn.
bool printOverview(PrintContext& state, ViewDC& dc, PrintTarget& target, const SheetGrid& grid,
                   const PrinterMetrics& m, double pxPerMm) {
    target.showProgress(FormatText("overview of %d:%d\n", grid.columns, grid.rows));
    const ViewState sheets = dc.view;
    const DisplaySwitches display = dc.display;
    const int width = m.HorzRes;
    const int height = m.VertRes;
    const OverviewPlan plan = PlanOverview(grid, width / pxPerMm, height / pxPerMm);
    ViewState& view = dc.view;
    view.XScale = pxPerMm / plan.scale;
    view.YScale = pxPerMm / plan.scale;
    view.ViewWidth = ClampedSize(width);
    view.ViewHeight = ClampedSize(height);
    view.XOrigin = grid.worldLeft - plan.left * plan.scale;
    view.YOrigin = grid.worldBottom - (height / pxPerMm - plan.top - plan.height) * plan.scale;
    paperPens(dc);
    // The grid would hide the cells of the sheets.
    dc.display = InkSwitches(display, display.ShowFrame);
    target.startPage();
    const int left = static_cast<int>(std::lround(plan.left * pxPerMm));
    const int top = static_cast<int>(std::lround(plan.top * pxPerMm));
    target.limitDrawing(WinRect{ClampedSize(left), ClampedSize(top),
                                ClampedSize(left + std::lround(plan.width * pxPerMm)),
                                ClampedSize(top + std::lround(plan.height * pxPerMm))});
    DrawLayout(dc);
    target.limitDrawing(WinRect{});
    DrawOverviewGrid(*dc.canvas, grid, plan, pxPerMm);
    dc.canvas->setFont(Font{"arial", static_cast<double>(kLabelPoints), 400});
    dc.view = sheets;
    dc.display = display;
    paperPens(dc);
    target.processEvents();
    if (state.print.PrintAborted) {
        return false;
    }
    target.finishPage();
    return true;
}

// The canvas gets its font back and the window is shown afresh however the job ends, a
// failure on the way included.
class JobEnd {
public:
    JobEnd(PrintContext& state, ViewDC& dc) : state_(state), dc_(dc) {}
    ~JobEnd() {
        ReleaseViewDC(dc_);
        state_.platform->invalidateView();
    }
    JobEnd(const JobEnd&) = delete;
    JobEnd& operator=(const JobEnd&) = delete;

private:
    PrintContext& state_;
    ViewDC& dc_;
};

// The extent of the displayed layers, measured into a view of the print's own.
ViewState printExtent(const PrintContext& state) {
    ViewState view = state.view;
    MeasureExtent(state.layout, state.layout.LayerShown, view);
    return view;
}

} // namespace

SheetGrid PlanPrintSheets(PrintContext& state, const PrinterMetrics& metrics) {
    const ViewState extent = printExtent(state);
    const SheetPlan plan = PlanSheets(
        extent, metrics.HorzSize, metrics.VertSize - kSheetLabelStripMm, state.print.PrintScale);
    return printedSheets(state, plan, extent);
}

int64_t CountPrintPages(PrintContext& state, const PrinterMetrics& metrics, int copies) {
    const SheetGrid grid = PlanPrintSheets(state, metrics);
    return (int64_t{PrintedSheets(grid)} + (HasOverview(grid) ? 1 : 0)) * std::max(copies, 1);
}

bool ConfirmPrintPages(PrintContext& state, const PrinterMetrics& metrics, int copies) {
    const int64_t pages = CountPrintPages(state, metrics, copies);
    // Exactly 100 pages still go ahead without a question; 101 ask.
    return pages <= kPagesWithoutQuestion ||
           state.platform->askYesNo(
               FormatText("%lld pages will be printed. Continue?", static_cast<long long>(pages)));
}

SheetGrid PrintPages(PrintContext& state, PrintTarget& target) {
    Canvas& canvas = target.canvas();
    // The pages are drawn through a view of their own, the paper's; the window's stays as it is.
    const ViewState extent = printExtent(state);
    ViewDC dc = paperDC(canvas, state, extent);

    const JobEnd jobEnd(state, dc);

    const PrinterMetrics m = target.metrics();
    const double pxPerMmX = m.HorzSize > 0 ? static_cast<double>(m.HorzRes) / m.HorzSize : 0.0;
    const double pxPerMmY = m.VertSize > 0 ? static_cast<double>(m.VertRes) / m.VertSize : 0.0;
    const int stripHeight = static_cast<int>(std::lround(kSheetLabelStripMm * pxPerMmY));
    const double printScale = state.print.PrintScale;
    ViewState& view = dc.view;
    view.XScale = pxPerMmX / printScale;
    view.YScale = pxPerMmY / printScale;
    view.XOrigin = 0.0;
    view.YOrigin = 0.0;
    view.ViewWidth = ClampedSize(m.HorzRes);
    view.ViewHeight = ClampedSize(m.VertRes - stripHeight);
    const SheetPlan plan =
        PlanSheets(view, m.HorzSize, m.VertSize - kSheetLabelStripMm, printScale);
    const SheetGrid grid = printedSheets(state, plan, extent);
    paperPens(dc);
    if (DebugOutputEnabled()) {
        debugSetup(dc, m, pxPerMmX, pxPerMmY, view, plan);
    }

    // The names are placed once for the whole job, so that the sheets show the same where
    // they overlap; the overview leaves them out, as they would cover its small plan.
    LabelJob labels{state.layout.LayerShown, std::nullopt};
    LabelJob* named = state.print.PrintPieceNames ? &labels : nullptr;
    const int copies = std::max<int>(state.print.PrintCopies, 1);
    bool aborted = false;
    for (int copy = 0; copy < copies && !aborted; ++copy) {
        if (HasOverview(grid)) {
            aborted = !printOverview(state, dc, target, grid, m, pxPerMmX);
        }
        for (int row = 0; row < plan.rows && !aborted; ++row) {
            for (int column = 0; column < plan.columns && !aborted; ++column) {
                if (SheetPrinted(grid, column, row)) {
                    aborted = !printSheet(state, dc, target, plan, grid, column, row, stripHeight,
                                          pxPerMmX, named);
                }
            }
        }
    }
    if (aborted) {
        target.abortDocument();
    } else {
        target.endDocument();
    }
    return grid;
}
