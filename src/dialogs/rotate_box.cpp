// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/rotate_box.h"

#include "dialogs/dialogs_context.h"
#include "editing/layer_root.h"
#include "platform/qt/control_id.h"
#include "units/numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Moves and turns a whole layer by giving its root node a new position and angle. fill() loads the
// fields from the root of one layer and remembers that layer in layer_; it runs once at the end of
// construction and again when a layer button is clicked. On OK, apply() places the root of the
// remembered layer through PlaceLayerRoot(). Angles are typed in degrees and kept in radians.
constexpr int kFirstLayerButton = 431;

} // namespace

RotateBox::RotateBox(DialogsContext& state, QWidget* parent)
    : NumericDialog(state, "ROTATEBOX", tr("Move & Rotate"), 410, parent) {
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* fields = new QGridLayout;
    addField(fields, tr("&X pos"), 410, 450, true);
    addField(fields, tr("&Y pos"), 411, 451, true);
    addField(fields, tr("&Z pos"), 413, 453, true);
    addField(fields, tr("&Angle"), 412, 452, false);
    left->addLayout(fields);

    auto* group = new QGroupBox(tr("Layer"), this);
    auto* radios = new QGridLayout(group);
    for (int k = 0; k < kLayerCount; ++k) {
        auto* radio = new QRadioButton(QStringLiteral("&%1").arg(k + 1), group);
        SetControlId(radio, kFirstLayerButton + k);
        // Four buttons to a row: k = 5 lands in row 1, column 1.
        radios->addWidget(radio, k / 4, k % 4);
        // clicked, unlike toggled, is not emitted by the setChecked() in fill(), so fill() does
        // not start itself again. k is captured by value, as the loop variable is gone by the time
        // of a click.
        connect(radio, &QRadioButton::clicked, this, [this, k] { fill(k); });
    }
    left->addWidget(group);
    top->addLayout(left);

    auto* buttons = new QVBoxLayout;
    addButtons(buttons, {{kIdOk, tr("Ok")},
                         {kIdCancel, tr("Cancel")},
                         {kIdCalc, tr("&Calc")},
                         {kIdMore, tr("&More...")}});
    buttons->addStretch();
    top->addLayout(buttons);

    // Has to come last, since fill() looks up both the radio buttons and the fields. The remainder
    // keeps the layer within the table of roots.
    fill(state.layout.ActiveLayer % kLayerCount);
}

// Replaces whatever was typed for the layer shown before; those entries are not applied.
void RotateBox::fill(int layer) {
    layer_ = layer;
    qobject_cast<QRadioButton*>(control(kFirstLayerButton + layer))->setChecked(true);
    const TrackNode* root = state().layout.LayerRoot[layer];
    // A layer without a root shows zeros rather than the previous layer's numbers.
    setField(410, root ? root->x : 0.0);
    setField(411, root ? root->y : 0.0);
    setField(413, root ? root->z : 0.0);
    setField(412, root ? RadToDeg(NormalizeAngle(root->angle)) : 0.0);
}

bool RotateBox::apply() {
    // The angle is left out because it is no coordinate; the coordinate limit applies to the three
    // positions.
    if (!withinRange({410, 411, 413}, -kCoordinateLimit, kCoordinateLimit)) {
        return false;
    }
    // The order is x, y, z, angle, which is not the order of the ids: 413 is z and 412 the angle.
    // An entry of 90 degrees is passed on as about 1.5708.
    PlaceLayerRoot(state(), layer_, {value(410), value(411), value(413), DegToRad(value(412))},
                   "Rotate");
    return true;
}
