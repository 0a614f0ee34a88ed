// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/numeric_dialog.h"

// The factor X of the custom drawing scale 1:X.
class ScaleDlg : public NumericDialog {
    Q_OBJECT

public:
    ScaleDlg(DialogsContext& state, QWidget* parent);

protected:
    bool apply() override;
};
