// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/sheet_ink.h"

#include "view/canvas.h"
#include "view/view_state.h"
#include "view/window_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Finds which sheets of a grid get ink by replaying the drawing into a canvas that draws nothing.
// LeaveOutBlankSheets splits the grid into parts, tells the probe with moveTo where each part
// lies, and runs the pass through a view set to that part. Lines go straight to meet, arcs and
// ellipses go there as chords, and meet flags the sheets a stroke touches. The flags gather over
// the parts in one vector, which at the end is combined with the grid's printed flags.
constexpr double kChordTolerance = 0.5;
// Node positions in a part stay well within the window range, so that pieces reaching in
// from beyond it keep their shape.
constexpr int kPartSide = 16000;

WinPointF pointOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

// Draws nothing; notes which sheets the strokes meet. Pixels of the whole grid run from its
// top-left corner; the canvas's own start at (offsetX, offsetY) of them.
class SheetInkProbe : public Canvas {
public:
    // Neighbouring sheets start one step apart, a sheet less its overlap; meet divides by the
    // steps, so the overlap must be smaller than the sheet. height_ is computed from stepY_ and h_
    // and so has to be declared after them.
    SheetInkProbe(std::vector<bool>& inked, const SheetGrid& grid, double pxPerWorldMm)
        : inked_(inked), grid_(grid), stepX_((grid.sheetW - grid.overlap) * pxPerWorldMm),
          stepY_((grid.sheetH - grid.overlap) * pxPerWorldMm), w_(grid.sheetW * pxPerWorldMm),
          h_(grid.sheetH * pxPerWorldMm), height_((grid.rows - 1) * stepY_ + h_) {}

    // Has to come before each pass: the offset turns the part's pixels into the grid's, and the
    // size bounds what meet and mayShow accept.
    void moveTo(int offsetX, int offsetY, int width, int height) {
        offsetX_ = offsetX;
        offsetY_ = offsetY;
        width_ = width;
        partHeight_ = height;
    }

    void drawLine(int x1, int y1, int x2, int y2) override {
        meet(pointOf(x1, y1), pointOf(x2, y2));
    }
    void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) override {
        meetArc(box, pointOf(x1, y1), pointOf(x2, y2));
    }
    void drawEllipse(const WinRect& box) override {
        // Equal rays run the whole way round.
        const WinPointF right = pointOf(std::max(box.left, box.right), (box.top + box.bottom) / 2);
        meetArc(box, right, right);
    }
    void drawText(int, int, const std::string&) override {}
    TextExtent textExtent(const std::string&) override { return {}; }
    int dpiY() const override { return 96; }
    // Expects left <= right and top <= bottom. The margin is half the pen and one pixel more, so a
    // pen of width 5 reaches 3 pixels past the part.
    bool mayShow(int left, int top, int right, int bottom) const override {
        const int margin = pen().width / 2 + 1;
        return left <= width_ + margin && right >= -margin && top <= partHeight_ + margin &&
               bottom >= -margin;
    }

private:
    // Takes a stroke in the part's pixels and flags each sheet that it touches with its pen's
    // width.
    void meet(WinPointF a, WinPointF b) {
        const double margin = pen().width / 2.0 + 1.0;
        // Only what falls on this part counts here: beyond it the window range may have bent
        // the line, and the part of the grid there has a pass of its own.
        if (!CutToArea(a, b, {-margin, -margin, width_ + margin, partHeight_ + margin})) {
            return;
        }
        // From here on in pixels of the whole grid, so that a sheet cut by the border between two
        // parts is judged in one frame.
        a = {a.x + offsetX_, a.y + offsetY_};
        b = {b.x + offsetX_, b.y + offsetY_};
        // Up from the grid's bottom edge, as the rows count.
        const double low = height_ - std::max(a.y, b.y) - margin;
        // Pixel y grows downwards and rows count upwards, so the smaller y gives the upper bound.
        const double high = height_ - std::min(a.y, b.y) + margin;
        const double west = std::min(a.x, b.x) - margin;
        const double east = std::max(a.x, b.x) + margin;
        // Below, above or left of the grid there is nothing to flag. Past this test east and high
        // are not negative, which last relies on, as it has no lower limit of its own. A stroke
        // beyond the right edge is left to the column range, which then comes out empty.
        if (!(high >= 0.0 && low <= height_ && east >= 0.0)) {
            return;
        }
        // Rounds down and so may name a sheet just short of the stroke; the cut in the loop
        // decides. With sheets 760 wide and a step of 720, from = 1500 gives floor(740 / 720) = 1,
        // though sheet 1 ends at 1480. The upper limit is count, not count - 1, so that a stroke
        // past the last sheet yields no range.
        auto first = [](double from, double size, double step, int count) {
            return static_cast<int>(
                std::clamp(std::floor((from - size) / step), 0.0, static_cast<double>(count)));
        };
        auto last = [](double to, double step, int count) {
            return static_cast<int>(
                std::min(static_cast<double>(count - 1), std::floor(to / step)));
        };
        const int c0 = first(west, w_, stepX_, grid_.columns);
        const int c1 = last(east, stepX_, grid_.columns);
        const int r0 = first(low, h_, stepY_, grid_.rows);
        const int r1 = last(high, stepY_, grid_.rows);
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column) {
                const size_t i = static_cast<size_t>(row) * static_cast<size_t>(grid_.columns) +
                                 static_cast<size_t>(column);
                // One stroke is enough, and flags from earlier parts still hold, so the cut is
                // skipped.
                if (inked_[i]) {
                    continue;
                }
                const double left = column * stepX_;
                const double bottom = height_ - row * stepY_;
                // Copies, because the cut may move the ends and the next sheet needs the whole
                // stroke.
                WinPointF p = a;
                WinPointF q = b;
                inked_[i] = CutToArea(
                    p, q,
                    {left - margin, bottom - h_ - margin, left + w_ + margin, bottom + margin});
            }
        }
    }

    // The corners of the box may come in either order, so they are sorted before mayShow. The
    // chords then get the pen's margin in meet like any line.
    void meetArc(const WinRect& box, WinPointF from, WinPointF to) {
        const int left = std::min(box.left, box.right);
        const int top = std::min(box.top, box.bottom);
        if (!mayShow(left, top, std::max(box.left, box.right), std::max(box.top, box.bottom))) {
            return;
        }
        const double rx = std::abs(box.right - box.left) / 2.0;
        const double ry = std::abs(box.bottom - box.top) / 2.0;
        const WinPointF centre{left + rx, top + ry};
        const double start = RayAngle(centre, rx, ry, from);
        ForEachChord(centre, rx, ry, start, ArcSpan(start, RayAngle(centre, rx, ry, to)),
                     kChordTolerance, [this](WinPointF a, WinPointF b) { meet(a, b); });
    }

    // Owned by LeaveOutBlankSheets; one flag per sheet, row by row from the bottom like
    // SheetGrid::printed.
    std::vector<bool>& inked_;
    const SheetGrid& grid_;
    double stepX_;
    double stepY_;
    double w_;
    double h_;
    double height_;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int width_ = 0;
    int partHeight_ = 0;
};

} // namespace

// Switches not set here keep the caller's values.
DisplaySwitches InkSwitches(const DisplaySwitches& display, bool frame) {
    DisplaySwitches ink = display;
    ink.ShowGrid = false;
    ink.ShowFrame = frame;
    ink.ShowBoxes = false;
    ink.ShowCentres = false;
    ink.ShowNumbers = false;
    ink.ShowLegend = false;
    ink.ShowText = false;
    return ink;
}

void LeaveOutBlankSheets(SheetGrid& grid, double pxPerWorldMm, const ViewState& base,
                         const InkPass& pass) {
    // Leaves the flags as they are; the negated comparison turns away a NaN scale too.
    if (grid.columns <= 0 || grid.rows <= 0 || !(pxPerWorldMm > 0.0)) {
        return;
    }
    std::vector<bool> inked(grid.printed.size(), false);
    SheetInkProbe probe(inked, grid, pxPerWorldMm);
    const double worldW = (grid.columns - 1) * (grid.sheetW - grid.overlap) + grid.sheetW;
    const double worldH = (grid.rows - 1) * (grid.sheetH - grid.overlap) + grid.sheetH;
    // Rounded up so that a last fraction of a pixel still belongs to a part.
    const int width = static_cast<int>(std::ceil(worldW * pxPerWorldMm));
    const int height = static_cast<int>(std::ceil(worldH * pxPerWorldMm));
    // A grid 20000 pixels wide takes two parts across, 16000 and 4000.
    for (int top = 0; top < height; top += kPartSide) {
        for (int left = 0; left < width; left += kPartSide) {
            const int partW = std::min(kPartSide, width - left);
            const int partH = std::min(kPartSide, height - top);
            ViewState view = base;
            view.XScale = pxPerWorldMm;
            view.YScale = pxPerWorldMm;
            view.XOrigin = grid.worldLeft + left / pxPerWorldMm;
            // Parts count down from the top while world y runs up, so the origin is the world
            // height of the part's lower edge.
            view.YOrigin = grid.worldBottom + worldH - (top + partH) / pxPerWorldMm;
            view.ViewWidth = static_cast<int16_t>(partW);
            view.ViewHeight = static_cast<int16_t>(partH);
            probe.moveTo(left, top, partW, partH);
            pass(probe, view);
        }
    }
    for (size_t i = 0; i < grid.printed.size(); ++i) {
        // A sheet that was left out before stays out, even with ink on it.
        grid.printed[i] = grid.printed[i] && inked[i];
    }
}
