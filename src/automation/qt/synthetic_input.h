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

// A press and a release of a script key name ("1", "Alt+1", "Insert", "h", "+", "Ctrl+C"...)
// at the widget with the keyboard focus, or at fallback when none has it; false for a name
// the script language does not know.
bool PressKey(QWidget* fallback, const std::string& name);
