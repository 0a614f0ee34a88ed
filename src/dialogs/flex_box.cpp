// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/flex_box.h"

#include "dialogs/dialogs_context.h"
#include "platform/qt/control_id.h"
#include "units/numbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

// Edits the length and bend of the flexible piece and stores them in the layout once they pass
// together. The constructor fills the fields from the layout; apply checks the length, then each
// radius, then the piece they make, and writes nothing unless all of it holds. Without the
// easement the piece has the same radius at both ends.
constexpr int kLength = 410;
constexpr int kRadius = 411;
constexpr int kEasement = 412;
constexpr int kStartRadius = 413;
constexpr int kLengthResult = 450;
constexpr int kRadiusResult = 451;
constexpr int kStartRadiusResult = 453;

// 0 is straight; a bend tighter than the smallest radius cannot be laid.
bool radiusAllowed(double r) {
    // The sign only gives the side of the bend, so the limits apply to the size; the exact 0 must
    // be let through first, as it lies below the smallest radius.
    return r == 0.0 || (std::fabs(r) >= kSmallestFlexRadius && std::fabs(r) <= kCoordinateLimit);
}

} // namespace

FlexBox::FlexBox(DialogsContext& state, QWidget* parent)
    : NumericDialog(state, "FLEXBOX", tr("Flexible Length"), kLength, parent) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    addField(fields, tr("&Length"), kLength, kLengthResult, true);
    addField(fields, tr("&Radius (0 straight, below 0 right)"), kRadius, kRadiusResult, true);
    easement_ = new QCheckBox(tr("&Easement: the radius changes evenly"), this);
    SetControlId(easement_, kEasement);
    fields->addWidget(easement_, fields->rowCount(), 0, 1, 3);
    startRadius_ =
        addField(fields, tr("&From radius (0 straight)"), kStartRadius, kStartRadiusResult, true);
    top->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    addButtons(buttons, {{kIdOk, tr("Ok")},
                         {kIdCancel, tr("Cancel")},
                         {kIdCalc, tr("&Calc")},
                         {kIdMore, tr("&More...")}});
    top->addLayout(buttons);
    const Layout& layout = state.layout;
    setField(kLength, layout.FlexLength);
    setField(kRadius, layout.FlexRadius);
    setField(kStartRadius, layout.FlexStartRadius);
    easement_->setChecked(layout.FlexEasement);
    startRadius_->setEnabled(layout.FlexEasement);
    // Follows the check box from here on; the line above sets the state it starts in.
    connect(easement_, &QCheckBox::toggled, startRadius_, &QLineEdit::setEnabled);
}

bool FlexBox::apply() {
    if (!withinRange({kLength}, 0.0, std::numeric_limits<double>::max())) {
        return false;
    }
    const double radius = value(kRadius);
    const double startRadius = value(kStartRadius);
    const bool easement = easement_->isChecked();
    const bool radiusGood = radiusAllowed(radius);
    // Without the easement the start radius plays no part, so a bad value there does not block the
    // dialog.
    const bool startGood = !easement || radiusAllowed(startRadius);
    if (!radiusGood) {
        qobject_cast<QLabel*>(control(kRadiusResult))->setText(tr("Error"));
    }
    if (!startGood) {
        qobject_cast<QLabel*>(control(kStartRadiusResult))->setText(tr("Error"));
    }
    // Tried only with two good radii, since the turn depends on the length and both of them; a
    // refusal is shown at the length.
    if (radiusGood && startGood &&
        !FlexPiece(value(kLength), radius, easement ? startRadius : radius).turnAllowed()) {
        qobject_cast<QLabel*>(control(kLengthResult))->setText(tr("Error"));
        return false;
    }
    if (!radiusGood || !startGood) {
        return false;
    }
    Layout& layout = state().layout;
    layout.FlexLength = value(kLength);
    layout.FlexRadius = radius;
    layout.FlexEasement = easement;
    // Stored even with the easement off, so the field shows the value again next time.
    layout.FlexStartRadius = startRadius;
    return true;
}
