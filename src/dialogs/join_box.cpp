// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/join_box.h"

#include "dialogs/dialogs_context.h"
#include "model/flex_piece.h"
#include "platform/qt/control_id.h"
#include "units/numbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Lets the user edit the join settings: smallest radius, easements and the two closing tolerances.
// The constructor builds the fields and fills them from state.join; on OK the base class evaluates
// the expressions and then calls apply(), which checks the ranges and writes the settings back. A
// value out of range gets "Error" in its result label and keeps the dialog open.
constexpr int kMinRadius = 1801;
constexpr int kEasements = 1802;
constexpr int kTolerance = 1803;
constexpr int kToleranceAngle = 1804;
constexpr int kMinRadiusResult = 1811;

} // namespace

JoinBox::JoinBox(DialogsContext& state, QWidget* parent)
    : NumericDialog(state, "JOINBOX", tr("Join Settings"), kMinRadius, parent) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    addField(fields, tr("Minimum &radius (0 the library's smallest curve)"), kMinRadius,
             kMinRadiusResult, true);
    easements_ = new QCheckBox(tr("&Easements: every turn begins and ends gently"), this);
    SetControlId(easements_, kEasements);
    // Placed in the row after the last one and across the three columns that addField() uses; the
    // tolerance fields then continue below it, because addField() also appends at rowCount().
    fields->addWidget(easements_, fields->rowCount(), 0, 1, 3);
    addField(fields, tr("&Tolerance: track closes within"), kTolerance, 1813, true);
    addField(fields, tr("and within &degrees"), kToleranceAngle, 1814, false);
    top->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    addButtons(buttons, {{kIdOk, tr("Ok")},
                         {kIdCancel, tr("Cancel")},
                         {kIdCalc, tr("&Calc")},
                         {kIdMore, tr("&More...")}});
    top->addLayout(buttons);
    const JoinSettings& join = state.join;
    // setField() looks the id up among the fields added so far, so filling has to come after the
    // addField() calls.
    setField(kMinRadius, join.minRadius);
    easements_->setChecked(join.easements);
    setField(kTolerance, join.tolerance.distance);
    setField(kToleranceAngle, join.tolerance.angle);
}

bool JoinBox::apply() {
    // The single & is deliberate: && would skip the second check after a failed first one, and a
    // bad angle would go unmarked until the distance was corrected.
    const bool tolerances = withinRange({kTolerance}, 0.0, kMostToleranceDistance) &
                            withinRange({kToleranceAngle}, 0.0, kMostToleranceAngle);
    const double radius = value(kMinRadius);
    // Zero stands apart from the range because it selects the library's smallest curve.
    // withinRange() cannot express a range plus a lone value, so this check sets the label itself.
    // Negative values and those between zero and kSmallestFlexRadius are refused.
    const bool radiusGood =
        radius == 0.0 || (radius >= kSmallestFlexRadius && radius <= kCoordinateLimit);
    if (!radiusGood) {
        qobject_cast<QLabel*>(control(kMinRadiusResult))->setText(tr("Error"));
    }
    if (!tolerances || !radiusGood) {
        return false;
    }
    // Written after every check has passed, so a refused entry leaves the old settings whole
    // rather than half replaced.
    JoinSettings& join = state().join;
    join.minRadius = radius;
    join.easements = easements_->isChecked();
    join.tolerance = {value(kTolerance), value(kToleranceAngle)};
    return true;
}
