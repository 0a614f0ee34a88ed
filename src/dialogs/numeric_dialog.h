// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/template_dialog.h"

#include <initializer_list>
#include <vector>

class QGridLayout;

// A dialog of numeric fields: each field is an expression with a result label beside it.
// "&Calc" evaluates every field; "&More..." inserts a node variable into the field last left;
// OK evaluates every field, in order, even after one has failed, and applies the values only
// when all succeeded.
class NumericDialog : public TemplateDialog {
    Q_OBJECT

public:
    using TemplateDialog::TemplateDialog;

    void command(int id) override;

protected:
    // One row of grid: the mnemonic label, the edit control and its result label. Fields are
    // evaluated in the order they are added.
    QLineEdit* addField(QGridLayout* grid, const QString& label, int editId, int resultId,
                        bool isLength);

    // The field's text for a value: a length in the display unit, other numbers as they are.
    void setField(int editId, double value);

    // True when every field evaluated; the values are then in millimetres for lengths.
    bool evaluateFields();
    double value(int editId) const;
    // False, with "Error" beside each field, when one of them lies outside low..high: values a
    // layout file could not hold again.
    bool withinRange(std::initializer_list<int> editIds, double low, double high);

    // Stores the evaluated values; true ends the dialog with 1.
    virtual bool apply() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        int editId;
        int resultId;
        bool isLength;
        double value;
    };

    void insertPickerText();

    std::vector<Field> fields_;
};
