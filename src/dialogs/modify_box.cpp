// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/modify_box.h"

#include "dialogs/dialogs_context.h"
#include "model/layout_history.h"
#include "platform/qt/control_id.h"
#include "units/numbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the node in NodeHit and lets its height, fixed flag and hidden flag be changed. The
// constructor fills labels, height field and check boxes from the node; apply(), called by the
// base class once the height has evaluated, writes them back within one LayoutEdit named "Modify".
// Controls are found again by their numeric ids, so the ids used in the constructor and in apply()
// have to agree.
QCheckBox* addCheck(QWidget* dialog, int id, const QString& text) {
    auto* box = new QCheckBox(text, dialog);
    SetControlId(box, id);
    return box;
}

} // namespace

ModifyBox::ModifyBox(DialogsContext& state, QWidget* parent)
    : NumericDialog(state, "MODIFYBOX", tr("Modify"), kIdCancel, parent) {
    const TrackNode* node = state.layout.NodeHit;
    const bool inch = state.units.InchUnits;
    auto* top = new QVBoxLayout(this);
    auto* info = new QGridLayout;
    info->addWidget(addLabel(420, node ? tr("Node %1").arg(node->number) : QString()), 0, 0);
    // Layers count from 0 in the model and from 1 on screen: layer 0 reads "Layer 1".
    info->addWidget(addLabel(461, node ? tr("Layer %1").arg(node->layer + 1) : QString()), 0, 1);
    const auto text = [](const char* prefix, const char* value) {
        return QString::fromLatin1(prefix) + QString::fromLatin1(value);
    };
    info->addWidget(addLabel(450, node ? text("x ", FormatLength(node->x, 1, inch)) : QString()), 1,
                    0);
    info->addWidget(addLabel(451, node ? text("y ", FormatLength(node->y, 1, inch)) : QString()), 1,
                    1);
    info->addWidget(addLabel(452, node ? text("a ", FormatNumber(node->angle, 1)) : QString()), 2,
                    0);
    top->addLayout(info);

    auto* fields = new QGridLayout;
    QLineEdit* zField = addField(fields, tr("&Z pos"), 413, 453, true);
    top->addLayout(fields);

    QCheckBox* fixed = addCheck(this, 462, tr("&Fixed Z position"));
    QCheckBox* hidden = addCheck(this, 463, tr("&Hidden track"));
    QCheckBox* bridge = addCheck(this, 464, tr("&Bridge track"));
    QCheckBox* electric = addCheck(this, 465, tr("&Electric break"));
    // Without a node both boxes start unchecked, and the labels above and the height field stay
    // empty.
    fixed->setChecked(node && node->fixedZ());
    hidden->setChecked(node && node->hidden());
    // These two boxes are shown disabled, and apply() does not read them.
    bridge->setEnabled(false);
    electric->setEnabled(false);
    for (QCheckBox* box : {fixed, hidden, bridge, electric}) {
        top->addWidget(box);
    }

    auto* buttons = new QHBoxLayout;
    addButtons(buttons, {{kIdOk, tr("Ok")},
                         {kIdCancel, tr("Cancel")},
                         {kIdCalc, tr("&Calc")},
                         {kIdMore, tr("&More...")}});
    top->addLayout(buttons);

    if (node) {
        setField(413, node->z);
    }
    // Connected after the field is filled: only a change of the height itself fixes it.
    connect(zField, &QLineEdit::textChanged, fixed, [fixed] { fixed->setChecked(true); });
}

bool ModifyBox::apply() {
    DialogsContext& app = state();
    TrackNode* node = app.layout.NodeHit;
    // With no node there is nothing to store; true still lets OK close the dialog.
    if (!node) {
        return true;
    }
    // Checked before the edit is opened, so a refused height leaves the layout untouched and the
    // dialog open.
    if (!withinRange({413}, -kCoordinateLimit, kCoordinateLimit)) {
        return false;
    }
    LayoutEdit edit(app, "Modify");
    // Comes before the first write, so the edit meets the node in its old state; the root below is
    // handled in the same order.
    edit.touch(node);
    const auto setFlag = [](TrackNode* n, uint16_t flag, bool on) {
        // The bit operators work on int, hence the cast back to 16 bits. Other flags survive:
        // switching 4 off in 5 leaves 1, and switching it on again gives 5.
        n->flags = static_cast<uint16_t>(on ? (n->flags | flag) : (n->flags & ~flag));
    };
    setFlag(node, kFixedZ, qobject_cast<QCheckBox*>(control(462))->isChecked());
    setFlag(node, kHidden, qobject_cast<QCheckBox*>(control(463))->isChecked());
    node->z = value(413);
    // The remainder keeps the index inside the table of kLayerCount roots; a layer without a root
    // skips this step.
    if (TrackNode* root = app.layout.LayerRoot[node->layer % kLayerCount]) {
        edit.touch(root);
        edit.placedFrom(root);
        // Runs after the check boxes have been stored, so when the node is itself the layer's root
        // it ends up fixed even if "Fixed Z position" was cleared.
        root->flags |= kFixedZ;
    }
    app.platform->relabelCurrent(node);
    return true;
}
