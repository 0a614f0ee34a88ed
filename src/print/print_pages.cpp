// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/print_pages.h"

#include "platform/reports.h"
#include "print/print_context.h"
#include "print/print_sheets.h"
#include "print/print_target.h"
#include "units/numbers.h"
#include "view/track_drawing.h"
#include "view/view_transform.h"

#include <algorithm>
#include <cmath>

namespace {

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

std::string pageText(int column, int row, const SheetPlan& plan) {
    return FormatText("page %d:%d of %d:%d", column + 1, row + 1, plan.columns, plan.rows);
}

void drawSheetLabel(ViewDC& dc, int column, int row, const SheetPlan& plan, int stripTop,
                    int stripHeight) {
    Canvas& canvas = *dc.canvas;
    canvas.setTextColour(LabelColour);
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
                int column, int row, int stripHeight) {
    ViewState& view = dc.view;
    target.showProgress(pageText(column, row, plan) + "\n");
    view.XOrigin = SheetOriginX(plan, column);
    view.YOrigin = SheetOriginY(plan, row);
    DebugPrintf("sheet %d %d, Offset: %s %s World mm\n", column, row, FormatNumber(view.XOrigin, 4),
                FormatNumber(view.YOrigin, 4));
    target.startPage();
    target.limitDrawing(WinRect{0, 0, view.ViewWidth, view.ViewHeight});
    DrawLayout(dc);
    target.limitDrawing(WinRect{});
    drawSheetLabel(dc, column, row, plan, view.ViewHeight, stripHeight);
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

int64_t CountPrintPages(PrintContext& state, const PrinterMetrics& metrics, int copies) {
    const SheetPlan plan =
        PlanSheets(printExtent(state), metrics.HorzSize, metrics.VertSize - kSheetLabelStripMm,
                   state.print.PrintScale);
    return int64_t{plan.columns} * plan.rows * std::max(copies, 1);
}

bool ConfirmPrintPages(PrintContext& state, const PrinterMetrics& metrics, int copies) {
    const int64_t pages = CountPrintPages(state, metrics, copies);
    return pages <= kPagesWithoutQuestion ||
           state.platform->askYesNo(
               FormatText("%lld pages will be printed. Continue?", static_cast<long long>(pages)));
}

SheetPlan PrintPages(PrintContext& state, PrintTarget& target) {
    Canvas& canvas = target.canvas();
    // The pages are drawn through a view of their own, the paper's; the window's stays as it is.
    ViewDC dc;
    dc.canvas = &canvas;
    dc.state = &state;
    dc.view = printExtent(state);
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
    paperPens(dc);
    if (DebugOutputEnabled()) {
        debugSetup(dc, m, pxPerMmX, pxPerMmY, view, plan);
    }

    const int copies = std::max<int>(state.print.PrintCopies, 1);
    bool aborted = false;
    for (int copy = 0; copy < copies && !aborted; ++copy) {
        for (int row = 0; row < plan.rows && !aborted; ++row) {
            for (int column = 0; column < plan.columns && !aborted; ++column) {
                aborted = !printSheet(state, dc, target, plan, column, row, stripHeight);
            }
        }
    }
    if (aborted) {
        target.abortDocument();
    } else {
        target.endDocument();
    }
    return plan;
}
