// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/flex_box.h"

#include "dialogs/dialogs_context.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace {

// Edits a single length with the field handling of NumericDialog: the constructor shows the stored
// FlexLength, and apply() writes the evaluated one back.
constexpr int kLength = 410;

} // namespace

FlexBox::FlexBox(DialogsContext& state, QWidget* parent)
    : NumericDialog(state, "FLEXBOX", QStringLiteral("Flexible Length"), kLength, parent) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    addField(fields, QStringLiteral("&Length"), kLength, 450, true);
    top->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    addButtons(buttons, {{kIdOk, QStringLiteral("Ok")},
                         {kIdCancel, QStringLiteral("Cancel")},
                         {kIdCalc, QStringLiteral("&Calc")},
                         {kIdMore, QStringLiteral("&More...")}});
    top->addLayout(buttons);
    // Has to follow addField(), since setField() ignores an id that is not yet registered.
    setField(kLength, state.layout.FlexLength);
}

bool FlexBox::apply() {
    // Zero is accepted and a negative length refused. The upper bound is the largest finite
    // double, so only infinity or NaN fails on that side.
    if (!withinRange({kLength}, 0.0, std::numeric_limits<double>::max())) {
        return false;
    }
    state().layout.FlexLength = value(kLength);
    return true;
}
