// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/status_bar.h"

#include "controls/system_colours.h"
#include "platform/qt/point_font.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Draws a row of sunken text panes along the bottom of a parent widget and reports mouse buttons
// pressed or released in them. The font is measured once, at construction, and the layout built
// from it then serves painting, hit testing and the bar's height alike. Texts are stored whole,
// one per pane, and shortened only when drawn. Nothing here watches the parent, so
// StatusBarResize() has to be called whenever the parent's size changes.
int maxCharWidth(const QFontMetrics& metrics) {
    int widest = 0;
    for (char16_t code = 32; code < 256; ++code) {
        // Codes 127 to 159 are control characters, whose placeholder glyph in some fonts could
        // widen every pane.
        if (code < 127 || code >= 160) {
            widest = std::max(widest, metrics.horizontalAdvance(QChar(code)));
        }
    }
    return widest;
}

int lineHeight(const QFontMetrics& metrics) {
    // A negative leading counts as none, so a line is never lower than ascent plus descent.
    return metrics.height() + std::max(0, metrics.leading());
}

// Key flags of a mouse message: buttons held after it, then Shift and Ctrl.
int keyState(const QMouseEvent* event) {
    // A left press with Shift gives 0x01 | 0x04 = 5; its release gives 4, as buttons() no longer
    // holds the released button.
    int flags = 0;
    flags |= event->buttons() & Qt::LeftButton ? 0x01 : 0;
    flags |= event->buttons() & Qt::RightButton ? 0x02 : 0;
    flags |= event->modifiers() & Qt::ShiftModifier ? 0x04 : 0;
    flags |= event->modifiers() & Qt::ControlModifier ? 0x08 : 0;
    flags |= event->buttons() & Qt::MiddleButton ? 0x10 : 0;
    return flags;
}

} // namespace

QFont StatusBarControl::makeFont(QWidget* parent, int points) {
    const int dpi = parent != nullptr ? parent->logicalDpiY() : 96;
    return PointFont(QStringLiteral("Helv"), points, 0, dpi);
}

StatusBarControl::StatusBarControl(QWidget* parent, int points, std::span<const int> widths)
    : QWidget(parent), font_(makeFont(parent, points)),
      panes_(widths, maxCharWidth(QFontMetrics(font_)), lineHeight(QFontMetrics(font_))),
      texts_(panes_.panes().size()), textColour_(SystemColours::of(palette()).buttonText) {
    // Qt no longer clears the background, so paintEvent() must fill all of the area it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    followParent();
}

void StatusBarControl::setText(int pane, const QString& text) {
    if (pane < 0 || pane >= static_cast<int>(texts_.size())) {
        return;
    }
    texts_[pane] = text;
    const StatusPane& place = panes_.panes()[pane];
    // A QRect made from two points includes both, while textRight and textBottom lie one past the
    // text: 4 to 24 becomes columns 4 to 23.
    update(QRect(QPoint(place.textLeft, place.textTop),
                 QPoint(place.textRight - 1, place.textBottom - 1)));
}

QString StatusBarControl::text(int pane) const {
    return pane >= 0 && pane < static_cast<int>(texts_.size()) ? texts_[pane] : QString();
}

QString StatusBarControl::shownText(int pane) const {
    if (pane < 0 || pane >= static_cast<int>(texts_.size())) {
        return {};
    }
    const StatusPane& place = panes_.panes()[pane];
    // A centred pane keeps its whole text; what does not fit is clipped at both ends by
    // paintPane().
    if (place.centred) {
        return texts_[pane];
    }
    // A line too long for a narrow window gives up its middle, so that it keeps both its start
    // and its end: for a node, its layer and number and its station and piece.
    return QFontMetrics(font_).elidedText(texts_[pane], Qt::ElideMiddle,
                                          place.textRight - place.textX);
}

void StatusBarControl::followParent() {
    const QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return;
    }
    // Without a parent the panes are never placed. With one, the bar's top is the parent's height
    // less its own: 400 less 20 puts it at 380.
    panes_.layOut(parent->width());
    setGeometry(0, parent->height() - panes_.height(), parent->width(), panes_.height());
    update();
}

void StatusBarControl::paintPane(QPainter& painter, int pane) {
    const StatusPane& place = panes_.panes()[pane];
    const QRect textRect(QPoint(place.textLeft, place.textTop),
                         QPoint(place.textRight - 1, place.textBottom - 1));
    // The clip must not outlast this pane: the next one intersects its own with it and would be
    // left with nothing to draw on.
    painter.save();
    painter.setClipRect(textRect, Qt::IntersectClip);
    painter.fillRect(textRect, SystemColours::of(palette()).buttonFace);
    painter.setFont(font_);
    painter.setPen(textColour_);
    const QFontMetrics metrics(font_);
    const QString text = shownText(pane);
    // For a centred pane textX is the middle: at 50, a text 20 wide starts at 40. Otherwise it is
    // the left start.
    const int x = place.centred ? place.textX - metrics.horizontalAdvance(text) / 2 : place.textX;
    // drawText() takes the baseline, hence the ascent below the top.
    painter.drawText(x, place.textTop + metrics.ascent(), text);
    painter.restore();
}

void StatusBarControl::paintEvent(QPaintEvent* event) {
    const SystemColours colours = SystemColours::of(palette());
    QPainter painter(this);
    painter.fillRect(event->rect(), colours.buttonFace);
    painter.setPen(colours.windowFrame);
    painter.drawLine(0, 0, width() - 1, 0);
    for (int i = 0; i < static_cast<int>(panes_.panes().size()); ++i) {
        const StatusPane& p = panes_.panes()[i];
        const QRect frame(QPoint(p.frameLeft, p.frameTop), QPoint(p.frameRight, p.frameBottom));
        // After setText() only the changed pane's text area is due, so the other panes are usually
        // skipped here.
        if (!frame.intersects(event->rect())) {
            continue;
        }
        // Shadow at the left and top and highlight at the right and bottom make the pane look
        // sunken; the highlight takes the two corners where they meet.
        painter.setPen(colours.buttonShadow);
        painter.drawLine(p.frameLeft, p.frameBottom - 1, p.frameLeft, p.frameTop);
        painter.drawLine(p.frameLeft, p.frameTop, p.frameRight - 1, p.frameTop);
        painter.setPen(colours.buttonHighlight);
        painter.drawLine(p.frameRight, p.frameTop, p.frameRight, p.frameBottom - 1);
        painter.drawLine(p.frameRight, p.frameBottom, p.frameLeft, p.frameBottom);
        paintPane(painter, i);
    }
}

void StatusBarControl::notify(QMouseEvent* event, int leftMessage) {
    const QPoint point = event->position().toPoint();
    const int pane = panes_.paneAt(point.x(), point.y());
    if (pane < 0) {
        return;
    }
    // The window messages for the right and middle buttons follow the left one's in steps of
    // three: left down 0x201, right down 0x204, middle down 0x207.
    int message = leftMessage;
    if (event->button() == Qt::RightButton) {
        message += 3;
    } else if (event->button() == Qt::MiddleButton) {
        message += 6;
    } else if (event->button() != Qt::LeftButton) {
        return;
    }
    const int keys = keyState(event);
    // Queued, so that receivers run after the mouse event is over; the values are copied because
    // the event is gone by then, and the call is dropped if the bar is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, keys, pane, message] { emit statBarNotify(keys, pane, message); },
        Qt::QueuedConnection);
}

void StatusBarControl::mousePressEvent(QMouseEvent* event) {
    notify(event, 0x201);
}
void StatusBarControl::mouseReleaseEvent(QMouseEvent* event) {
    notify(event, 0x202);
}
void StatusBarControl::mouseDoubleClickEvent(QMouseEvent* event) {
    notify(event, 0x203);
}

void StatusBarControl::focusInEvent(QFocusEvent* /*event*/) {
    // Qt::NoFocus stops only clicks and the Tab key; a direct setFocus() still arrives here and is
    // passed on.
    if (parentWidget() != nullptr) {
        parentWidget()->setFocus();
    }
}

StatusBarControl* StatusBarCreate(QWidget* parent, int points, std::span<const int> widths) {
    // A parent owns the bar and deletes it; without one the caller must.
    auto* bar = new StatusBarControl(parent, points, widths);
    bar->show();
    return bar;
}

void StatusBarResize(StatusBarControl* bar) {
    if (bar != nullptr) {
        bar->followParent();
    }
}

int StatusBarHeight(const StatusBarControl* bar) {
    // No bar takes no height, so a caller can subtract this without a test of its own.
    return bar != nullptr ? bar->barHeight() : 0;
}

void StatusBarSetText(StatusBarControl* bar, int pane, const QString& text) {
    if (bar != nullptr) {
        bar->setText(pane, text);
    }
}
