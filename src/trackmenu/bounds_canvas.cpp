// SPDX-License-Identifier: GPL-3.0-or-later

#include "trackmenu/bounds_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Works out the box that drawing calls would cover, without drawing. Each draw method reduces its
// shape to points, and add widens one shared box by them. An arc is sampled at 65 points, both
// ends included.
constexpr int kArcSamples = 64;

// Device y grows downwards, hence cy - y: a point straight above the centre gives +90 degrees.
double rayAngle(double cx, double cy, int x, int y) {
    return std::atan2(cy - y, x - cx);
}

} // namespace

void BoundsCanvas::add(int x, int y) {
    // The first point sets all four edges, so the initial zeros never count as drawn.
    if (empty_) {
        left_ = right_ = x;
        top_ = bottom_ = y;
        empty_ = false;
        return;
    }
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
}

void BoundsCanvas::drawLine(int x1, int y1, int x2, int y2) {
    add(x1, y1);
    add(x2, y2);
}

void BoundsCanvas::drawArc(const WinRect& box, int x1, int y1, int x2, int y2) {
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const double rx = std::abs(box.right - box.left) / 2.0;
    const double ry = std::abs(box.bottom - box.top) / 2.0;
    const double start = rayAngle(cx, cy, x1, y1);
    double span = std::fmod(rayAngle(cx, cy, x2, y2) - start, 2.0 * std::numbers::pi);
    // Arcs run counter-clockwise: from 90 to 0 degrees the difference of -90 becomes 270. Equal
    // rays give a full turn.
    if (span <= 0.0) {
        span += 2.0 * std::numbers::pi;
    }
    for (int i = 0; i <= kArcSamples; ++i) {
        const double t = start + span * i / kArcSamples;
        // Rounding both ways keeps the box from falling short: 10.3 adds 10 and 11.
        add(static_cast<int>(std::floor(cx + rx * std::cos(t))),
            static_cast<int>(std::floor(cy - ry * std::sin(t))));
        add(static_cast<int>(std::ceil(cx + rx * std::cos(t))),
            static_cast<int>(std::ceil(cy - ry * std::sin(t))));
    }
}

void BoundsCanvas::drawEllipse(const WinRect& box) {
    add(box.left, box.top);
    add(box.right, box.bottom);
}

void BoundsCanvas::drawText(int x, int y, const std::string& text) {
    const TextExtent extent = measure_.textExtent(text);
    add(x, y);
    add(x + extent.width - 1, y + extent.height - 1);
}
