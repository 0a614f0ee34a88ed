// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/view_transform.h"

#include <QAbstractScrollArea>
#include <optional>

struct TrackMenuContext;

// The "Tracks" pane: every library entry as a small drawing at 1:10 with a marker at each
// end; a click near a marker lays that piece at the current node.
class TrackMenu : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TrackMenu(TrackMenuContext& state, QWidget* parent = nullptr);

    // The whole pane again, with erase, as after the library or the layout changed.
    void repaintMenu();

signals:
    // A left click in the pane, which may have laid or changed a piece.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void scrollAction(int action);
    void thumbReleased();
    void scroll(ScrollCode code, int pos);
    void hover(std::optional<QPoint> mouse);
    // Lays the piece clicked in the pane, asking first for the length of flexible track.
    void layPieceAt(QPoint at);
    QRect markerArea(QPoint marker) const;

    TrackMenuContext& state;
    int wheelRemainder = 0;
    // Where the mouse rests in the pane, and the marker a click there would take.
    std::optional<QPoint> mouse;
    std::optional<QPoint> hovered;
};
