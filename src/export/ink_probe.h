// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/canvas.h"
#include "view/window_geometry.h"

// A canvas that draws nothing and tells whether some line, arc or ellipse drawn into it met its
// area, 0..width by 0..height pixels, with the pen's width. Texts leave no ink here.
class InkProbe : public Canvas {
public:
    InkProbe(int width, int height, int dpi) : width_(width), height_(height), dpi_(dpi) {}

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) override;
    void drawEllipse(const WinRect& box) override;
    void drawText(int, int, const std::string&) override {}
    TextExtent textExtent(const std::string&) override { return {}; }
    int dpiY() const override { return dpi_; }
    bool mayShow(int left, int top, int right, int bottom) const override;

    bool inked() const { return inked_; }

private:
    void meet(WinPointF a, WinPointF b);
    void meetArc(const WinRect& box, WinPointF from, WinPointF to);

    int width_;
    int height_;
    int dpi_;
    bool inked_ = false;
};
