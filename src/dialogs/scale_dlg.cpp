// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/scale_dlg.h"

#include "dialogs/dialogs_context.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Edits the custom scale factor: the constructor builds the field and loads it from the view, and
// apply() checks the entry before it stores it back.
constexpr int kFactor = 467;
constexpr int kResult = 468;

} // namespace

ScaleDlg::ScaleDlg(DialogsContext& state, QWidget* parent)
    : NumericDialog(state, "SCALEDLG", tr("Select scale"), kIdCancel, parent) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    addField(fields, tr("&Scale factor 1:X"), kFactor, kResult, false);
    top->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    addButtons(buttons, {{kIdOk, tr("OK")}, {kIdCancel, tr("Cancel")}, {kIdCalc, tr("&Calc")}});
    top->addLayout(buttons);
    setField(kFactor, state.view.CustomScale);
}

// The view divides by the factor, and a scale 1:X with X below zero draws nothing sensible.
bool ScaleDlg::apply() {
    const double factor = value(kFactor);
    // The negated test turns away NaN along with zero and negative factors; "factor <= 0.0" would
    // let NaN through. A refused entry leaves CustomScale as it was.
    if (!(factor > 0.0)) {
        qobject_cast<QLabel*>(control(kResult))->setText(tr("Error"));
        return false;
    }
    state().view.CustomScale = factor;
    return true;
}
