// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "platform/qt/message_box.h"

#include <exception>
#include <new>
#include <stdexcept>

namespace {

void reportFailure(const QString& reason) {
    ShowMessage(QApplication::activeWindow(),
                QStringLiteral("Cannot carry out the command\n%1").arg(reason), kAppName,
                QMessageBox::Warning, QMessageBox::Ok);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        reportFailure(QStringLiteral("Not enough memory"));
    } catch (const std::length_error&) {
        reportFailure(QStringLiteral("Not enough memory"));
    } catch (const std::exception& failure) {
        reportFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        reportFailure(QStringLiteral("Unknown failure"));
    }
    return false;
}
