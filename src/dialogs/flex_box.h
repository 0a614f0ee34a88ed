// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/numeric_dialog.h"

class QCheckBox;
class QLineEdit;

// The length and the bend of the flexible piece about to be laid.
class FlexBox : public NumericDialog {
    Q_OBJECT

public:
    FlexBox(DialogsContext& state, QWidget* parent);

protected:
    bool apply() override;

private:
    QCheckBox* easement_ = nullptr;
    QLineEdit* startRadius_ = nullptr;
};
