// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/numeric_dialog.h"

// A scratch calculator; it changes nothing.
class CalcBox : public NumericDialog {
    Q_OBJECT

public:
    CalcBox(DialogsContext& state, QWidget* parent);

    void command(int id) override;

protected:
    bool apply() override { return false; }
};
