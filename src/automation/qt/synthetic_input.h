// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QtCore/qnamespace.h>
#include <string>

class QWidget;

// Input made as the window system would deliver it: events sent through the application, so
// that event filters, shortcuts and the widgets' own handlers all see them.

// The pointer moved to a point of the widget, then a press and a release of one button there.
void ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The pointer moved to a point of the widget, then that many wheel notches there, away from
// the user when positive.
void WheelAt(QWidget* widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers);

// The pointer moved to a point of the widget, then two fingers drawn over a touchpad by
// `travel` pixels, right and down when positive, in steps from the touch to the lift.
void SwipeAt(QWidget* widget, QPoint at, QPoint travel);

// The pointer moved to from, the button pressed there, moved to to in steps and released.
void DragAt(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button);

// A local file dragged from elsewhere onto the window and let go; a window that does not take
// it sees only the drag enter.
void DropFileOn(QWidget* window, const std::string& path);

// A press and a release of a script key name ("1", "Alt+1", "Insert", "h", "+", "Ctrl+C"...)
// at the widget with the keyboard focus, or at fallback when none has it; false for a name
// the script language does not know.
bool PressKey(QWidget* fallback, const std::string& name);
