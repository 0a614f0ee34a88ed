// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/control_id.h"

#include <QVariant>

// Searches the whole tree of widgets below the window, not only its direct children, and gives the
// first match; the window itself is not tried.
QWidget* FindControl(const QWidget* window, int id) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const QVariant value = child->property(kControlIdProperty);
        // A widget without the property would convert to 0, so without the validity test it would
        // match id 0.
        if (value.isValid() && value.toInt() == id) {
            return child;
        }
    }
    return nullptr;
}
