// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/status_bar_layout.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

class QPainter;

// The program's own status bar: a row of sunken panes with one line of text each, along the
// bottom of its parent. It never keeps the keyboard focus.
class StatusBarControl : public QWidget {
    Q_OBJECT

public:
    StatusBarControl(QWidget* parent, int points, std::span<const int> widths);

    // The pane shows the text until the next call; out-of-range panes are ignored.
    void setText(int pane, const QString& text);
    QString text(int pane) const;
    // The text as the pane draws it: a stretch pane too narrow for it leaves out its middle.
    QString shownText(int pane) const;
    // Lays the panes out again for the parent's width and moves to its bottom edge.
    void followParent();
    int barHeight() const { return panes_.height(); }
    const StatusBarLayout& paneLayout() const { return panes_; }
    QFont paneFont() const { return font_; }

signals:
    // "StatBarNotify": a mouse button message in a pane, posted. keyState holds the mouse
    // message's key flags (1 left, 2 right, 4 shift, 8 control, 16 middle); message is its
    // number (513 left down ... 521 middle double click).
    void statBarNotify(int keyState, int pane, int message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void notify(QMouseEvent* event, int leftMessage);
    void paintPane(QPainter& painter, int pane);
    static QFont makeFont(QWidget* parent, int points);

    QFont font_;
    StatusBarLayout panes_;
    std::vector<QString> texts_;
    QColor textColour_;
};

StatusBarControl* StatusBarCreate(QWidget* parent, int points, std::span<const int> widths);
void StatusBarResize(StatusBarControl* bar);
int StatusBarHeight(const StatusBarControl* bar);
// A null text shows an empty pane.
void StatusBarSetText(StatusBarControl* bar, int pane, const QString& text);
