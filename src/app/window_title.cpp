// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_title.h"

#include "library/line_reader.h"
#include "platform/qt/file_names.h"

#include <QCoreApplication>

// Formats the main window's title; the placeholder for no file is looked up in the MainWindow
// translation context, so it follows the program's language.
QString WindowTitle(std::string_view fileName) {
    if (fileName.empty()) {
        return QStringLiteral("Ferrovel - %1")
            .arg(QCoreApplication::translate("MainWindow", "(untitled)"));
    }
    return QStringLiteral("Ferrovel - %1").arg(DisplayText(BaseName(fileName)));
}
