// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Dialog controls carry the program's control ids as the "controlId" property, so that dialog
// placement, tests and automation can name every control.
inline constexpr const char* kControlIdProperty = "controlId";

inline void SetControlId(QWidget* control, int id) {
    control->setProperty(kControlIdProperty, id);
}

// The control of window with that id, or null.
QWidget* FindControl(const QWidget* window, int id);
