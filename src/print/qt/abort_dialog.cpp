// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/qt/abort_dialog.h"

#include "platform/qt/place_window.h"
#include "print/print_settings.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows a running job's title and page line, and turns a command into the PrintAborted flag of the
// settings it shares with the page loop. The dialog stops nothing itself, and those settings must
// outlive it.
constexpr int kIdTitle = 400;
constexpr int kIdPage = 405;

} // namespace

AbortDialog::AbortDialog(DialogsContext& state, PrintSettings& print, QWidget* parent)
    : TemplateDialog(state, "ABORTDLG", tr("Printing"), kPlaceParentCentre, parent), print_(print) {
    setModal(false);
    auto* column = new QVBoxLayout(this);
    QLabel* title = addLabel(kIdTitle, QString::fromStdString(print.PrintTitle));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel* page = addLabel(kIdPage, QStringLiteral("pagenum"));
    page->setAlignment(Qt::AlignCenter);
    column->addWidget(page);
    QPushButton* cancel = addButton(kIdCancel, tr("Cancel"));
    cancel->setDefault(true);
    column->addWidget(cancel, 0, Qt::AlignHCenter);
    cancel->setFocus();
}

void AbortDialog::setPageText(const QString& text) {
    // The cast relies on the constructor having made this control a QLabel.
    static_cast<QLabel*>(control(kIdPage))->setText(text.trimmed());
}

void AbortDialog::command(int) {
    // The id is ignored: whichever command arrives here cancels the job.
    print_.PrintAborted = true;
}
