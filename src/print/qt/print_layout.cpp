// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/qt/print_layout.h"

#include "files/write_failure.h"
#include "platform/qt/core_texts.h"
#include "platform/qt/file_names.h"
#include "platform/reports.h"
#include "print/print_context.h"
#include "print/print_pages.h"
#include "print/qt/abort_dialog.h"
#include "print/qt/qt_print_target.h"
#include "print/sheet_grid.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <string>

namespace {

constexpr int kTitleLength = 29;
// Window coordinates end at 32000 pixels, which at this resolution is 1.35 m of paper: far
// enough beyond a sheet that the pieces and arcs reaching into it keep their shapes.
constexpr int kPrintDpi = 600;

bool showPrintDialog(QPrinter& printer, QWidget* owner, const QString& caption) {
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(caption);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

PrintDialogRunner& dialogRunner() {
    static PrintDialogRunner runner = showPrintDialog;
    return runner;
}

// Qt tells nothing of why a job did not start. Printed to a file, the file is looked at.
std::string whyNotStarted(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const std::string path = PathFromQt(printer.outputFileName());
        return WriteFailureReason(path, WhyNotWritable(path));
    }
    return "cannot print: the printer could not be started";
}

} // namespace

void SetPrintDialogRunner(PrintDialogRunner runner) {
    dialogRunner() = runner ? std::move(runner) : PrintDialogRunner(showPrintDialog);
}

PrintDialogRunner PrintToPdfFile(const QString& path, int copies) {
    return [path, copies](QPrinter& printer, QWidget*, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setCopyCount(copies);
        return true;
    };
}

QString PrintDialogCaption(PrintContext& state, const QPrinter& printer) {
    return QCoreApplication::translate("Print", "Print - %1")
        .arg(ScreenText(SheetCountText(PlanPrintSheets(state, PrinterMetricsOf(printer)))));
}

void PreparePrinter(QPrinter& printer, QWidget& mainWindow, PrintContext& state) {
    state.print.PrintTitle = mainWindow.windowTitle().left(kTitleLength).toStdString();
    printer.setResolution(kPrintDpi);
    printer.setDocName(QString::fromStdString(state.print.PrintTitle));
}

bool PrintLayout(QWidget& mainWindow, PrintContext& state, DialogsContext& dialogs) {
    PrintSettings& print = state.print;
    print.PrintTitle = mainWindow.windowTitle().left(kTitleLength).toStdString();
    print.PrintAborted = false;

    QPrinter printer(QPrinter::HighResolution);
    printer.setCollateCopies(true);
    printer.setCopyCount(1);
    if (!dialogRunner()(printer, &mainWindow, PrintDialogCaption(state, printer))) {
        return false;
    }
    print.PrintCopies = static_cast<uint16_t>(std::clamp(printer.copyCount(), 0, 0xFFFF));
    // The program repeats the sheets itself, so the printer must not multiply them again.
    printer.setCopyCount(1);
    PreparePrinter(printer, mainWindow, state);
    if (!ConfirmPrintPages(state, PrinterMetricsOf(printer), print.PrintCopies)) {
        return false;
    }

    QPainter painter;
    if (!painter.begin(&printer)) {
        ReportError(*state.platform, "Cannot print\n%s", whyNotStarted(printer).c_str());
        return false;
    }
    // Window-modal, the dialog shuts the main window off from input as long as it is open, while
    // both keep painting and the dialog's Cancel works.
    AbortDialog dialog(dialogs, state.print, &mainWindow);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.show();
    QtPrintTarget target(printer, painter, &dialog);
    PrintPages(state, target);
    return true;
}
