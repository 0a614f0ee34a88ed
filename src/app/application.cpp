// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "app/icon_cache_style.h"
#include "platform/qt/message_box.h"
#include "platform/qt/room_for_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <clocale>
#include <exception>
#include <new>
#include <stdexcept>

QString CurrentFailure() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("Application", "Not enough memory");
    } catch (const std::length_error&) {
        return QCoreApplication::translate("Application", "Not enough memory");
    } catch (const std::exception& failure) {
        return QString::fromLocal8Bit(failure.what());
    } catch (...) {
        return QCoreApplication::translate("Application", "Unknown failure");
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Qt took the whole locale from the environment; numbers that C and C++ write and read
    // (files, scripts, reports) keep their point under any language.
    std::setlocale(LC_NUMERIC, "C");
    setStyle(new IconCacheStyle(style()->name()));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        // Every window passes here as it is shown, laid out and before it is placed: the one
        // place where a translation that is longer than the English gets its room.
        if (event->type() == QEvent::Show && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow()) {
            MakeRoomForTexts(*static_cast<QWidget*>(receiver));
        }
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowMessage(QApplication::activeWindow(),
                    QCoreApplication::translate("Application", "Cannot carry out the command\n%1")
                        .arg(CurrentFailure()),
                    kAppName, QMessageBox::Warning, QMessageBox::Ok);
    }
    return false;
}
