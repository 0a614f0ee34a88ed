// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/baseboard.h"

#include <QWidget>
#include <functional>

// The baseboard editor's plan: every shape drawn as the frame draws it, over the measuring
// grid, the shape being edited with handles on its corners. A corner dragged snaps to the
// snap step (half a grid step), or with Shift held to whole millimetres.
class BoardPlan : public QWidget {
    Q_OBJECT

public:
    BoardPlan(const Baseboard& board, QWidget* parent);

    // The shape whose corners have handles, and the corner marked among them; -1 for none.
    void setCurrent(int shape, int corner);
    // Fits the whole board into the plan again.
    void refit();

    double gridSpacing = 100.0;
    double snapStep = 50.0;
    std::function<void(int corner, BoardPoint at)> cornerMoved;
    std::function<void(int corner)> cornerPicked;

    QSize sizeHint() const override { return {420, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF toWindow(const BoardPoint& p) const;
    BoardPoint toWorld(const QPointF& p) const;

    const Baseboard& board_;
    int shape_ = -1;
    int corner_ = -1;
    bool dragging_ = false;
    double scale_ = 1.0; // pixels per mm
    double left_ = 0.0;  // world mm at the window's left and bottom edges
    double bottom_ = 0.0;
};
