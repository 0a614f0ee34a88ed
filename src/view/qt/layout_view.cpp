// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/qt/layout_view.h"

#include "editing/layer_drag.h"
#include "platform/command.h"
#include "platform/qt/core_texts.h"
#include "units/numbers.h"
#include "view/layout_window.h"
#include "view/qt/qt_canvas.h"
#include "view/qt/scroll_action.h"
#include "view/recompute.h"
#include "view/track_drawing.h"
#include "view/view_context.h"
#include "view/view_transform.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Shows the layout from a stored picture and turns mouse, wheel, touchpad and scroll bar events
// into picks, drags, pans and zooms of the shared ViewContext. invalidateView marks the picture
// stale and the next paintEvent draws it anew; smaller changes are drawn into the picture by
// drawNow or redrawPieces, and only their area is shown again. For moved pieces notePieces must
// run before the change and redrawPieces after it, so that both the old and the new place are
// repainted. The scroll bars follow the pan rather than lead it, with thumb holding the positions
// they return to.
constexpr int kWheelStep = 120;
constexpr double kPinchStep = 0.25;

struct PopupItem {
    Command id;
    const char* text;
};

// The macro only marks the texts for translation; tr() looks them up each time the popup is built.
// Its context must stay the class name, or tr() would not find them.
constexpr PopupItem kPopupItems[] = {
    {Command::ShowDistance, QT_TRANSLATE_NOOP("LayoutView", "&Distance")},
    {Command::ModifySelected, QT_TRANSLATE_NOOP("LayoutView", "&Modify")},
    {Command::ShowSelected, QT_TRANSLATE_NOOP("LayoutView", "&Show")},
    {Command::Pan, QT_TRANSLATE_NOOP("LayoutView", "&Pan")},
    {Command::Align, QT_TRANSLATE_NOOP("LayoutView", "&Align")},
    {Command::Join, QT_TRANSLATE_NOOP("LayoutView", "&Join")},
    {Command::ProfileFromSelected, QT_TRANSLATE_NOOP("LayoutView", "Pr&ofile")},
    {Command::View3DAtSelected, QT_TRANSLATE_NOOP("LayoutView", "&3D View")},
};
constexpr Command kPopupNodeItem = Command::SelectedNumber;

// A touchpad tells how far the fingers went in pixels, through the phases of one touch or as
// the touchpad it is; a mouse wheel tells notches.
bool FromTouchpad(const QWheelEvent& event) {
    // Without a distance in pixels there is nothing to slide by, so the event counts as notches
    // whatever device sent it.
    if (event.pixelDelta().isNull()) {
        return false;
    }
    const QPointingDevice* device = event.pointingDevice();
    // Some mice report pixels too, so the pixels alone do not prove a touchpad.
    return event.phase() != Qt::NoScrollPhase ||
           (device != nullptr && device->type() == QInputDevice::DeviceType::TouchPad);
}

} // namespace

LayoutView::LayoutView(ViewContext& state, QWidget* parent)
    : QAbstractScrollArea(parent), state(state),
      popupRunner([](QMenu& menu, QPoint at) { return menu.exec(at); }) {
    setObjectName(QStringLiteral("LayoutView"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and the mouse position
    // would not be shown in between.
    viewport()->setMouseTracking(true);
    // Qt then does not clear the viewport before painting, so paintEvent has to cover the whole
    // rectangle it is given.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QScrollBar* bars[2] = {horizontalScrollBar(), verticalScrollBar()};
    for (int i = 0; i < 2; ++i) {
        QScrollBar* bar = bars[i];
        const bool vertical = i == 1;
        bar->setRange(0, kScrollRange);
        bar->setSingleStep(kScrollRange / 100);
        bar->setPageStep(kScrollRange / 10);
        // The bar's value stays put during a thumb drag; the pan is driven by the two signals
        // connected below, not by value changes.
        bar->setTracking(false);
        bar->setContextMenuPolicy(Qt::NoContextMenu);
        // Lets eventFilter take the wheel events that land on the bars.
        bar->installEventFilter(this);
        connect(bar, &QScrollBar::actionTriggered, this,
                [this, vertical](int action) { scrollAction(vertical, action); });
        connect(bar, &QScrollBar::sliderReleased, this,
                [this, vertical] { thumbReleased(vertical); });
    }
}

void LayoutView::invalidateView() {
    // update() only queues a paint, so several calls in a row cost one rendering.
    pictureValid = false;
    viewport()->update();
}

// Runs draw exactly once whether or not the picture is valid, since callers also rely on what it
// does besides drawing, such as picking a node or filling in a text.
template <typename Draw> void LayoutView::drawNow(Draw draw) {
    if (!pictureValid) {
        // A full repaint is due and will show the change; only the measuring is needed.
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        QtCanvas canvas(painter, logicalDpiY(), QRect());
        draw(canvas);
        return;
    }
    QPainter painter(&picture);
    QtCanvas canvas(painter, logicalDpiY(), viewport()->rect());
    draw(canvas);
    painter.end();
    if (!canvas.drawnArea().isEmpty()) {
        // Only what the canvas reports as drawn is copied to the screen again.
        viewport()->update(canvas.drawnArea());
    }
}

void LayoutView::drawFrom(TrackNode* node) {
    drawNow([&](Canvas& canvas) { DrawFrom(canvas, state, node); });
}

// Finds where the pieces would be drawn by drawing them onto a throwaway pixel. The canvas is
// given the viewport's rectangle, not the image's, so the area is that of the real view.
QRect LayoutView::areaOf(const std::vector<TrackNode*>& nodes) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QtCanvas canvas(painter, logicalDpiY(), viewport()->rect());
    DrawPiecesOf(canvas, state, nodes);
    return canvas.drawnArea();
}

void LayoutView::notePieces(const std::vector<TrackNode*>& nodes) {
    // With a stale picture the whole view is due anyway, so there is no old place to remember.
    notedArea = pictureValid ? areaOf(nodes) : QRect();
}

void LayoutView::redrawPieces(const std::vector<TrackNode*>& nodes) {
    if (!pictureValid) {
        notedArea = QRect();
        return;
    }
    // The old place has to be wiped and the new one drawn, so the area spans both, cut to what can
    // be seen.
    const QRect area = (notedArea | areaOf(nodes)) & viewport()->rect();
    notedArea = QRect();
    // Past half the view, painting everything costs no more than finding what to leave out.
    const QSize size = viewport()->size();
    // In a view of 1000 by 600, an area of 700 by 450 doubles to 630000, above 600000, and
    // everything is repainted. The 64-bit products cannot overflow on large views.
    if (2 * static_cast<qint64>(area.width()) * area.height() >
        static_cast<qint64>(size.width()) * size.height()) {
        invalidateView();
        return;
    }
    if (!area.isEmpty()) {
        repaintArea(area);
        viewport()->update(area);
    }
}

// Draws the area afresh beside the picture and copies just that rectangle back, so that lines
// reaching past the area do not get drawn a second time over their neighbours.
void LayoutView::repaintArea(const QRect& area) {
    // The image is kept between calls and made anew only when the picture's size has changed.
    if (areaScratch.size() != picture.size()) {
        areaScratch = QImage(picture.size(), picture.format());
    }
    areaScratch.setDevicePixelRatio(picture.devicePixelRatio());
    const qreal ratio = picture.devicePixelRatio();
    // The source rectangle of drawImage counts in image pixels, the target in widget units: at a
    // ratio of 2, a 50 by 30 area at (10, 20) is read as 100 by 60 at (20, 40).
    const QRectF pixels(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
    {
        // The block ends this painter before the image is read below.
        QPainter painter(&areaScratch);
        painter.fillRect(area, Qt::white);
        QtCanvas canvas(painter, logicalDpiY(), viewport()->rect());
        canvas.cullTo(area);
        PaintLayout(canvas, state);
    }
    QPainter painter(&picture);
    // Replaces the old pixels outright instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(area), areaScratch, pixels);
}

void LayoutView::relabelCurrent(TrackNode* previous) {
    drawNow([&](Canvas& canvas) { RelabelCurrent(canvas, state, previous); });
}

void LayoutView::relabelShift(TrackNode* previous) {
    drawNow([&](Canvas& canvas) { RelabelShift(canvas, state, previous); });
}

void LayoutView::setScrollThumb(bool vertical, int pos) {
    // Remembered so that a scroll that does not move the pan can put the bar back. setValue does
    // not raise actionTriggered, so this does not loop into scrollAction.
    thumb[vertical ? 1 : 0] = pos;
    (vertical ? verticalScrollBar() : horizontalScrollBar())->setValue(pos);
}

void LayoutView::setHandCursor(bool on) {
    if (on) {
        // Saved only the first time, so that a second call with on does not store the hand itself
        // as the cursor to restore.
        if (!savedCursor) {
            savedCursor = viewport()->cursor();
        }
        viewport()->setCursor(Qt::OpenHandCursor);
    } else if (savedCursor) {
        viewport()->setCursor(*savedCursor);
        savedCursor.reset();
    }
}

void LayoutView::captureMouse(bool on) {
    if (on) {
        viewport()->grabMouse();
    } else {
        viewport()->releaseMouse();
    }
}

// Qt raises actionTriggered after moving the slider position but before taking it as the value, so
// putting the position back here undoes the bar's own step.
void LayoutView::scrollAction(bool vertical, int action) {
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    // While the thumb is dragged it follows the mouse; the pan changes when it is let go.
    if (action == QAbstractSlider::SliderMove && bar->isSliderDown()) {
        return;
    }
    // The thumb stands where the pan puts it unless the scroll moves the pan.
    bar->setSliderPosition(thumb[vertical ? 1 : 0]);
    const ScrollCode code = ScrollCodeOfAction(action);
    if (vertical) {
        VScroll(state, code, 0);
    } else {
        HScroll(state, code, 0);
    }
}

void LayoutView::thumbReleased(bool vertical) {
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    // Read before the slider is put back, or the place where the user let go would be lost.
    const int pos = bar->sliderPosition();
    bar->setSliderPosition(thumb[vertical ? 1 : 0]);
    if (vertical) {
        VScroll(state, ScrollCode::ThumbPosition, pos);
    } else {
        HScroll(state, ScrollCode::ThumbPosition, pos);
    }
}

void LayoutView::renderPicture() {
    const qreal ratio = devicePixelRatioF();
    // The picture has one pixel per screen pixel: a viewport of 800 by 600 at a ratio of 1.5 gets
    // 1200 by 900.
    picture = QImage(viewport()->size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QtCanvas canvas(painter, logicalDpiY(), viewport()->rect());
    PaintLayout(canvas, state);
    pictureValid = true;
}

void LayoutView::paintEvent(QPaintEvent* event) {
    // The size is compared as well, so a picture made for another viewport size is never stretched
    // or cut to fit.
    if (!pictureValid || picture.deviceIndependentSize().toSize() != viewport()->size()) {
        renderPicture();
    }
    QPainter painter(viewport());
    painter.drawImage(event->rect(), picture,
                      QRectF(QPointF(event->rect().topLeft()) * picture.devicePixelRatio(),
                             QSizeF(event->rect().size()) * picture.devicePixelRatio()));
}

void LayoutView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    adoptViewportSize();
}

void LayoutView::adoptViewportSize() {
    const int16_t width = ClampedSize(viewport()->width());
    const int16_t height = ClampedSize(viewport()->height());
    // An unchanged size returns early and spares placing the whole layout again.
    if (width == state.view.ViewWidth && height == state.view.ViewHeight) {
        return;
    }
    state.view.ViewWidth = width;
    state.view.ViewHeight = height;
    // Window positions count from the bottom edge, so a new height moves every node in the
    // window; the main window's tiling counts on a resize having placed and shown the layout.
    RecomputeLayout(state);
    invalidateView();
}

void LayoutView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // Focus is taken at the first showing only; later ones leave it where the user has put it.
    if (!focusTaken) {
        focusTaken = true;
        setFocus();
    }
}

void LayoutView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // An active pan mode claims the left button before any pick, with or without Shift.
        if (state.view.PanMode != 0) {
            PanButtonDown(state, static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y()));
        } else if (event->modifiers() & Qt::ShiftModifier) {
            drawNow([&](Canvas& canvas) { PickShift(canvas, state, p.x(), p.y()); });
            emit nodePicked();
        } else {
            // The root is looked for before the pick, which may make another node current.
            layerDrag = BeginLayerDrag(state, state.view, p.x(), p.y());
            drawNow([&](Canvas& canvas) { PickCurrent(canvas, state, p.x(), p.y()); });
            emit nodePicked();
        }
    } else if (event->button() == Qt::MiddleButton) {
        // The middle button starts no grab while PanMode is 2, when moves already go to PanMove,
        // or while a layer drag is under way, so two drags never share the same moves.
        if (state.view.PanMode != 2 && layerDrag.layer < 0) {
            middlePan =
                StartHandDrag(state, static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y()));
        }
    } else if (event->button() == Qt::RightButton) {
        std::string text;
        drawNow([&](Canvas& canvas) { text = RightClick(canvas, state, p.x(), p.y()); });
        // The popup opens only after drawNow has returned and its painter on the picture is gone,
        // because the menu runs its own event loop, in which the view may be painted.
        showNodePopup(p.x(), p.y(), text);
    }
}

void LayoutView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Letting go of the left button during a middle-button grab must not end that grab.
    if (event->button() == Qt::LeftButton && state.view.PanMode != 0 && !middlePan) {
        PanButtonUp(state);
    } else if (event->button() == Qt::MiddleButton && middlePan) {
        middlePan.reset();
        PanButtonUp(state);
    } else if (event->button() == Qt::LeftButton && layerDrag.layer >= 0) {
        // The cursor was changed only once the drag had really moved, so a plain click has nothing
        // to undo.
        if (layerDrag.moving) {
            viewport()->unsetCursor();
        }
        EndLayerDrag(state, state.view, layerDrag, p.x(), p.y());
    }
}

void LayoutView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A grab with the middle button comes first and returns, so neither the pan mode nor a layer
    // drag sees the move.
    if (middlePan) {
        HandDragTo(state, *middlePan, static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y()));
        return;
    }
    if (state.view.PanMode == 2) {
        PanMove(state, static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y()));
        return;
    }
    if (layerDrag.layer >= 0 && (event->buttons() & Qt::LeftButton)) {
        const QPoint travel = p - QPoint(layerDrag.startX, layerDrag.startY);
        // Small jitters of a click do not move the layer: with a drag distance of 10, a travel of
        // (6, 5) counts as 11 and starts the drag. Once it is moving the distance no longer
        // matters, so it can be brought back to its start.
        if (layerDrag.moving || travel.manhattanLength() >= QApplication::startDragDistance()) {
            if (!layerDrag.moving) {
                viewport()->setCursor(Qt::SizeAllCursor);
            }
            MoveLayerDrag(state, state.view, layerDrag, p.x(), p.y());
        }
    }
    ShowMousePosition(state, p.x(), p.y());
}

// A wheel notch is a line step: up and down, or left and right with Shift held; with Ctrl
// held it is a zoom step about the point under the mouse. Two fingers on a touchpad move the
// drawing with them, as a grab with the middle button does.
void LayoutView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // Wheel events come to the viewport and to the scroll bars alike.
    const QPoint at = viewport()->mapFromGlobal(event->globalPosition().toPoint());
    // With Ctrl held a touchpad falls through to the zoom below, as a wheel does.
    if (!(event->modifiers() & Qt::ControlModifier) && FromTouchpad(*event)) {
        SlideView(state, event->pixelDelta().x(), event->pixelDelta().y());
        if (viewport()->rect().contains(at)) {
            ShowMousePosition(state, at.x(), at.y());
        }
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        // Fine wheels send parts of a notch, which add up here: three deltas of 50 make 150, one
        // step, and 30 stays for the next event. The sideways delta stands in when there is no
        // vertical one.
        zoomRemainder += delta.y() != 0 ? delta.y() : delta.x();
        while (std::abs(zoomRemainder) >= kWheelStep) {
            const bool in = zoomRemainder > 0;
            zoomRemainder += in ? -kWheelStep : kWheelStep;
            ZoomAbout(state, in ? -1 : 1, static_cast<int16_t>(at.x()),
                      static_cast<int16_t>(at.y()));
        }
        ShowMousePosition(state, at.x(), at.y());
        event->accept();
        return;
    }
    // A wheel tilted sideways has no vertical delta and scrolls across without Shift.
    const bool horizontal = (event->modifiers() & Qt::ShiftModifier) || delta.y() == 0;
    // Some platforms already turn the wheel sideways when Shift is held, so either delta is
    // accepted for horizontal scrolling.
    wheelRemainder += horizontal ? (delta.y() != 0 ? delta.y() : delta.x()) : delta.y();
    while (std::abs(wheelRemainder) >= kWheelStep) {
        const ScrollCode code = wheelRemainder > 0 ? ScrollCode::LineUp : ScrollCode::LineDown;
        // The sign is kept and the amount shrinks by one notch each round, so the loop ends with
        // less than a notch left over.
        wheelRemainder += wheelRemainder > 0 ? -kWheelStep : kWheelStep;
        if (horizontal) {
            HScroll(state, code, 0);
        } else {
            VScroll(state, code, 0);
        }
    }
    // Over a scroll bar the point lies outside the viewport, and there is no drawing position to
    // show.
    if (viewport()->rect().contains(at)) {
        ShowMousePosition(state, at.x(), at.y());
    }
    event->accept();
}

// A touchpad's pinch zooms a step each time it has spread or closed by a quarter.
bool LayoutView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::NativeGesture) {
        return QAbstractScrollArea::viewportEvent(event);
    }
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() == Qt::BeginNativeGesture ||
        gesture->gestureType() == Qt::EndNativeGesture) {
        // What is left of one pinch is dropped, so it cannot add to the next.
        pinchRemainder = 0.0;
    } else if (gesture->gestureType() == Qt::ZoomNativeGesture) {
        pinchRemainder += gesture->value();
        const QPoint at = viewport()->mapFromGlobal(gesture->globalPosition().toPoint());
        // Spreads of 0.1, 0.1 and 0.1 add up to 0.3, which gives one zoom step in and leaves 0.05.
        while (std::abs(pinchRemainder) >= kPinchStep) {
            const bool in = pinchRemainder > 0;
            pinchRemainder += in ? -kPinchStep : kPinchStep;
            ZoomAbout(state, in ? -1 : 1, static_cast<int16_t>(at.x()),
                      static_cast<int16_t>(at.y()));
        }
    }
    // Other native gestures are taken as well, without any effect, and go no further.
    event->accept();
    return true;
}

// Keys are the main window's accelerators; the view handles only Escape during a drag.
void LayoutView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && layerDrag.layer >= 0) {
        if (layerDrag.moving) {
            viewport()->unsetCursor();
        }
        CancelLayerDrag(state, layerDrag);
        // Returning here keeps the Escape that cancelled a drag from reaching the parent window
        // too.
        return;
    }
    // QWidget's handler is called instead of the scroll area's, which would scroll on the arrow
    // and page keys; this one leaves the key to the parent.
    QWidget::keyPressEvent(event);
}

bool LayoutView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel &&
        (watched == horizontalScrollBar() || watched == verticalScrollBar())) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        // Stops the bar from handling the wheel itself, which would move it a second time.
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void LayoutView::showNodePopup(int px, int py, const std::string& text) {
    // While a button is held, Qt sends the view events from beyond its edges as well; those open
    // no menu.
    if (!viewport()->rect().contains(px, py)) {
        return;
    }
    QMenu popup(this);
    popup.setObjectName(QStringLiteral("POPMENU"));
    for (const PopupItem& item : kPopupItems) {
        popup.addAction(tr(item.text))->setData(CommandId(item.id));
    }
    // The last row only shows what was clicked. It is disabled but still has a command id, which
    // the hover signal can pass on.
    QAction* node = popup.addAction(ScreenText(text));
    node->setData(CommandId(kPopupNodeItem));
    node->setEnabled(false);
    connect(&popup, &QMenu::hovered, this,
            [this](QAction* action) { emit commandHovered(action->data().toInt()); });
    connect(&popup, &QMenu::aboutToHide, this, &LayoutView::popupClosed);
    QAction* chosen = popupRunner(popup, viewport()->mapToGlobal(QPoint(px, py)));
    // The action is null when the menu was dismissed. It belongs to popup, so it is used before
    // popup goes out of scope.
    if (chosen && chosen->isEnabled()) {
        emit commandTriggered(chosen->data().toInt());
    }
}
