// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/room_for_texts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {

// A control whose own smallest size holds its whole text, so that being narrower cuts it.
bool holdsItsText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return !label->wordWrap() && !label->text().isEmpty();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return !button->text().isEmpty();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        return !group->title().isEmpty();
    }
    return false;
}

void widen(QWidget& widget, int width) {
    widget.setMaximumWidth(std::max(widget.maximumWidth(), width));
    widget.setMinimumWidth(width);
}

// A menu bar too narrow for its titles, which would wrap them or put the last ones away,
// widens its window, within the screen.
void fitMenuBar(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    const QList<QAction*> titles = bar->actions();
    if (titles.isEmpty()) {
        return;
    }
    const QRect first = bar->actionGeometry(titles.first());
    const QRect last = bar->actionGeometry(titles.last());
    const QStyle* style = bar->style();
    const int needs = first.left() + last.right() + 1 +
                      style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
    if (last.top() == first.top() && needs <= window.width()) {
        return;
    }
    const int screen = window.screen()->availableGeometry().width();
    window.resize(std::min(needs, screen), window.height());
}

} // namespace

void MakeRoomForTexts(QWidget& window) {
    bool widened = false;
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        if (holdsItsText(*widget)) {
            const int needs = widget->minimumSizeHint().width();
            if (widget->width() < needs) {
                widen(*widget, needs);
                widened = true;
            }
        }
    }
    if (widened) {
        // The widened sizes reach the window's layout from the innermost layouts out before the
        // window is placed, not once the posted layout requests arrive.
        for (auto at = widgets.crbegin(); at != widgets.crend(); ++at) {
            if ((*at)->layout() != nullptr) {
                (*at)->layout()->invalidate();
                (*at)->updateGeometry();
            }
        }
        if (window.layout() != nullptr) {
            window.layout()->activate();
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        fitMenuBar(*main);
    }
}
