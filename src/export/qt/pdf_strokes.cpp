// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/pdf_strokes.h"

#include <QGlyphRun>
#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace {

// How far a point left out of a polyline may lie from the line that takes its place, in
// pixels of the part: with the rounding to the grid, the line stays within a pixel of the
// drawing.
constexpr double kTolerance = 0.35;
// A run of points tried against one line is bounded, so that a long curve costs little more
// per point than a short one.
constexpr size_t kLongestRun = 64;
// A part of more pixels keeps no map of its ink (two bytes a pixel) and leaves every stroke in:
// its strokes are seldom so dense.
constexpr int64_t kMostPixels = int64_t{1} << 25;
// The pens told apart in the map before it is started afresh.
constexpr size_t kMostPens = 255;
// Ink of an unknown shape over more pixels than this starts the map afresh.
constexpr int64_t kLargestCover = 4096;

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

// std::lround without the library call: halves away from zero.
int roundToPixel(double v) {
    return static_cast<int>(v < 0.0 ? v - 0.5 : v + 0.5);
}

} // namespace

void PdfStrokes::applyPen(const Pen& pen) {
    if (penApplied_ && pen_ == pen) {
        return;
    }
    pen_ = pen;
    penApplied_ = true;
    const auto known = std::find(pens_.begin(), pens_.end(), pen);
    if (known != pens_.end()) {
        penMark_ = static_cast<uint16_t>((epoch_ << 8) | (known - pens_.begin() + 1));
        return;
    }
    if (pens_.size() >= kMostPens) {
        forgetInk();
    }
    pens_.push_back(pen);
    penMark_ = static_cast<uint16_t>((epoch_ << 8) | pens_.size());
}

void PdfStrokes::startPart(const QRect& box, int dpi) {
    penApplied_ = false;
    // A part over the same pixels as the last one draws over its ink, which stays known.
    if (box == box_ && dpi == dpi_ && !owners_.empty()) {
        return;
    }
    box_ = box;
    dpi_ = dpi;
    const int64_t pixels = int64_t{std::max(box.width(), 0)} * std::max(box.height(), 0);
    width_ = pixels > kMostPixels ? 0 : box.width();
    height_ = pixels > kMostPixels ? 0 : box.height();
    owners_.resize(static_cast<size_t>(int64_t{width_} * height_));
    forgetInk();
}

void PdfStrokes::newPage() {
    box_ = QRect();
}

void PdfStrokes::forgetInk() {
    // Each mark carries the epoch in its upper byte, so that a new epoch needs no pass over
    // the map but once in 255.
    if (++epoch_ == 0x100) {
        std::fill(owners_.begin(), owners_.end(), 0);
        epoch_ = 1;
    }
    pens_.clear();
    penApplied_ = false;
}

uint16_t* PdfStrokes::owner(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return nullptr;
    }
    return &owners_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void PdfStrokes::coverArea(const QRectF& area) {
    // A pixel under ink of unknown shape belongs to no pen.
    const QRect pixels = area.toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(0, 0, width_, height_);
    if (int64_t{pixels.width()} * pixels.height() > kLargestCover) {
        forgetInk();
        return;
    }
    const auto unknown = static_cast<uint16_t>(epoch_ << 8);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            *owner(x, y) = unknown;
        }
    }
}

template <typename Each> void PdfStrokes::forPixels(Point a, Point b, Each each) {
    // The pixels that the centre line passes, one per step along its longer axis, as their
    // places in the map (null outside it). A line between two pixels of the map stays in the
    // box of its ends, so that its steps need no test.
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    uint16_t* const first = owner(a.x, a.y);
    const bool inside = first != nullptr && owner(b.x, b.y) != nullptr;
    const ptrdiff_t row = sy * static_cast<ptrdiff_t>(width_);
    uint16_t* o = first;
    int error = dx + dy;
    for (Point p = a;;) {
        each(inside ? o : owner(p.x, p.y));
        if (p == b) {
            return;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
            o += inside ? sx : 0;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
            o += inside ? row : 0;
        }
    }
}

bool PdfStrokes::onTop(Point a, Point b) {
    if (pen_.style != PenStyle::Solid) {
        // A dotted line leaves gaps: its pixels belong to no pen.
        const auto unknown = static_cast<uint16_t>(epoch_ << 8);
        forPixels(a, b, [unknown](uint16_t* o) {
            if (o != nullptr) {
                *o = unknown;
            }
        });
        return false;
    }
    // The pixels that show the pen on top stay so; the others become so.
    bool all = true;
    forPixels(a, b, [&](uint16_t* o) {
        if (o == nullptr) {
            all = false;
        } else if (*o != penMark_) {
            all = false;
            *o = penMark_;
        }
    });
    return all;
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
    const bool hairline = pen_.width <= 1;
    const auto add = [this](Point a, Point b) {
        const QPointF from(a.x, a.y);
        if (path_.isEmpty() || path_.currentPosition() != from) {
            path_.moveTo(from);
        }
        path_.lineTo(b.x, b.y);
    };
    if (kept_.size() == 1) {
        // A stroke within one pixel is a dot there.
        if (!hairline || !onTop(kept_[0], kept_[0]) || pen_.style != PenStyle::Solid) {
            add(kept_[0], kept_[0]);
        }
        return;
    }
    for (size_t i = 1; i < kept_.size(); ++i) {
        if (!hairline || !onTop(kept_[i - 1], kept_[i]) || pen_.style != PenStyle::Solid) {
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
    if (curved || pen.width > 1) {
        // The ink of a curve or a wide pen reaches beyond the pixels of its centre line.
        coverArea(path.boundingRect().adjusted(-pen.width, -pen.width, pen.width, pen.width));
    }
    if (curved) {
        // Small circles are few; they are drawn as they come.
        out_.stroke(path, pen);
        return;
    }
    points_.clear();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            addPolyline(points_);
            points_.clear();
        }
        const Point p{roundToPixel(e.x), roundToPixel(e.y)};
        if (points_.empty() || !(points_.back() == p)) {
            points_.push_back(p);
        }
    }
    addPolyline(points_);
    if (!path_.isEmpty()) {
        out_.stroke(path_, pen);
        path_.clear();
    }
}

void PdfStrokes::fillGlyphs(const QGlyphRun& run, std::u32string_view characters, Colour colour) {
    coverArea(run.boundingRect());
    penApplied_ = false;
    out_.fillGlyphs(run, characters, colour);
}
