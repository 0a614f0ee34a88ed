// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/numeric_dialog.h"

// The band of heights that the view shows.
class ZRangeBox : public NumericDialog {
    Q_OBJECT

public:
    ZRangeBox(DialogsContext& state, QWidget* parent);

    void command(int id) override;

protected:
    bool apply() override;
};
