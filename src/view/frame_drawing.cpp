// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/frame_drawing.h"

#include "units/numbers.h"
#include "view/track_drawing.h"
#include "view/view_context.h"
#include "view/view_transform.h"

namespace {

constexpr double kGridLimit = 10000.0;
constexpr int kFarEdge = 32000;
constexpr int kWallWidth = 3;

// Openings dotted and room walls thick, in the frame's colour, so that paper shows them apart.
Pen rolePen(const Pen& framePen, FrameRole role) {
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
    if (!dc.switches.ShowGrid) {
        return;
    }
    const bool inch = dc.switches.InchUnits;
    const double spacing = inch ? 304.8 : 100.0;
    Canvas& canvas = *dc.canvas;
    const int h = canvas.textExtent("9").height;
    const int labelY = dc.view.ViewHeight - h;
    const Pen previous = canvas.pen();
    canvas.setPen(dc.GridPen);
    // Each value is the previous plus the spacing, so the inch grid adds up its 304.8 steps.
    auto eachValue = [spacing](auto&& draw) {
        for (double v = 0.0; v <= kGridLimit; v += spacing) {
            draw(v);
        }
        for (double v = -spacing; v >= -kGridLimit; v -= spacing) {
            draw(v);
        }
    };
    eachValue([&](double v) {
        const int y = WorldToWinY(dc.view, v);
        canvas.drawLine(0, y, kFarEdge, y);
        canvas.drawText(3, y - h, FormatLength(v, 0, inch));
    });
    eachValue([&](double v) {
        const int x = WorldToWinX(dc.view, v);
        canvas.drawLine(x, 0, x, kFarEdge);
        canvas.drawText(x + 3, labelY, FormatLength(v, 0, inch));
    });
    canvas.setPen(previous);
}

void DrawFrame(ViewDC& dc) {
    const ViewContext& state = *dc.state;
    if (!dc.switches.ShowFrame) {
        return;
    }
    Canvas& canvas = *dc.canvas;
    const Pen previous = canvas.pen();
    canvas.setPen(dc.FramePen);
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
            x += element.x;
            y += element.y;
            const int toX = WorldToWinX(dc.view, x);
            const int toY = WorldToWinY(dc.view, y);
            canvas.setPen(rolePen(dc.FramePen, element.role));
            canvas.drawLine(winX, winY, toX, toY);
            winX = toX;
            winY = toY;
        } else {
            break;
        }
    }
    canvas.setPen(previous);
}
