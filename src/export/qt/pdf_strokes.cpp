// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/pdf_strokes.h"

#include <QColor>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// How far a point left out of a polyline may lie from the line that takes its place, in
// pixels of the part: with the rounding to the grid, the line stays within a pixel of the
// drawing.
constexpr double kTolerance = 0.35;
// A run of points tried against one line is bounded, so that a long curve costs little more
// per point than a short one.
constexpr size_t kLongestRun = 64;
// A part of more pixels keeps no map of its ink (a byte a pixel) and leaves every stroke in:
// its strokes are seldom so dense.
constexpr int64_t kMostPixels = int64_t{1} << 25;

QPen qtPen(const Pen& pen) {
    QPen qpen(QColor(pen.colour.r, pen.colour.g, pen.colour.b));
    qpen.setWidth(pen.width);
    if (pen.style == PenStyle::Dotted) {
        qpen.setStyle(Qt::DotLine);
        qpen.setCapStyle(Qt::FlatCap);
    } else {
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    return qpen;
}

// The distance of p from the segment from a to b, squared.
template <typename P> double distanceSquared(P p, P a, P b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    double t = length > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x;
    const double ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

} // namespace

void PdfStrokes::applyPen(const Pen& pen) {
    if (penApplied_ && pen_ == pen) {
        return;
    }
    painter_.setPen(qtPen(pen));
    pen_ = pen;
    penApplied_ = true;
    clearInk();
}

void PdfStrokes::startPart(int width, int height) {
    penApplied_ = false;
    const int64_t pixels = int64_t{std::max(width, 0)} * std::max(height, 0);
    if (pixels > kMostPixels) {
        width_ = 0;
        height_ = 0;
        ink_.clear();
        return;
    }
    width_ = width;
    height_ = height;
    ink_.resize(static_cast<size_t>(pixels));
    clearInk();
}

void PdfStrokes::clearInk() {
    // Each pen's ink carries a stamp of its own, so that a new pen needs no pass over the map.
    if (++stamp_ == 0) {
        std::fill(ink_.begin(), ink_.end(), 0);
        stamp_ = 1;
    }
}

bool PdfStrokes::inkedAt(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ &&
           ink_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] ==
               stamp_;
}

void PdfStrokes::ink(int x, int y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        ink_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
            stamp_;
    }
}

template <typename Each> void PdfStrokes::forPixels(Point a, Point b, Each each) {
    // The pixels that the centre line passes, one per step along its longer axis.
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    for (Point p = a;;) {
        if (!each(p)) {
            return;
        }
        if (p == b) {
            return;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

bool PdfStrokes::inked(Point a, Point b) {
    bool all = true;
    forPixels(a, b, [&](Point p) {
        all = inkedAt(p.x, p.y);
        return all;
    });
    if (all) {
        return true;
    }
    forPixels(a, b, [&](Point p) {
        ink(p.x, p.y);
        return true;
    });
    return false;
}

void PdfStrokes::addPolyline(const std::vector<Point>& points) {
    if (points.empty()) {
        return;
    }
    // Each run of points that a line from the last point kept passes within the tolerance
    // becomes that line.
    kept_.clear();
    kept_.push_back(points.front());
    size_t anchor = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        bool fits = i - anchor <= kLongestRun;
        for (size_t j = anchor + 1; j < i && fits; ++j) {
            fits = distanceSquared(points[j], points[anchor], points[i]) <= kTolerance * kTolerance;
        }
        if (!fits) {
            anchor = i - 1;
            kept_.push_back(points[anchor]);
        }
    }
    if (points.size() > 1) {
        kept_.push_back(points.back());
    }
    const bool hairline = pen_.width <= 1 && pen_.style == PenStyle::Solid;
    const auto add = [this](Point a, Point b) {
        const QPointF from(a.x, a.y);
        if (path_.isEmpty() || path_.currentPosition() != from) {
            path_.moveTo(from);
        }
        path_.lineTo(b.x, b.y);
    };
    if (kept_.size() == 1) {
        // A stroke within one pixel is a dot there.
        if (!hairline || !inked(kept_[0], kept_[0])) {
            add(kept_[0], kept_[0]);
        }
        return;
    }
    for (size_t i = 1; i < kept_.size(); ++i) {
        if (!hairline || !inked(kept_[i - 1], kept_[i])) {
            add(kept_[i - 1], kept_[i]);
        }
    }
}

void PdfStrokes::stroke(const QPainterPath& path, const Pen& pen) {
    applyPen(pen);
    bool curved = false;
    for (int i = 0; i < path.elementCount() && !curved; ++i) {
        curved = path.elementAt(i).isCurveTo();
    }
    if (curved) {
        // Small circles are few; they are drawn as they come.
        painter_.drawPath(path);
        return;
    }
    points_.clear();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            addPolyline(points_);
            points_.clear();
        }
        const Point p{static_cast<int>(std::lround(e.x)), static_cast<int>(std::lround(e.y))};
        if (points_.empty() || !(points_.back() == p)) {
            points_.push_back(p);
        }
    }
    addPolyline(points_);
    if (!path_.isEmpty()) {
        painter_.drawPath(path_);
        path_.clear();
    }
}

void PdfStrokes::fillGlyphs(const QGlyphRun& run, Colour colour) {
    // A text over the strokes hides what they inked.
    penApplied_ = false;
    clearInk();
    painter_.setPen(QPen(QColor(colour.r, colour.g, colour.b), 0));
    painter_.drawGlyphRun(QPointF(), run);
}
