// SPDX-License-Identifier: GPL-3.0-or-later

#include "trackmenu/qt/track_menu.h"

#include "editing/editing.h"
#include "platform/qt/core_texts.h"
#include "trackmenu/menu_hits.h"
#include "trackmenu/track_menu.h"
#include "trackmenu/track_menu_context.h"
#include "view/qt/qt_canvas.h"
#include "view/qt/scroll_action.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// Puts the track menu into a Qt scroll area, with mouse, wheel and tooltips. Painting refills the
// marker table, the heights and the scroll position in the shared state, and hover, tooltip and
// click then look their marker up in that table. The scroll position belongs to that state: bar
// and wheel only ask for a change through scroll(), and the bar is set from the result.
constexpr double kMmPerInch = 25.4;
constexpr int kHoverMargin = 3;
constexpr int kHoverAlpha = 90;

} // namespace

TrackMenu::TrackMenu(TrackMenuContext& state, QWidget* parent)
    : QAbstractScrollArea(parent), state(state) {
    setObjectName(QStringLiteral("TrackMenu"));
    setWindowTitle(tr("Tracks"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, moves would arrive only while a button is held, and no marker would light
    // up under a resting hand.
    viewport()->setMouseTracking(true);
    QScrollBar* bar = verticalScrollBar();
    // The bar's value stays put while the thumb is dragged; the list moves once, on release.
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
    // Has to come before the marker lookup below, which reads the table this call fills.
    PaintTrackMenu(canvas, state, logicalDpiX(), logicalDpiY(), viewport()->width(),
                   viewport()->height(), true);
    // The markers may have moved under a mouse that stayed.
    const MenuHit* hit = mouse ? FindMenuHit(state.trackMenu, mouse->x(), mouse->y()) : nullptr;
    // Set directly and not through hover(), which would ask for another repaint from within this
    // one.
    hovered = hit ? std::optional<QPoint>(QPoint(hit->x, hit->y)) : std::nullopt;
    if (hovered) {
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlpha(kHoverAlpha);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(fill);
        painter.drawRect(markerArea(*hovered));
    }
    painter.end();
    const TrackMenuState& menu = state.trackMenu;
    QScrollBar* bar = verticalScrollBar();
    // The list's height is known only after the paint, which may also have pulled the scroll
    // position back, so range, steps and value are all renewed here.
    bar->setRange(0, menu.MenuHeight);
    // A list less than 10 units high would give a step of zero.
    bar->setSingleStep(std::max(1, MenuLineStep(menu)));
    bar->setPageStep(std::max(1, MenuPageStep(menu)));
    bar->setValue(menu.MenuScrollPos);
}

void TrackMenu::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        layPieceAt(p);
        emit clicked();
    }
}

void TrackMenu::layPieceAt(QPoint at) {
    TrackType* piece = PieceAtClick(state, at.x(), at.y());
    // A click away from the markers has already beeped in PieceAtClick and ends here.
    if (!piece || !ReadyToLay(state, *piece)) {
        return;
    }
    // The length of flexible track is asked before anything of the layout changes, so that a
    // cancel leaves it as it was.
    if (HasNodeLength(*piece) && state.platform->runDialog("FLEXBOX") != 1) {
        return;
    }
    LayPiece(state, piece, NextFlexPiece(state.layout));
}

void TrackMenu::mouseMoveEvent(QMouseEvent* event) {
    hover(event->position().toPoint());
}

// Takes the mouse's new place, or none once it has left the pane. Nothing is repainted while the
// marker stays the same; otherwise only the surroundings of the old and the new one are.
void TrackMenu::hover(std::optional<QPoint> at) {
    mouse = at;
    const MenuHit* hit = at ? FindMenuHit(state.trackMenu, at->x(), at->y()) : nullptr;
    const std::optional<QPoint> marker =
        hit ? std::optional<QPoint>(QPoint(hit->x, hit->y)) : std::nullopt;
    if (marker == hovered) {
        return;
    }
    if (hovered) {
        // The frame is drawn with a pen 2 pixels wide and reaches past the area, so the repaint
        // takes in 2 pixels more on each side; a smaller one would leave traces of the old frame.
        viewport()->update(markerArea(*hovered).adjusted(-2, -2, 2, 2));
    }
    hovered = marker;
    if (hovered) {
        viewport()->update(markerArea(*hovered).adjusted(-2, -2, 2, 2));
    } else {
        QToolTip::hideText();
    }
}

// A little more than the marker's 2 mm square, so that the square stays visible inside it.
QRect TrackMenu::markerArea(QPoint marker) const {
    // At 96 dpi, 1 mm is 3.78 pixels, rounded to 4; with the margin half is 7 and the area 15
    // pixels square, centred on the marker.
    const int half = qRound(logicalDpiX() / kMmPerInch) + kHoverMargin;
    return {marker.x() - half, marker.y() - half, 2 * half + 1, 2 * half + 1};
}

bool TrackMenu::viewportEvent(QEvent* event) {
    // Only clears the highlight; the event still goes on to the base class below.
    if (event->type() == QEvent::Leave) {
        hover(std::nullopt);
    }
    if (event->type() != QEvent::ToolTip) {
        return QAbstractScrollArea::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const MenuHit* hit = FindMenuHit(state.trackMenu, help->pos().x(), help->pos().y());
    // Besides a miss, this keeps a marker without a row from MenuHitText, which dereferences it.
    if (hit == nullptr || hit->row == nullptr) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Qt hides the tip once the mouse leaves the rectangle given, so it lasts as long as the mouse
    // is over the marker's area.
    QToolTip::showText(help->globalPos(), ScreenText(MenuHitText(state.library, *hit)), viewport(),
                       markerArea(QPoint(hit->x, hit->y)));
    return true;
}

void TrackMenu::scroll(ScrollCode code, int pos) {
    if (ScrollTrackMenu(state.trackMenu, code, pos)) {
        verticalScrollBar()->setValue(state.trackMenu.MenuScrollPos);
        repaintMenu();
    }
}

void TrackMenu::scrollAction(int action) {
    QScrollBar* bar = verticalScrollBar();
    // A drag in progress is left alone; thumbReleased() takes its final place.
    if (action == QAbstractSlider::SliderMove && bar->isSliderDown()) {
        return;
    }
    // Qt has already moved the slider by its own step when this signal comes. It is put back, so
    // that the move is reckoned from the menu's position alone.
    bar->setSliderPosition(state.trackMenu.MenuScrollPos);
    scroll(ScrollCodeOfAction(action), 0);
}

void TrackMenu::thumbReleased() {
    QScrollBar* bar = verticalScrollBar();
    // Read before the slider is put back, which would lose the place where the thumb was dropped.
    const int pos = bar->sliderPosition();
    bar->setSliderPosition(state.trackMenu.MenuScrollPos);
    scroll(ScrollCode::ThumbPosition, pos);
}

// A wheel notch is a line step.
void TrackMenu::wheelEvent(QWheelEvent* event) {
    // Fine wheels and touchpads send parts of a notch, 120 being a whole one, so the rest is
    // carried over: two turns of 80 make one line up and leave 40.
    wheelRemainder += event->angleDelta().y();
    while (std::abs(wheelRemainder) >= 120) {
        const bool up = wheelRemainder > 0;
        wheelRemainder += up ? -120 : 120;
        scroll(up ? ScrollCode::LineUp : ScrollCode::LineDown, 0);
    }
    event->accept();
}
