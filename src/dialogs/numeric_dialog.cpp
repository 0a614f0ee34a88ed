// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/numeric_dialog.h"

#include "dialogs/dialogs_context.h"
#include "dialogs/eval_field.h"
#include "dialogs/run_dialog.h"
#include "units/numbers.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

// Runs dialogs whose fields hold expressions. Derived classes register fields with addField() and
// fill them with setField(); evaluateFields() then computes the numbers into fields_, from where
// value() and withinRange() read them, so both depend on an earlier evaluation. OK evaluates,
// calls apply() if that succeeded, and closes with 1 if apply() agrees; otherwise the dialog stays
// open. A filter on the edits notes which field lost the focus, and that is where the picker's
// text goes.
void NumericDialog::command(int id) {
    switch (id) {
    case kIdCalc:
        evaluateFields();
        break;
    case kIdMore:
        insertPickerText();
        break;
    case kIdOk:
        if (evaluateFields() && apply()) {
            done(1);
        }
        break;
    default:
        TemplateDialog::command(id);
        break;
    }
}

QLineEdit* NumericDialog::addField(QGridLayout* grid, const QString& label, int editId,
                                   int resultId, bool isLength) {
    // Appending at rowCount() lets a derived class mix rows of its own with fields in the same
    // grid.
    const int row = grid->rowCount();
    auto* caption = new QLabel(label, this);
    QLineEdit* edit = addEdit(editId, QString());
    caption->setBuddy(edit);
    // Without the filter, leaving this field would not be noticed and "&More..." would insert into
    // another one.
    edit->installEventFilter(this);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(addLabel(resultId, QString()), row, 2);
    fields_.push_back({editId, resultId, isLength, 0.0});
    return edit;
}

void NumericDialog::setField(int editId, double value) {
    auto* edit = qobject_cast<QLineEdit*>(control(editId));
    const auto field = std::find_if(fields_.begin(), fields_.end(),
                                    [editId](const Field& f) { return f.editId == editId; });
    // An id that was never added is ignored silently, so addField() has to come first. The number
    // kept in fields_ does not change here; it follows at the next evaluation.
    if (edit && field != fields_.end()) {
        edit->setText(QString::fromLatin1(field->isLength
                                              ? FormatLength(value, 1, state().units.InchUnits)
                                              : FormatNumber(value, 1)));
    }
}

bool NumericDialog::evaluateFields() {
    bool allGood = true;
    for (Field& field : fields_) {
        // Any result other than 0 counts as a failure.
        if (EvalField(*this, field.editId, field.resultId, field.value, field.isLength) != 0) {
            allGood = false;
        }
    }
    return allGood;
}

double NumericDialog::value(int editId) const {
    const auto field = std::find_if(fields_.begin(), fields_.end(),
                                    [editId](const Field& f) { return f.editId == editId; });
    // Returns the number from the last evaluation, not from text typed since. An unknown id gives
    // 0.0, which a caller cannot tell from a real zero.
    return field != fields_.end() ? field->value : 0.0;
}

bool NumericDialog::withinRange(std::initializer_list<int> editIds, double low, double high) {
    bool inside = true;
    for (const Field& field : fields_) {
        // Fields not named in editIds are passed over, and both limits count as inside: for 0 to
        // 10, 10 passes and -1 is marked. The loop goes on after a failure, so every offending
        // field is marked in one pass.
        if (std::find(editIds.begin(), editIds.end(), field.editId) == editIds.end() ||
            (field.value >= low && field.value <= high)) {
            continue;
        }
        qobject_cast<QLabel*>(control(field.resultId))->setText(tr("Error"));
        inside = false;
    }
    return inside;
}

bool NumericDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto remembered = state().dialogs.LastField.find(templateName());
        for (const Field& field : fields_) {
            // Only an existing entry for this dialog's template name is updated; none is created
            // here.
            if (watched == control(field.editId) && remembered != state().dialogs.LastField.end()) {
                remembered->second = field.editId;
            }
        }
    }
    // The event is noted but not swallowed, so the edit still handles its own loss of focus.
    return TemplateDialog::eventFilter(watched, event);
}

void NumericDialog::insertPickerText() {
    // Any result but 1 means that no variable was picked, and PickerText may then hold an older
    // choice.
    if (RunDialog(this, state(), "MOREDLG") != 1) {
        return;
    }
    const auto remembered = state().dialogs.LastField.find(templateName());
    if (remembered == state().dialogs.LastField.end()) {
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control(remembered->second))) {
        // Goes in at the cursor and replaces a selection: "12+" with the cursor at its end and
        // "xc" picked becomes "12+xc".
        edit->insert(QString::fromStdString(state().dialogs.PickerText));
    }
}
