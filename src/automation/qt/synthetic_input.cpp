// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/qt/synthetic_input.h"

#include "platform/qt/file_names.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>
#include <optional>

namespace {

// Builds mouse, wheel, touchpad, drop and key events and hands them to a widget with sendEvent, so
// that each has been handled before the next is sent. Points are in the widget's own pixels, and
// the mouse and wheel events carry the matching global position too. Handling an event can delete
// the receiver, so it is held in a QPointer and tested before anything more is sent to it. Key
// names go through scriptKey first, and a key goes to the widget with the focus instead of a given
// one.
constexpr int kNotch = 120;
// Swipes and drags are both split into this many moves.
constexpr int kDragSteps = 8;

struct ScriptKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // What the key types; empty for shortcuts and for keys such as the arrows.
    QString text;
};

// Names must match exactly, case included: "h" and "Ctrl+Z" are keys, "H" and "Ctrl+z" are not.
// Digits run from 1 to 8, so "9" gives nothing.
std::optional<ScriptKey> scriptKey(const std::string& name) {
    const auto digit = [](const std::string& word) -> std::optional<int> {
        if (word.size() == 1 && word[0] >= '1' && word[0] <= '8') {
            return word[0] - '0';
        }
        return std::nullopt;
    };
    if (const auto d = digit(name)) {
        // Qt numbers its digit keys in sequence, so "3" gives Key_0 + 3, which is Key_3; the
        // letters below work the same way from Key_A.
        return ScriptKey{Qt::Key(Qt::Key_0 + *d), Qt::NoModifier, QString::fromStdString(name)};
    }
    if (name.starts_with("Alt+")) {
        if (const auto d = digit(name.substr(4))) {
            return ScriptKey{Qt::Key(Qt::Key_0 + *d), Qt::AltModifier, {}};
        }
    }
    // The length is tested before name[5] is read, and it also keeps "Ctrl+Shift+A", with 12
    // characters, for the next test.
    if (name.starts_with("Ctrl+") && name.size() == 6 && name[5] >= 'A' && name[5] <= 'Z') {
        return ScriptKey{Qt::Key(Qt::Key_A + (name[5] - 'A')), Qt::ControlModifier, {}};
    }
    if (name.starts_with("Ctrl+Shift+") && name.size() == 12 && name[11] >= 'A' &&
        name[11] <= 'Z') {
        return ScriptKey{
            Qt::Key(Qt::Key_A + (name[11] - 'A')), Qt::ControlModifier | Qt::ShiftModifier, {}};
    }
    struct Named {
        const char* name;
        Qt::Key key;
        const char* text;
    };
    static constexpr Named kNamed[] = {
        {"Insert", Qt::Key_Insert, ""}, {"Delete", Qt::Key_Delete, ""},
        {"Up", Qt::Key_Up, ""},         {"Down", Qt::Key_Down, ""},
        {"Left", Qt::Key_Left, ""},     {"Right", Qt::Key_Right, ""},
        {"h", Qt::Key_H, "h"},          {"m", Qt::Key_M, "m"},
        {"j", Qt::Key_J, "j"},          {"+", Qt::Key_Plus, "+"},
        {"-", Qt::Key_Minus, "-"},      {"F1", Qt::Key_F1, ""},
        {"Home", Qt::Key_Home, ""},
    };
    for (const Named& named : kNamed) {
        if (name == named.name) {
            return ScriptKey{named.key, Qt::NoModifier, QString::fromLatin1(named.text)};
        }
    }
    return std::nullopt;
}

} // namespace

void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    const QPointer<QWidget> receiver = widget;
    // The pointer gets there first, as a hand on the mouse moves it.
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(receiver, &move);
    if (!receiver) {
        return;
    }
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, modifiers);
    QApplication::sendEvent(receiver, &press);
    if (!receiver) {
        return;
    }
    // Qt reports the buttons held after the event, so the release names its button as the changed
    // one and none as held.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, modifiers);
    QApplication::sendEvent(receiver, &release);
}

void WheelAt(QWidget* widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    const QPointer<QWidget> receiver = widget;
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(receiver, &move);
    // The sign gives the direction and the size the number of events: -3 sends three events of
    // -120, and 0 sends only the move.
    for (int i = 0; i < std::abs(notches) && receiver; ++i) {
        QWheelEvent wheel(local, global, {}, {0, notches > 0 ? kNotch : -kNotch}, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &wheel);
    }
}

void SwipeAt(QWidget* widget, QPoint at, QPoint travel) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    const QPointer<QWidget> receiver = widget;
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &move);
    // A touchpad gives the fingers' travel in pixels, and an angle for those that read only
    // that, which the window system works out much as this.
    const auto send = [&](Qt::ScrollPhase phase, QPoint pixels) {
        if (receiver) {
            QWheelEvent wheel(local, global, pixels, pixels * 8, Qt::NoButton, Qt::NoModifier,
                              phase, false);
            QApplication::sendEvent(receiver, &wheel);
        }
    };
    // The begin and end phases carry no travel; they mark the updates between them as one gesture.
    send(Qt::ScrollBegin, {});
    QPoint sent;
    for (int step = 1; step <= kDragSteps; ++step) {
        // Each update is the difference between two rounded positions, so rounding errors do not
        // add up. A travel of 20 reaches 3, 5, 8, 10, 13, 15, 18 and 20, and the updates 3, 2, 3,
        // 2 and so on come to exactly 20.
        const QPoint reached = travel * step / kDragSteps;
        send(Qt::ScrollUpdate, reached - sent);
        sent = reached;
    }
    send(Qt::ScrollEnd, {});
}

void DragAt(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button) {
    const QPointer<QWidget> receiver = widget;
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton changed,
                          Qt::MouseButtons held) {
        if (receiver) {
            QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), changed, held,
                              Qt::NoModifier);
            QApplication::sendEvent(receiver, &event);
        }
    };
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, button, button);
    // A hand moves the mouse through the points between, not in one jump.
    for (int step = 1; step <= kDragSteps; ++step) {
        // The last step lands exactly on the end point, so the release comes where the pointer
        // already is; over 40 pixels each step moves 5.
        send(QEvent::MouseMove, from + (to - from) * step / kDragSteps, Qt::NoButton, button);
    }
    send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

void DropFileOn(QWidget* window, const std::string& path) {
    // The events only point to this data, which is fine on the stack because sendEvent returns
    // after they have been handled.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(PathToQt(path))});
    const QPoint at = window->rect().center();
    const QPointer<QWidget> receiver = window;
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &enter);
    // A window that does not accept the drag gets no drop, as with a real one.
    if (!receiver || !enter.isAccepted()) {
        return;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &drop);
}

bool PressKey(QWidget* fallback, const std::string& name) {
    const auto key = scriptKey(name);
    if (!key) {
        // An unknown name sends nothing.
        return false;
    }
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = fallback;
    }
    // A key press that is not from the window system is offered to the shortcuts first.
    const QPointer<QWidget> receiver = target;
    QKeyEvent press(QEvent::KeyPress, key->key, key->modifiers, key->text);
    QApplication::sendEvent(receiver, &press);
    // The press may have deleted its widget, and the release is then left out; the result is still
    // true, as it tells only that the name was known.
    if (receiver) {
        QKeyEvent release(QEvent::KeyRelease, key->key, key->modifiers, key->text);
        QApplication::sendEvent(receiver, &release);
    }
    return true;
}
