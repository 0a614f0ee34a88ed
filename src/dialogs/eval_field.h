// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TemplateDialog;

// Evaluates the expression in the edit control editId and shows the value, or "Error", in the
// label resultId. A failure puts the caret at the fault without moving the focus and gives the
// evaluator's status; value is then 0. A length field holds the display unit and value comes
// back in millimetres.
int EvalField(TemplateDialog& dialog, int editId, int resultId, double& value, bool isLength);
