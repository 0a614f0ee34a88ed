// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/template_dialog.h"

// The node coordinates picker: each button shows a calculator variable with its value and
// hands back the variable's name in PickerText.
class MoreDlg : public TemplateDialog {
    Q_OBJECT

public:
    MoreDlg(DialogsContext& state, QWidget* parent);

    void command(int id) override;
};
