// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/out_of_memory.h"

#include "platform/qt/message_box.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <new>

// Serves as the handler that operator new calls when an allocation fails, and calls again after
// each return until memory is found. Retry therefore just returns; every other answer prints a
// line and ends the process.
void OutOfMemoryHandler() {
    const auto answer = ShowMessage(
        nullptr,
        QCoreApplication::translate("OutOfMemory", "Out of global memory\n"
                                                   "Stop another application and Retry\n"
                                                   "or Cancel the current application"),
        QCoreApplication::translate("OutOfMemory", "FATAL ERROR"), QMessageBox::Critical,
        QMessageBox::Retry | QMessageBox::Cancel);
    if (answer == QMessageBox::Retry) {
        return;
    }
    std::fputs("Ferrovel: Have a nice day\n", stderr);
    // No destructors or atexit functions run here, as they could allocate and end up in this
    // handler again.
    std::_Exit(EXIT_FAILURE);
}

void InstallOutOfMemoryHandler() {
    std::set_new_handler(OutOfMemoryHandler);
}
