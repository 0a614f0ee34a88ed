// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/qt/print_preview.h"

#include "platform/qt/core_texts.h"
#include "print/print_context.h"
#include "print/print_pages.h"
#include "print/qt/print_layout.h"
#include "print/qt/qt_print_target.h"
#include "print/sheet_grid.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

// Previews the layout by running PrintPages on the printer that Qt's preview window hands over,
// each time that window asks for its pages. The grid that comes back supplies the window title,
// with negative counts shown as 0. The print settings are shared with real jobs, so the copy count
// is put back after each run.
QString PreviewTitle(const SheetGrid& grid) {
    return QCoreApplication::translate("Print", "Print Preview - %1 (%2:%3)")
        .arg(ScreenText(SheetCountText(grid)))
        .arg(std::max(grid.columns, 0))
        .arg(std::max(grid.rows, 0));
}

void PreviewLayout(QWidget& mainWindow, PrintContext& state) {
    PrintSettings& print = state.print;
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, mainWindow, state);
    if (!ConfirmPrintPages(state, PrinterMetricsOf(printer), 1)) {
        return;
    }
    QPrintPreviewDialog preview(&printer, &mainWindow);
    // The handler captures locals by reference, which holds because exec below does not return
    // until the window is closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) {
                         QPainter painter;
                         if (!painter.begin(target)) {
                             return;
                         }
                         // Copies repeat the same sheets; the preview shows each once.
                         const uint16_t copies = print.PrintCopies;
                         print.PrintCopies = 1;
                         // A cancelled print job leaves this flag set, and PrintPages would then
                         // give up after the first page.
                         print.PrintAborted = false;
                         QtPrintTarget pages(*target, painter, nullptr);
                         const SheetGrid grid = PrintPages(state, pages);
                         print.PrintCopies = copies;
                         // The paper can be changed inside the preview, so the title follows the
                         // grid just drawn.
                         preview.setWindowTitle(PreviewTitle(grid));
                     });
    preview.exec();
}
