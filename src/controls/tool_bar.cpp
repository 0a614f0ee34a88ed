// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tool_bar.h"

#include "controls/pixel_art.h"
#include "controls/system_colours.h"
#include "controls/tool_button_painter.h"

#include <QAction>
#include <QHelpEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

// The resources live in a static library, whose registration nothing else would pull in.
static void registerResources() {
    // The static local runs the registration once, however many bars are made. Q_INIT_RESOURCE
    // must not be used inside a namespace, so this function has to stay outside the anonymous one
    // below.
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace {

constexpr int kOverflowWidth = 14;

} // namespace

ToolBarControl::ToolBarControl(QWidget* parent, int controlId)
    : QWidget(parent), controlId_(controlId) {
    registerResources();
    // Qt no longer clears the background with this attribute, so paintEvent has to fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    // A child gets no event when its parent is resized; the filter is how the bar learns of it and
    // keeps to the full width.
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
    followParent();
}

// Resizing the cache to the number of bitmaps keeps pictures already loaded and adds empty slots
// for new ones, which glyphImage fills when first asked. If the rules reuse a known bitmap, the
// size stays as it was.
int ToolBarControl::addBitmap(int count, const QString& resource) {
    const int first = rules_.addBitmap(count, resource.toStdString());
    glyphImages_.resize(rules_.bitmaps().size());
    update();
    return first;
}

// Runs a change on the rules and repaints what it altered, found by comparing the buttons before
// and after. Whatever modifies rules_ buttons should go through here, or the screen keeps the old
// look. The result of the change is passed through.
template <typename Change> int ToolBarControl::changed(Change change) {
    const std::vector<ToolBarButton> before = rules_.buttons();
    const int result = change();
    const std::vector<ToolBarButton>& after = rules_.buttons();
    if (before.size() != after.size()) {
        update();
        return result;
    }
    // Hiding or showing a button moves those to its right, so one differing Hidden bit calls for a
    // full repaint. This is checked for the whole row before single buttons are repainted.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (((before[i].state ^ after[i].state) & ToolBarButton::Hidden) != 0) {
            update();
            return result;
        }
    }
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before[i].state != after[i].state) {
            repaintButton(static_cast<int>(i));
        }
    }
    return result;
}

int ToolBarControl::addButtons(std::span<const ToolBarButton> buttons) {
    return changed([&] { return rules_.addButtons(buttons); });
}

int ToolBarControl::insertButton(int index, const ToolBarButton& button) {
    return changed([&] { return rules_.insertButton(index, button); });
}

int ToolBarControl::deleteButton(int index) {
    return changed([&] { return rules_.deleteButton(index); });
}

std::optional<ToolBarButton> ToolBarControl::button(int index) const {
    return rules_.button(index);
}

int ToolBarControl::commandToIndex(int command) const {
    return rules_.commandToIndex(command);
}

int ToolBarControl::enableButton(int command, bool on) {
    return changed([&] { return rules_.enableButton(command, on); });
}

int ToolBarControl::checkButton(int command, bool on) {
    return changed([&] { return rules_.checkButton(command, on); });
}

int ToolBarControl::pressButton(int command, bool on) {
    return changed([&] { return rules_.pressButton(command, on); });
}

int ToolBarControl::hideButton(int command, bool on) {
    return changed([&] { return rules_.hideButton(command, on); });
}

int ToolBarControl::setIndeterminate(int command, bool on) {
    return changed([&] { return rules_.setIndeterminate(command, on); });
}

int ToolBarControl::markButton(int command, bool on) {
    return changed([&] { return rules_.markButton(command, on); });
}

int ToolBarControl::isButtonEnabled(int command) const {
    return rules_.isButtonEnabled(command);
}
int ToolBarControl::isButtonChecked(int command) const {
    return rules_.isButtonChecked(command);
}
int ToolBarControl::isButtonPressed(int command) const {
    return rules_.isButtonPressed(command);
}
int ToolBarControl::isButtonHidden(int command) const {
    return rules_.isButtonHidden(command);
}
int ToolBarControl::isButtonIndeterminate(int command) const {
    return rules_.isButtonIndeterminate(command);
}
int ToolBarControl::isButtonMarked(int command) const {
    return rules_.isButtonMarked(command);
}

int ToolBarControl::setState(int command, int state) {
    return changed([&] { return rules_.setState(command, state); });
}

int ToolBarControl::buttonState(int command) const {
    return rules_.buttonState(command);
}

// Requests that just read a value also pass through the comparison; they find no difference and
// repaint nothing.
int ToolBarControl::send(int message, int argument, int value) {
    return changed([&] { return rules_.send(message, argument, value); });
}

// The added 1 turns client coordinates into widget coordinates. A bar 27 tall with buttons 22 tall
// has buttonTop (27 - 2 - 22) / 2 = 1, so they are painted from y = 2. The index must be valid, as
// buttonRect does not check it.
QRect ToolBarControl::buttonGeometry(int index) const {
    const ToolBarRect rect = rules_.buttonRect(index);
    return {rect.left + 1, buttonTop() + 1, rect.right - rect.left, ToolBarButtons::ButtonHeight};
}

QSize ToolBarControl::sizeHint() const {
    return {parentWidget() != nullptr ? parentWidget()->width() : width(), Height};
}

int ToolBarControl::buttonTop() const {
    return (height() - 2 - ToolBarButtons::ButtonHeight) / 2;
}

// Takes off the border pixel that buttonGeometry adds, so widget point (10, 5) becomes (9, 4), the
// coordinates the rules use for hit testing.
QPoint ToolBarControl::clientPoint(const QPointF& position) const {
    const QPoint point = position.toPoint();
    return {point.x() - 1, point.y() - 1};
}

// The rules' rectangle and the painted one can differ in height and top, so the area covering both
// is repainted.
void ToolBarControl::repaintButton(int index) {
    const ToolBarRect rect = rules_.buttonRect(index);
    const QRect spot(rect.left + 1, rect.top + 1, rect.right - rect.left, rect.bottom - rect.top);
    update(spot.united(buttonGeometry(index)));
}

// Slots run directly from here and may change the bar. The events are held by the caller, apart
// from rules_, so such a change does not disturb this loop.
void ToolBarControl::emitEvents(const std::vector<ToolBarEvent>& events) {
    for (const ToolBarEvent& event : events) {
        if (event.kind == ToolBarEvent::Notify) {
            emit notification(event.command, event.value);
        } else {
            emit commandTriggered(event.command, event.value);
        }
    }
}

void ToolBarControl::followParent() {
    if (parentWidget() != nullptr) {
        const QRect wanted(0, 0, parentWidget()->width(), Height);
        // setGeometry can lead back here through resizeEvent; by then the geometry matches and the
        // exchange ends.
        if (geometry() != wanted) {
            setGeometry(wanted);
        }
    }
}

// Called at the start of each paint. The kept colours begin as invalid QColors, so the first paint
// takes them from the palette. Glyph pictures are cached with palette colours mapped in, which is
// why a difference empties their slots.
void ToolBarControl::refreshColours() {
    const SystemColours colours = SystemColours::of(palette());
    if (colours.buttonFace != face_ || colours.buttonShadow != shadow_ ||
        colours.buttonHighlight != highlight_ || colours.windowFrame != frame_) {
        face_ = colours.buttonFace;
        shadow_ = colours.buttonShadow;
        highlight_ = colours.buttonHighlight;
        frame_ = colours.windowFrame;
        for (std::optional<QImage>& image : glyphImages_) {
            image.reset();
        }
    }
}

// A slot has three states: empty means not tried yet, a null QImage means loading failed, and
// otherwise it holds the mapped picture. A failure is remembered, so a bad path is not read again
// at each paint. The pointer given out refers to the cache and must not be kept across addBitmap
// or refreshColours.
const QImage* ToolBarControl::glyphImage(int bitmap) {
    std::optional<QImage>& image = glyphImages_[bitmap];
    if (!image) {
        const QImage picture(QString::fromStdString(rules_.bitmaps()[bitmap].source));
        image =
            picture.isNull() ? QImage() : mapGlyphColours(picture, SystemColours::of(palette()));
    }
    return image->isNull() ? nullptr : &*image;
}

// The state is a parameter and not read from the button, so the overflow menu can ask for a look
// that differs from the one on the bar. A glyph number outside the bitmaps gives a null picture
// and a zero cell position. The origin passed on is in client coordinates, without the border
// pixel.
QImage ToolBarControl::buttonImage(int index, std::uint8_t state) {
    const ToolBarButton& button = rules_.buttons()[index];
    const std::optional<ToolBarButtons::GlyphCell> cell = rules_.glyphCell(button.glyph);
    const QImage* glyphs = cell ? glyphImage(cell->bitmap) : nullptr;
    const QPoint clientOrigin(rules_.buttonLeft(index), buttonTop());
    return ScalePixelArt(paintToolButton(state, glyphs, cell ? QPoint(cell->x, cell->y) : QPoint(),
                                         SystemColours::of(palette()), clientOrigin),
                         devicePixelRatioF());
}

void ToolBarControl::paintEvent(QPaintEvent* event) {
    refreshColours();
    QPainter painter(this);
    painter.fillRect(event->rect(), face_);
    painter.setPen(frame_);
    // QPainter draws an outline one pixel wider and taller than the given size, hence the - 1 to
    // keep it on the last column and row.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    // When glyph 0 has no loadable picture, the bar shows its background and border but no
    // buttons. The same holds when the width leaves no room inside the border.
    const std::optional<ToolBarButtons::GlyphCell> first = rules_.glyphCell(0);
    if (width() <= 2 || !first || glyphImage(first->bitmap) == nullptr) {
        return;
    }
    for (int i = 0; i < rules_.buttonCount(); ++i) {
        const ToolBarButton& button = rules_.buttons()[i];
        if ((button.state & ToolBarButton::Hidden) != 0 ||
            (button.style & ToolBarButton::Separator) != 0 || isOverflowed(i)) {
            continue;
        }
        const QRect place = buttonGeometry(i);
        // Each button image is composed and scaled anew, so those outside the exposed area are
        // skipped.
        if (place.intersects(event->rect())) {
            painter.drawImage(place.topLeft(), buttonImage(i, button.state));
        }
    }
    if (!overflowGeometry().isEmpty()) {
        paintOverflowButton(painter);
    }
}

// QRect::right is the last column inside, and column width() - 1 belongs to the border. In a bar
// 200 wide, a last button ending at 198 fits; one ending at 199 brings up the overflow button in
// columns 185 to 198. Separators count towards the right end too.
QRect ToolBarControl::overflowGeometry() const {
    int right = 0;
    for (int i = 0; i < rules_.buttonCount(); ++i) {
        if ((rules_.buttons()[i].state & ToolBarButton::Hidden) == 0) {
            right = std::max(right, buttonGeometry(i).right());
        }
    }
    if (right < width() - 1) {
        return {};
    }
    return {width() - 1 - kOverflowWidth, buttonTop() + 1, kOverflowWidth,
            ToolBarButtons::ButtonHeight};
}

// A button touching the overflow box leaves the bar even if it would fit without the box: with the
// box at 185, one ending at 184 stays and one ending at 185 goes. Hidden buttons are not excluded,
// so callers test Hidden themselves.
bool ToolBarControl::isOverflowed(int index) const {
    const QRect overflow = overflowGeometry();
    return !overflow.isEmpty() && buttonGeometry(index).right() >= overflow.left();
}

// A raised button like the others, with a double chevron.
void ToolBarControl::paintOverflowButton(QPainter& painter) {
    const QRect box = overflowGeometry();
    painter.fillRect(box, face_);
    painter.setPen(frame_);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(highlight_);
    painter.drawLine(box.left() + 1, box.top() + 1, box.right() - 2, box.top() + 1);
    painter.drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 2);
    painter.setPen(shadow_);
    painter.drawLine(box.right() - 1, box.top() + 1, box.right() - 1, box.bottom() - 1);
    painter.drawLine(box.left() + 1, box.bottom() - 1, box.right() - 1, box.bottom() - 1);
    // Antialiasing is turned on after the straight edges, which stay sharp, and smooths the
    // slanted strokes. It is left on, which affects nothing else because paintEvent draws this
    // button last.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(SystemColours::of(palette()).buttonText, 1.5));
    const QPointF c = QRectF(box).center();
    // Each chevron is 3 wide; they start 4 apart, spanning -3 to 0 and 1 to 4 around the centre.
    for (const double dx : {-3.0, 1.0}) {
        painter.drawPolyline(
            QPolygonF({QPointF(c.x() + dx, c.y() - 3.5), QPointF(c.x() + dx + 3.0, c.y()),
                       QPointF(c.x() + dx, c.y() + 3.5)}));
    }
}

void ToolBarControl::showOverflowMenu() {
    QMenu menu(this);
    // A separator is remembered and added just before the next item, so the menu neither starts
    // nor ends with a line and has no double ones. Separator, A, separator, separator, B becomes
    // A, line, B.
    bool separate = false;
    for (int i = 0; i < rules_.buttonCount(); ++i) {
        const ToolBarButton& button = rules_.buttons()[i];
        if ((button.state & ToolBarButton::Hidden) != 0 || !isOverflowed(i)) {
            continue;
        }
        if ((button.style & ToolBarButton::Separator) != 0) {
            separate = !menu.isEmpty();
            continue;
        }
        if (separate) {
            menu.addSeparator();
            separate = false;
        }
        // The menu has its own check mark, so the icon is drawn without the checked or pressed
        // look.
        const std::uint8_t plain =
            button.state & ~(ToolBarButton::Checked | ToolBarButton::Pressed);
        QAction* item = menu.addAction(QIcon(QPixmap::fromImage(buttonImage(i, plain))),
                                       commandText_ ? commandText_(button.command) : QString());
        // The index is stored, not the command, since a search by command would find the first of
        // several buttons sharing it.
        item->setData(i);
        item->setEnabled((button.state & ToolBarButton::Enabled) != 0);
        item->setCheckable((button.style & ToolBarButton::Check) != 0);
        item->setChecked((button.state & ToolBarButton::Checked) != 0);
    }
    const QPoint below = mapToGlobal(overflowGeometry().bottomLeft());
    // A null result means the menu was closed without a choice. The menu owns the action, so its
    // index is read while the menu still exists. The action's own check mark goes with the menu;
    // clickButton changes the button's real state.
    QAction* chosen = menuRunner_ ? menuRunner_(menu, below) : menu.exec(below);
    if (chosen != nullptr) {
        clickButton(chosen->data().toInt());
    }
}

// Chosen from the overflow menu, a button is clicked as if it were on the bar.
void ToolBarControl::clickButton(int index) {
    const ToolBarRect rect = rules_.buttonRect(index);
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    std::vector<ToolBarEvent> events;
    // The events leave through the captured vector, so the lambda's 0 is a filler for changed.
    // They are emitted after changed has finished, so what the slots do is not mixed into its
    // comparison.
    changed([&] {
        events = rules_.leftDown(x, y);
        return 0;
    });
    emitEvents(events);
    // Slots of the press have already run. If one deleted the button, the capture is gone and this
    // release yields no events.
    changed([&] {
        events = rules_.leftUp(x, y);
        return 0;
    });
    emitEvents(events);
}

bool ToolBarControl::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    // Bar buttons can lie beneath the overflow button, so a point on it counts as no button and
    // gets no tip of theirs.
    const QPoint point = clientPoint(help->pos());
    const int index =
        overflowGeometry().contains(help->pos()) ? -1 : rules_.hitTest(point.x(), point.y());
    const QString text =
        index >= 0 && toolTipSource_ ? toolTipSource_(rules_.button(index)->command) : QString();
    if (text.isEmpty()) {
        // An ignored tooltip event is offered to the parent widget next.
        QToolTip::hideText();
        event->ignore();
    } else {
        // The rectangle makes Qt hide the tip once the mouse leaves this button.
        QToolTip::showText(help->globalPos(), text, this, buttonGeometry(index));
    }
    return true;
}

void ToolBarControl::mousePressEvent(QMouseEvent* event) {
    // Only a hand on the mouse meets the overflow button: a script's click on a button goes to
    // that button wherever the bar shows it.
    if (event->spontaneous() && overflowGeometry().contains(event->position().toPoint())) {
        if (event->button() == Qt::LeftButton) {
            showOverflowMenu();
        }
        return;
    }
    const QPoint point = clientPoint(event->position());
    std::vector<ToolBarEvent> events;
    if (event->button() == Qt::LeftButton) {
        // leftDown alters the pressed state and needs the repaint; rightDown is const and does
        // not. Other mouse buttons leave the events empty.
        changed([&] {
            events = rules_.leftDown(point.x(), point.y());
            return 0;
        });
    } else if (event->button() == Qt::RightButton) {
        events = rules_.rightDown(point.x(), point.y());
    }
    emitEvents(events);
}

// Qt keeps sending moves to the pressed widget even outside its area, so a held button pops up
// when the pointer leaves it and goes down again on return.
void ToolBarControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = clientPoint(event->position());
    changed([&] { return rules_.mouseMove(point.x(), point.y()) ? 1 : 0; });
}

void ToolBarControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = clientPoint(event->position());
    std::vector<ToolBarEvent> events;
    changed([&] {
        events = rules_.leftUp(point.x(), point.y());
        return 0;
    });
    emitEvents(events);
}

// The second press of a double click is no press: a fast double click acts as one click.
void ToolBarControl::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}

// A size or width set from elsewhere is put back to the parent's width and the fixed height.
void ToolBarControl::resizeEvent(QResizeEvent* /*event*/) {
    followParent();
}

bool ToolBarControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        followParent();
    }
    // The parent's event is passed on unconsumed, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// A parent owns the new bar and deletes it; without one, the caller does. The bar starts without
// bitmaps, so this one's glyphs are numbered from 0 and the buttons' glyph numbers index it
// directly.
ToolBarControl* ToolBarCreate(QWidget* parent, int controlId, int glyphCount,
                              const QString& bitmapResource,
                              std::span<const ToolBarButton> buttons) {
    auto* toolbar = new ToolBarControl(parent, controlId);
    toolbar->addBitmap(glyphCount, bitmapResource);
    toolbar->addButtons(buttons);
    return toolbar;
}
