// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/frame_drawing.h"

#include "units/numbers.h"
#include "view/grid_labels.h"
#include "view/track_drawing.h"
#include "view/view_context.h"
#include "view/view_transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Draws the grid with its axis numbers and the lines of the frame. DrawGrid first measures every
// label and then draws, because how many labels to leave out depends on how close they all come.
// DrawFrame follows the frame's elements as a path through world coordinates. Both do nothing when
// their display switch is off, and otherwise put back the pen they found.
constexpr double kGridLimit = 10000.0;
constexpr int kFarEdge = 32000;
constexpr int kWallWidth = 3;

// Openings dotted and room walls thick, in the frame's colour, so that paper shows them apart.
Pen rolePen(const Pen& framePen, FrameRole role) {
    // Works on a copy, so the view's own frame pen keeps its style and width; an edge uses it
    // unchanged.
    Pen pen = framePen;
    if (role == FrameRole::Opening) {
        pen.style = PenStyle::Dotted;
    } else if (role == FrameRole::Wall) {
        pen.width = kWallWidth;
    }
    return pen;
}

} // namespace

void DrawGrid(ViewDC& dc) {
    if (!dc.display.ShowGrid) {
        return;
    }
    const bool inch = dc.units.InchUnits;
    const double spacing = inch ? 304.8 : 100.0;
    Canvas& canvas = *dc.canvas;
    // Measured in the font already selected into the canvas, as no font is chosen here.
    const int h = canvas.textExtent("9").height;
    const int labelY = dc.view.ViewHeight - h;
    const Pen previous = canvas.pen();
    canvas.setPen(dc.GridPen);
    // Each value is the previous plus the spacing, so the inch grid adds up its 304.8 steps.
    auto eachValue = [spacing](auto&& draw) {
        // Steps number the lines from the origin: in the metric grid 200 mm is step 2 and -100 mm
        // is step -1. Each walk gives a line the same step, which ties the measured labels to the
        // drawn ones.
        int step = 0;
        for (double v = 0.0; v <= kGridLimit; v += spacing) {
            draw(v, step++);
        }
        step = -1;
        for (double v = -spacing; v >= -kGridLimit; v -= spacing) {
            draw(v, step--);
        }
    };
    // Where the lines come closer than the labels are long, only every few lines is labelled.
    const int gap = canvas.textExtent(" ").width;
    std::vector<AxisLabel> rows;
    std::vector<AxisLabel> columns;
    eachValue([&](double v, int step) {
        const int y = WorldToWinY(dc.view, v);
        // Each entry holds the label's extent along its axis: a row's from top to bottom, a
        // column's from left to right, starting 3 pixels beside its line.
        rows.push_back({step, y - h, y});
        const int x = WorldToWinX(dc.view, v);
        const int width = canvas.textExtent(FormatLength(v, 0, inch)).width;
        columns.push_back({step, x + 3, x + 3 + width});
    });
    const auto byStep = [](const AxisLabel& a, const AxisLabel& b) { return a.step < b.step; };
    // The walk yields 0, 1, 2 and on, then -1, -2; sorting puts labels that are neighbours on the
    // axis next to each other.
    std::sort(rows.begin(), rows.end(), byStep);
    std::sort(columns.begin(), columns.end(), byStep);
    const int rowStride = AxisLabelStride(rows, dc.view.ViewHeight, 0);
    const int columnStride = AxisLabelStride(columns, dc.view.ViewWidth, gap);
    // In the bottom left corner a row's number gives way to the columns' numbers it would run
    // into; the same number on the same spot, as at the origin, reads as one.
    const auto meetsAColumn = [&](int step, int top, int width) {
        // The row's text does not reach the strip of column numbers along the bottom, so nothing
        // can collide.
        if (top + h <= labelY || top >= labelY + h) {
            return false;
        }
        return std::any_of(columns.begin(), columns.end(), [&](const AxisLabel& column) {
            const bool same = column.step == step && column.from == 3 && top == labelY;
            // Only columns that get a label count. With a row number 20 wide and a gap of 4, the
            // number spans 3 to 23, and a column label starting at 26 is too close because 26 <
            // 27.
            return column.step % columnStride == 0 && !same && column.from < 3 + width + gap &&
                   column.to + gap > 3;
        });
    };
    eachValue([&](double v, int step) {
        const int y = WorldToWinY(dc.view, v);
        canvas.drawLine(0, y, kFarEdge, y);
        // Step 0 passes for any stride, so the origin stays a candidate; a stride of 5 in the
        // metric grid labels -500, 0 and 500.
        if (step % rowStride == 0) {
            const std::string text = FormatLength(v, 0, inch);
            if (!meetsAColumn(step, y - h, canvas.textExtent(text).width)) {
                canvas.drawText(3, y - h, text);
            }
        }
    });
    eachValue([&](double v, int step) {
        const int x = WorldToWinX(dc.view, v);
        canvas.drawLine(x, 0, x, kFarEdge);
        if (step % columnStride == 0) {
            // Column numbers are drawn without a collision test, since the rows have already given
            // way.
            canvas.drawText(x + 3, labelY, FormatLength(v, 0, inch));
        }
    });
    canvas.setPen(previous);
}

void DrawFrame(ViewDC& dc) {
    const ViewContext& state = *dc.state;
    if (!dc.display.ShowFrame) {
        return;
    }
    Canvas& canvas = *dc.canvas;
    const Pen previous = canvas.pen();
    canvas.setPen(dc.FramePen);
    // The path starts at the world origin, so lines that come before any move are drawn from
    // there.
    double x = 0.0;
    double y = 0.0;
    int winX = WorldToWinX(dc.view, x);
    int winY = WorldToWinY(dc.view, y);
    for (int i = 0; i < state.frame.FrameCount; ++i) {
        const FrameElement& element = state.frame.FrameElements[i];
        if (element.kind == FrameMove) {
            x = element.x;
            y = element.y;
            winX = WorldToWinX(dc.view, x);
            winY = WorldToWinY(dc.view, y);
        } else if (element.kind == FrameLine) {
            // Offsets add up in world units and only the sum is projected, so pixel rounding does
            // not build up along the path.
            x += element.x;
            y += element.y;
            const int toX = WorldToWinX(dc.view, x);
            const int toY = WorldToWinY(dc.view, y);
            // Chosen for each line, as the role may change from one element to the next without a
            // move.
            canvas.setPen(rolePen(dc.FramePen, element.role));
            canvas.drawLine(winX, winY, toX, toY);
            // The end pixel becomes the next start, so consecutive lines join without a gap.
            winX = toX;
            winY = toY;
        } else {
            break;
        }
    }
    canvas.setPen(previous);
}
