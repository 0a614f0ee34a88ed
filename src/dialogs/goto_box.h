// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/template_dialog.h"

// Makes the node with the typed number the current node.
class GotoBox : public TemplateDialog {
    Q_OBJECT

public:
    GotoBox(DialogsContext& state, QWidget* parent);

    void command(int id) override;
};
