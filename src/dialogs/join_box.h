// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/numeric_dialog.h"

class QCheckBox;

// How Join bends and how near track must come to count as closed.
class JoinBox : public NumericDialog {
    Q_OBJECT

public:
    JoinBox(DialogsContext& state, QWidget* parent);

protected:
    bool apply() override;

private:
    QCheckBox* easements_ = nullptr;
};
