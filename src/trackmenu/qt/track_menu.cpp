// SPDX-License-Identifier: GPL-3.0-or-later

#include "trackmenu/qt/track_menu.h"

#include "trackmenu/track_menu.h"
#include "trackmenu/track_menu_context.h"
#include "view/qt/qt_canvas.h"
#include "view/qt/scroll_action.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

TrackMenu::TrackMenu(TrackMenuContext& state, QWidget* parent)
    : QAbstractScrollArea(parent), state(state) {
    setObjectName(QStringLiteral("TrackMenu"));
    setWindowTitle(QStringLiteral("Tracks"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScrollBar* bar = verticalScrollBar();
    bar->setTracking(false);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->setRange(0, state.trackMenu.MenuHeight);
    bar->setValue(state.trackMenu.MenuScrollPos);
    connect(bar, &QScrollBar::actionTriggered, this, &TrackMenu::scrollAction);
    connect(bar, &QScrollBar::sliderReleased, this, &TrackMenu::thumbReleased);
}

void TrackMenu::repaintMenu() {
    viewport()->update();
}

void TrackMenu::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    QtCanvas canvas(painter, logicalDpiY(), viewport()->rect());
    PaintTrackMenu(canvas, state, logicalDpiX(), logicalDpiY(), viewport()->width(),
                   viewport()->height(), true);
    painter.end();
    const TrackMenuState& menu = state.trackMenu;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, menu.MenuHeight);
    bar->setSingleStep(std::max(1, menu.MenuHeight / 10));
    bar->setPageStep(std::max(1, menu.MenuHeight / 4));
    bar->setValue(menu.MenuScrollPos);
}

void TrackMenu::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        ClickTrackMenu(state, p.x(), p.y());
    }
}

void TrackMenu::scroll(ScrollCode code, int pos) {
    if (ScrollTrackMenu(state.trackMenu, code, pos)) {
        verticalScrollBar()->setValue(state.trackMenu.MenuScrollPos);
        repaintMenu();
    }
}

void TrackMenu::scrollAction(int action) {
    QScrollBar* bar = verticalScrollBar();
    if (action == QAbstractSlider::SliderMove && bar->isSliderDown()) {
        return;
    }
    bar->setSliderPosition(state.trackMenu.MenuScrollPos);
    scroll(ScrollCodeOfAction(action), 0);
}

void TrackMenu::thumbReleased() {
    QScrollBar* bar = verticalScrollBar();
    const int pos = bar->sliderPosition();
    bar->setSliderPosition(state.trackMenu.MenuScrollPos);
    scroll(ScrollCode::ThumbPosition, pos);
}

// A wheel notch is a line step.
void TrackMenu::wheelEvent(QWheelEvent* event) {
    wheelRemainder += event->angleDelta().y();
    while (std::abs(wheelRemainder) >= 120) {
        const bool up = wheelRemainder > 0;
        wheelRemainder += up ? -120 : 120;
        scroll(up ? ScrollCode::LineUp : ScrollCode::LineDown, 0);
    }
    event->accept();
}
