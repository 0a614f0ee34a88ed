// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/eval_field.h"

#include "calc/expression.h"
#include "dialogs/dialogs_context.h"
#include "dialogs/template_dialog.h"
#include "units/numbers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <string>

namespace {

// One byte per character, so that the fault position is a caret position; a character outside
// ASCII is an error token like any other foreign character.
std::string fieldBytes(const QString& text) {
    std::string bytes;
    for (const QChar c : text.left(kFieldLength)) {
        bytes += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x7f';
    }
    return bytes;
}

} // namespace

int EvalField(TemplateDialog& dialog, int editId, int resultId, double& value, bool isLength) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.control(editId));
    auto* result = qobject_cast<QLabel*>(dialog.control(resultId));
    const Evaluation evaluation =
        EvalExpression(dialog.state(), edit ? fieldBytes(edit->text()) : std::string());
    value = evaluation.value;
    if (evaluation.status != 0) {
        if (result) {
            result->setText(QCoreApplication::translate("NumericDialog", "Error"));
        }
        if (edit) {
            edit->setCursorPosition(evaluation.status - 2);
        }
        return evaluation.status;
    }
    if (result) {
        result->setText(QString::fromLatin1(FormatNumber(value, 1)));
    }
    if (isLength && dialog.state().units.InchUnits) {
        value *= kInchToMm;
    }
    return 0;
}
