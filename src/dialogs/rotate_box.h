// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/numeric_dialog.h"

// Position and heading of one layer's root node, which moves and turns the whole layer.
class RotateBox : public NumericDialog {
    Q_OBJECT

public:
    RotateBox(DialogsContext& state, QWidget* parent);

protected:
    bool apply() override;

private:
    void fill(int layer);

    int layer_ = 0;
};
