// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/zrange_box.h"

#include "dialogs/dialogs_context.h"
#include "units/numbers.h"
#include "view/view_transform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Edits the lower and upper limit of the shown heights. The constructor loads both fields from the
// view's ZLow and ZHigh, the All button overwrites the fields with ZMin and ZMax, and apply()
// writes them back to the view.
constexpr int kMinimum = 332;
constexpr int kMaximum = 333;
constexpr int kAll = 334;
constexpr int kTypedLimit = 5;

// Typing stops at five characters, but a longer text that the dialog puts into the field
// stays whole and can still be shortened.
class TypedLimit : public QValidator {
public:
    explicit TypedLimit(QLineEdit* edit) : QValidator(edit) {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { accepted_ = static_cast<int>(text.size()); });
    }

    State validate(QString& input, int& /*pos*/) const override {
        // With a nine-character text put in by the dialog, accepted_ is 9, so deleting one
        // character passes with 8. That change lowers accepted_ to 8, and the ninth character
        // can't be typed again.
        return input.size() <= kTypedLimit || input.size() <= accepted_ ? Acceptable : Invalid;
    }

private:
    int accepted_ = 0;
};

} // namespace

ZRangeBox::ZRangeBox(DialogsContext& state, QWidget* parent)
    : NumericDialog(state, "ZRANGEBOX", tr("Z range"), kIdCancel, parent) {
    ComputeExtent(state);
    auto* top = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    for (QLineEdit* edit : {addField(fields, tr("Mi&nimum"), kMinimum, 335, true),
                            addField(fields, tr("Ma&ximum"), kMaximum, 336, true)}) {
        // Has to be in place before setField fills the fields, because the validator learns the
        // accepted length from textChanged. The edit is its parent and deletes it.
        edit->setValidator(new TypedLimit(edit));
    }
    top->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    addButtons(buttons, {{kIdOk, tr("OK")},
                         {kIdCancel, tr("Cancel")},
                         {kAll, tr("&All")},
                         {kIdCalc, tr("&Calc")},
                         {kIdMore, tr("&More...")}});
    top->addLayout(buttons);

    setField(kMinimum, state.view.ZLow);
    setField(kMaximum, state.view.ZHigh);
}

void ZRangeBox::command(int id) {
    // All changes the two fields alone; the view keeps its band until apply() runs.
    if (id == kAll) {
        setField(kMinimum, state().view.ZMin);
        setField(kMaximum, state().view.ZMax);
        return;
    }
    NumericDialog::command(id);
}

bool ZRangeBox::apply() {
    const double minimum = value(kMinimum);
    double maximum = value(kMaximum);
    // An empty or reversed band is widened, not refused: a minimum of 20 with a maximum of 15
    // stores 20 and 21.
    if (maximum <= minimum) {
        maximum = minimum + 1.0;
    }
    state().view.ZLow = minimum;
    state().view.ZHigh = maximum;
    return true;
}
