// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

// Every message box of the program goes through ShowMessage, so that tests can answer them.
struct MessageBoxRequest {
    QWidget* owner;
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

using MessageBoxHook = std::function<QMessageBox::StandardButton(const MessageBoxRequest&)>;

// Shows a modal box and answers the button pressed; with a hook installed the hook answers
// instead and no box appears.
QMessageBox::StandardButton ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons);

// The button a box takes when nobody is there to answer it: never the one that goes on asking
// (No, else Cancel, else OK).
QMessageBox::StandardButton UnattendedAnswer(QMessageBox::StandardButtons buttons);

// Installs a hook (an empty one removes it) and answers the one it replaced.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

inline const QString kAppName = QStringLiteral("Ferrovel");
