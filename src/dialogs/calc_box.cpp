// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/calc_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a small dialog with one expression field and a sunken result label, and leaves the
// evaluating to NumericDialog. Its apply always gives false, so no value leaves the dialog that
// way.
constexpr int kExpression = 415;
constexpr int kResult = 416;

} // namespace

CalcBox::CalcBox(DialogsContext& state, QWidget* parent)
    : NumericDialog(state, "CALCBOX", tr("calculator"), kExpression, parent) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    addField(fields, tr("&Expression:"), kExpression, kResult, false);
    auto* result = qobject_cast<QLabel*>(control(kResult));
    result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    result->setMinimumWidth(80);
    top->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    addButtons(buttons,
               {{kIdCalc, tr("&Calc")}, {kIdCancel, tr("Cancel")}, {kIdMore, tr("&More...")}});
    top->addLayout(buttons);
}

void CalcBox::command(int id) {
    // Cancel ends the dialog here with result 1; the ids of the other buttons pass on to the base
    // class.
    if (id == kIdCancel) {
        done(1);
        return;
    }
    NumericDialog::command(id);
}
