// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/print_target.h"
#include "view/qt/qt_canvas.h"

#include <QPainter>

class AbortDialog;
class QPrinter;

PrinterMetrics PrinterMetricsOf(const QPrinter& printer);

// A print job on a QPrinter whose painter has begun the document. QPrinter opens the first
// page itself, finishes a page by opening the next and the last one with the document, so a
// page is finished for it when the next one starts. Without a progress dialog (a preview) the
// pages go out without a word and without letting other events through.
class QtPrintTarget : public PrintTarget {
public:
    QtPrintTarget(QPrinter& printer, QPainter& painter, AbortDialog* dialog);

    PrinterMetrics metrics() const override;
    Canvas& canvas() override { return canvas_; }
    void startPage() override;
    void limitDrawing(const WinRect& box) override;
    void finishPage() override {}
    void endDocument() override;
    void abortDocument() override;
    void showProgress(const std::string& text) override;
    void processEvents() override;

private:
    QPrinter& printer_;
    QPainter& painter_;
    AbortDialog* dialog_;
    QtCanvas canvas_;
    int startedPages_ = 0;
};
