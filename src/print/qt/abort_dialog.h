// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/template_dialog.h"

class QLabel;
struct PrintSettings;

// The progress dialog of a print job, "ABORTDLG": the job's title, the page being printed and
// Cancel, which asks the job to stop after that page. It stays open beside the main window.
class AbortDialog : public TemplateDialog {
    Q_OBJECT

public:
    AbortDialog(DialogsContext& state, PrintSettings& print, QWidget* parent);

    void setPageText(const QString& text);
    void command(int id) override;

private:
    PrintSettings& print_;
};
