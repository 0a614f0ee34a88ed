// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/place_window.h"

#include "platform/qt/control_id.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

// The first button that starts a group of choices, standing in for a "Button" with group style.
int groupButtonId(const QWidget* window) {
    // Radio buttons are auto-exclusive by default, other buttons are not; one without a control id
    // is passed over.
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QVariant id = button->property(kControlIdProperty);
        if (button->autoExclusive() && id.isValid()) {
            return id.toInt();
        }
    }
    // This value is negative, so PlaceWindow looks up no control and puts the window's centre
    // under the pointer.
    return kPlaceGroupButton;
}

QRect screenOf(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->geometry() : QRect();
}

QPoint globalCentre(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

QPoint ClampToScreen(QPoint position, QSize size, const QRect& screen) {
    // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919, a window 400
    // wide asked for x 32000 lands at 1520. The outer max comes last, so the left edge wins when
    // the window is too wide.
    const int x =
        std::max(std::min(position.x(), screen.right() + 1 - size.width()), screen.left());
    const int y =
        std::max(std::min(position.y(), screen.bottom() + 1 - size.height()), screen.top());
    return {x, y};
}

void PlaceWindow(QWidget* window, int placement, QWidget* reference) {
    const QRect frame = window->frameGeometry();
    QWidget* parent = window->parentWidget();
    QPoint position;
    if (placement == kPlaceBottomRight) {
        // Meant to lie far beyond the screen, so that ClampToScreen pulls the window back into the
        // bottom right corner.
        position = QPoint(32000, 32000);
    } else if (placement == kPlaceBelowReference) {
        const QWidget* below = reference ? reference : parent;
        // With neither a reference nor a parent the window stays where it is.
        if (below == nullptr) {
            return;
        }
        position = below->mapToGlobal(QPoint(0, below->height()));
    } else {
        if (placement == kPlaceGroupButton) {
            placement = groupButtonId(window);
        }
        // Only values from 0 up are control ids, the negative ones name placements. An id that no
        // control carries falls back to the window's centre.
        const QWidget* control = placement >= 0 ? FindControl(window, placement) : nullptr;
        const QPoint chosen = control ? globalCentre(control) : globalCentre(window);
        const QPoint target =
            placement == kPlaceParentCentre && parent ? globalCentre(parent) : QCursor::pos();
        // Moves the frame by the distance from the chosen point to the target: a button at (300,
        // 200) with the pointer at (500, 260) shifts it by (200, 60).
        position = frame.topLeft() + (target - chosen);
    }
    window->move(ClampToScreen(position, frame.size(), screenOf(window)));
}
