// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/message_box.h"

namespace {

// Shows modal message boxes, or passes the request to one process-wide hook when that holds a
// callable. The hook lives in a function-local static, built at first use, so code that runs
// during static initialisation finds it constructed too.
MessageBoxHook& installedHook() {
    static MessageBoxHook hook;
    return hook;
}

} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons) {
    if (const MessageBoxHook& hook = installedHook()) {
        return hook({owner, text, caption, icon, buttons});
    }
    QMessageBox box(icon, caption, text, buttons, owner);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton UnattendedAnswer(QMessageBox::StandardButtons buttons) {
    for (const QMessageBox::StandardButton button :
         {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok}) {
        if (buttons.testFlag(button)) {
            return button;
        }
    }
    return QMessageBox::NoButton;
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    MessageBoxHook previous = std::move(installedHook());
    // A moved-from std::function has an unspecified value, so the slot is assigned at once, even
    // when the new hook is empty.
    installedHook() = std::move(hook);
    return previous;
}
