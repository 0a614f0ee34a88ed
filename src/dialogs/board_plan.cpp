// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/board_plan.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Draws the board to scale with a grid, and lets the user drag the corners of the selected shape.
// refit() picks a scale and an origin that show the whole board, and toWindow and toWorld convert
// with them, for painting and for the mouse. The widget changes no corner itself: a press reports
// through cornerPicked and a drag through cornerMoved, and the owner stores the new place and sets
// the selection with setCurrent.
constexpr double kMargin = 16.0;
constexpr double kHandle = 4.0;
// In window pixels, like the handle. The drawn square reaches about 5.7 pixels from its centre at
// the corners, so a press anywhere on it is within reach.
constexpr double kGrab = 7.0;
const QColor kFrameColour(128, 0, 0);
const QColor kGridColour(200, 225, 200);

QPen rolePen(FrameRole role, bool current) {
    QPen pen(role == FrameRole::Wall ? QColor(96, 96, 96) : kFrameColour);
    pen.setWidthF(role == FrameRole::Wall ? 4.0 : current ? 2.0 : 1.0);
    if (role == FrameRole::Opening) {
        pen.setStyle(Qt::DashLine);
    }
    return pen;
}

} // namespace

BoardPlan::BoardPlan(const Baseboard& board, QWidget* parent) : QWidget(parent), board_(board) {
    setMinimumSize(300, 220);
    // Move events then arrive only while a button is held, which is all that dragging needs.
    setMouseTracking(false);
    setCursor(Qt::CrossCursor);
}

void BoardPlan::setCurrent(int shape, int corner) {
    shape_ = shape;
    corner_ = corner;
    update();
}

// Fits all finite corners into the window less its margins. With none, the area from 0 to 1000
// each way is shown.
void BoardPlan::refit() {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 1000.0;
    double maxY = 1000.0;
    bool first = true;
    for (const BoardShape& shape : board_) {
        for (const BoardPoint& p : shape.corners) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                continue;
            }
            minX = first ? p.x : std::min(minX, p.x);
            minY = first ? p.y : std::min(minY, p.y);
            maxX = first ? p.x : std::max(maxX, p.x);
            maxY = first ? p.y : std::max(maxY, p.y);
            first = false;
        }
    }
    // A single point or a straight line has no extent in some direction; at least 1 mm avoids a
    // division by zero.
    const double w = std::max(maxX - minX, 1.0);
    const double h = std::max(maxY - minY, 1.0);
    // The tighter direction decides. A 2000 by 1200 board in a 300 by 220 window gets min(268 /
    // 2000, 188 / 1200) = 0.134 pixels per millimetre.
    scale_ = std::min((width() - 2 * kMargin) / w, (height() - 2 * kMargin) / h);
    // In a window smaller than its margins the result would be zero or negative, and toWorld
    // divides by it.
    scale_ = std::max(scale_, 1e-6);
    // Shares the spare room equally between both sides. In the example the window spans about 2239
    // mm, so left_ is about -119.4, which is the margin of 16 pixels.
    left_ = minX - (width() / scale_ - w) / 2;
    bottom_ = minY - (height() / scale_ - h) / 2;
    update();
}

// World y grows upwards and window y downwards, hence the subtraction from the height. toWorld is
// the exact inverse, and the two must change together.
QPointF BoardPlan::toWindow(const BoardPoint& p) const {
    return {(p.x - left_) * scale_, height() - (p.y - bottom_) * scale_};
}

BoardPoint BoardPlan::toWorld(const QPointF& p) const {
    return {left_ + p.x() / scale_, bottom_ + (height() - p.y()) / scale_};
}

void BoardPlan::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // Grid lines only where they stay apart enough to read.
    if (gridSpacing * scale_ >= 6.0) {
        painter.setPen(QPen(kGridColour, 1.0));
        const BoardPoint low = toWorld(QPointF(0, height()));
        const BoardPoint high = toWorld(QPointF(width(), 0));
        // Starts at the first multiple of the spacing inside the window: from -119.4 with a
        // spacing of 100 that is -100. The lines thus stay fixed to the world's origin.
        for (double v = std::ceil(low.x / gridSpacing) * gridSpacing; v <= high.x;
             v += gridSpacing) {
            const double x = toWindow({v, 0}).x();
            painter.drawLine(QPointF(x, 0), QPointF(x, height()));
        }
        for (double v = std::ceil(low.y / gridSpacing) * gridSpacing; v <= high.y;
             v += gridSpacing) {
            const double y = toWindow({0, v}).y();
            painter.drawLine(QPointF(0, y), QPointF(width(), y));
        }
    }
    for (size_t i = 0; i < board_.size(); ++i) {
        const BoardShape& shape = board_[i];
        if (shape.corners.empty()) {
            continue;
        }
        const bool current = static_cast<int>(i) == shape_;
        QPainterPath path(toWindow(shape.corners.front()));
        for (size_t c = 1; c < shape.corners.size(); ++c) {
            path.lineTo(toWindow(shape.corners[c]));
        }
        if (shape.closed) {
            path.closeSubpath();
        }
        if (current) {
            painter.fillPath(path, QColor(255, 235, 205, 120));
        }
        painter.strokePath(path, rolePen(shape.role, current));
    }
    // The handles are drawn after all shapes, so none covers them. The range is checked because
    // the board may have lost shapes since setCurrent was last called.
    if (shape_ >= 0 && shape_ < static_cast<int>(board_.size())) {
        const std::vector<BoardPoint>& corners = board_[static_cast<size_t>(shape_)].corners;
        for (size_t c = 0; c < corners.size(); ++c) {
            const QPointF at = toWindow(corners[c]);
            const QRectF box(at.x() - kHandle, at.y() - kHandle, 2 * kHandle, 2 * kHandle);
            painter.setPen(QPen(kFrameColour, 1.0));
            painter.setBrush(static_cast<int>(c) == corner_ ? QBrush(kFrameColour)
                                                            : QBrush(Qt::white));
            painter.drawRect(box);
        }
    }
    painter.setPen(QPen(palette().mid().color(), 1.0));
    painter.setBrush(Qt::NoBrush);
    // The outline is drawn one pixel past the rectangle's size, so it is made smaller to keep the
    // right and bottom lines in the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void BoardPlan::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || shape_ < 0 ||
        shape_ >= static_cast<int>(board_.size())) {
        return;
    }
    const std::vector<BoardPoint>& corners = board_[static_cast<size_t>(shape_)].corners;
    int nearest = -1;
    double best = kGrab;
    for (size_t c = 0; c < corners.size(); ++c) {
        const QPointF d = toWindow(corners[c]) - event->position();
        const double distance = std::hypot(d.x(), d.y());
        // The nearest corner within reach wins; of two at the same place it is the later one.
        if (distance <= best) {
            best = distance;
            nearest = static_cast<int>(c);
        }
    }
    if (nearest >= 0) {
        corner_ = nearest;
        dragging_ = true;
        if (cornerPicked) {
            cornerPicked(nearest);
        }
        update();
    }
}

void BoardPlan::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        return;
    }
    BoardPoint at = toWorld(event->position());
    const double step = event->modifiers() & Qt::ShiftModifier ? 1.0 : snapStep;
    // Snaps to multiples of the step counted from the origin, not from where the drag began: 1234
    // becomes 1250 with a step of 50, and stays 1234 with Shift.
    at = {std::round(at.x / step) * step, std::round(at.y / step) * step};
    if (cornerMoved) {
        cornerMoved(corner_, at);
    }
    update();
}

void BoardPlan::mouseReleaseEvent(QMouseEvent*) {
    if (dragging_) {
        dragging_ = false;
        // The fit waits for the release; changing the scale during the drag would move the board
        // under the pointer.
        refit();
    }
}

void BoardPlan::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Qt sends a resize event before a widget is first shown, so this also makes the first fit.
    refit();
}
