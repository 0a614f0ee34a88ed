// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/template_dialog.h"

// A purely informative window that reacts to nothing but its closing commands.
class AboutBox : public TemplateDialog {
    Q_OBJECT

public:
    AboutBox(DialogsContext& state, QWidget* parent);

    void command(int id) override;
};
