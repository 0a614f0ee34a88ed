// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/numeric_dialog.h"

// The height and the flags of NodeHit.
class ModifyBox : public NumericDialog {
    Q_OBJECT

public:
    ModifyBox(DialogsContext& state, QWidget* parent);

protected:
    bool apply() override;
};
