// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/canvas.h"

// A canvas that draws nothing and keeps the box of every pixel that would be drawn, arcs by
// the part of the ellipse they run along. Texts are measured by the canvas given.
class BoundsCanvas : public Canvas {
public:
    explicit BoundsCanvas(Canvas& measure) : measure_(measure) {}

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) override;
    void drawEllipse(const WinRect& box) override;
    void drawText(int x, int y, const std::string& text) override;
    TextExtent textExtent(const std::string& text) override { return measure_.textExtent(text); }
    int dpiY() const override { return measure_.dpiY(); }

    bool empty() const { return empty_; }
    // Inclusive pixel bounds, valid when something was drawn.
    int left() const { return left_; }
    int top() const { return top_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }

private:
    void add(int x, int y);

    Canvas& measure_;
    bool empty_ = true;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};
