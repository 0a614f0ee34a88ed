// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/numeric_dialog.h"

// The length of the flexible piece about to be laid.
class FlexBox : public NumericDialog {
    Q_OBJECT

public:
    FlexBox(DialogsContext& state, QWidget* parent);

protected:
    bool apply() override;
};
