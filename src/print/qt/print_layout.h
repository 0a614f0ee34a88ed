// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;
struct DialogsContext;
struct PrintContext;

// Chooses the printer and the number of copies of a job on printer; false when the choice is
// cancelled. The program asks with the print dialog, whose caption names the sheets that the
// job makes on the paper it starts with; tests and scripts print to a file.
using PrintDialogRunner =
    std::function<bool(QPrinter& printer, QWidget* owner, const QString& caption)>;

// Every later job asks runner; an empty runner brings back the print dialog.
void SetPrintDialogRunner(PrintDialogRunner runner);

// Asks nothing and prints that many copies on A4 portrait pages into a PDF file.
PrintDialogRunner PrintToPdfFile(const QString& path, int copies);

// "Print - 18 sheets, 10 left out, and an overview": the sheets of the job on the printer's
// paper at the print scale.
QString PrintDialogCaption(PrintContext& state, const QPrinter& printer);

// The job's title from the main window's, and the resolution that the page loop draws at.
void PreparePrinter(QPrinter& printer, QWidget& mainWindow, PrintContext& state);

// The Print command: the layout on every sheet it needs at the print scale, with the progress
// dialog open and the main window shut off from input meanwhile; a job of many pages asks first.
// True when a job was run, also one that was cancelled; false when nothing was printed. The
// progress dialog is one of the program's dialogs, which `dialogs` serves.
bool PrintLayout(QWidget& mainWindow, PrintContext& state, DialogsContext& dialogs);
