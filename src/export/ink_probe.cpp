// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/ink_probe.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Finds out whether a drawing would leave a mark in an area, without making one. Lines go straight
// to the segment test, while arcs and ellipses are first broken into chords. The first hit sets a
// flag that stays set, and later shapes are then skipped.
constexpr double kChordTolerance = 0.5;

WinPointF pointOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

bool InkProbe::mayShow(int left, int top, int right, int bottom) const {
    // Half the pen's width reaches beyond a shape's box, and one more pixel allows for rounding: a
    // pen of 4 gives 3. Once ink is found the answer cannot change, so nothing more needs drawing.
    const int margin = pen().width / 2 + 1;
    return !inked_ && left <= width_ + margin && right >= -margin && top <= height_ + margin &&
           bottom >= -margin;
}

void InkProbe::meet(WinPointF a, WinPointF b) {
    const double margin = pen().width / 2.0 + 1.0;
    inked_ = inked_ || CutToArea(a, b, {-margin, -margin, width_ + margin, height_ + margin});
}

void InkProbe::meetArc(const WinRect& box, WinPointF from, WinPointF to) {
    // The box may name its corners in either order.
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

void InkProbe::drawLine(int x1, int y1, int x2, int y2) {
    meet(pointOf(x1, y1), pointOf(x2, y2));
}

void InkProbe::drawArc(const WinRect& box, int x1, int y1, int x2, int y2) {
    meetArc(box, pointOf(x1, y1), pointOf(x2, y2));
}

void InkProbe::drawEllipse(const WinRect& box) {
    // Equal rays run the whole way round.
    const WinPointF right = pointOf(std::max(box.left, box.right), (box.top + box.bottom) / 2);
    meetArc(box, right, right);
}
