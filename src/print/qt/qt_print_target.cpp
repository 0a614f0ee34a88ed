// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/qt/qt_print_target.h"

#include "platform/qt/core_texts.h"
#include "print/qt/abort_dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

// Carries the page loop's calls over to a QPrinter and its painter, which the caller owns and has
// already begun. The canvas is built once from the printer's resolution and size at that moment,
// so both must be settled before construction.
QtPrintTarget::QtPrintTarget(QPrinter& printer, QPainter& painter, AbortDialog* dialog)
    : printer_(printer), painter_(painter), dialog_(dialog),
      canvas_(painter, printer.logicalDpiY(), QRect(0, 0, printer.width(), printer.height())) {}

PrinterMetrics PrinterMetricsOf(const QPrinter& printer) {
    return {printer.width(), printer.height(), printer.widthMM(), printer.heightMM()};
}

PrinterMetrics QtPrintTarget::metrics() const {
    return PrinterMetricsOf(printer_);
}

void QtPrintTarget::startPage() {
    if (startedPages_ > 0) {
        printer_.newPage();
    }
    ++startedPages_;
}

void QtPrintTarget::limitDrawing(const WinRect& box) {
    // The box's right and bottom lie just outside it, while QRect's corner points are inclusive: 0
    // to 100 becomes 0 to 99, still 100 pixels wide. A box of zeros ends at -1 and so counts as
    // empty.
    const QRect area(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
    if (area.isEmpty()) {
        painter_.setClipping(false);
    } else {
        painter_.setClipRect(area);
    }
}

void QtPrintTarget::endDocument() {
    painter_.end();
}

// A job that cannot be withdrawn from the printer leaves no file behind at least.
void QtPrintTarget::abortDocument() {
    if (printer_.abort()) {
        return;
    }
    // Ending the painter closes the document first, so that the file is complete before it is
    // removed.
    painter_.end();
    const QString file = printer_.outputFileName();
    if (!file.isEmpty()) {
        QFile::remove(file);
    }
}

void QtPrintTarget::showProgress(const std::string& text) {
    if (dialog_ != nullptr) {
        dialog_->setPageText(ScreenText(text));
    }
}

void QtPrintTarget::processEvents() {
    if (dialog_ != nullptr) {
        QCoreApplication::processEvents();
    }
}
