// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QWidget;
struct DialogsContext;

// Runs the dialog of that template modally with owner as its parent and gives its end value;
// 0 for a template the program does not have.
int RunDialog(QWidget* owner, DialogsContext& state, const std::string& templateName);
