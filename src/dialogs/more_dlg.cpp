// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/more_dlg.h"

#include "dialogs/dialogs_context.h"
#include "units/numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// Offers a panel of buttons, one per calculator variable, and reports which was pressed. The
// constructor lays the buttons out in columns and fills in values from CurNode, NodeHit and the
// stored node distance, disabling those for which there is no node. command() turns the pressed id
// back into a name through kButtons, leaves it in PickerText and closes with 1; other ids go to
// the base class.
struct PickerButton {
    int id;
    const char* name;
};

// Both the captions and the returned text come from this table, so an id added to a column needs
// an entry here: without one its caption is empty and a click ends in the base class. The node
// groups rely on consecutive ids, label id plus 1 to 4.
constexpr PickerButton kButtons[] = {
    {1001, "xc"}, {1002, "yc"}, {1003, "zc"}, {1004, "ac"}, {1011, "xs"}, {1012, "ys"},
    {1013, "zs"}, {1014, "as"}, {1021, "xd"}, {1022, "yd"}, {1023, "zd"}, {1024, "ad"},
    {1025, "dd"}, {1031, "fl"}, {1032, "fr"}, {1033, "fa"},
};

const char* nameOf(int id) {
    for (const PickerButton& button : kButtons) {
        if (button.id == id) {
            return button.name;
        }
    }
    return "";
}

} // namespace

MoreDlg::MoreDlg(DialogsContext& state, QWidget* parent)
    : TemplateDialog(state, "MOREDLG", tr("Node coordinates"), kIdCancel, parent) {
    auto* top = new QGridLayout(this);
    int at = 0;
    // Appends one framed column at position at and moves at on. A label id of 0 makes a plain
    // heading that control() cannot find later; a real id is needed where fillNode() replaces the
    // heading. The titles are marked with QT_TR_NOOP at the calls because tr() sees just a
    // variable here.
    const auto column = [this, top, &at](int labelId, const char* title,
                                         std::initializer_list<int> ids) {
        auto* frame = new QGroupBox(this);
        auto* box = new QVBoxLayout(frame);
        QLabel* label = labelId != 0 ? addLabel(labelId, tr(title)) : new QLabel(tr(title), this);
        label->setAlignment(Qt::AlignHCenter);
        box->addWidget(label);
        for (const int id : ids) {
            box->addWidget(addButton(id, QString::fromLatin1(nameOf(id))));
        }
        box->addStretch();
        top->addWidget(frame, 0, at++);
    };
    column(1000, QT_TR_NOOP("node"), {1001, 1002, 1003, 1004});
    column(1010, QT_TR_NOOP("unknown"), {1011, 1012, 1013, 1014});
    column(0, QT_TR_NOOP("Distance"), {1021, 1022, 1023, 1024, 1025});
    column(0, QT_TR_NOOP("flex"), {1031});
    column(0, QT_TR_NOOP("flex"), {1032, 1033});
    QPushButton* cancel = addButton(kIdCancel, tr("Cancel"));
    // Enter therefore closes the picker without choosing a variable.
    cancel->setDefault(true);
    // By now at equals the number of columns, 5, so the button is centred below them all.
    top->addWidget(cancel, 1, 0, 1, at, Qt::AlignHCenter);

    const bool inch = state.units.InchUnits;
    const auto show = [this](int id, const char* value) {
        // Rebuilds the caption from name and value, so the name stays in front however often it is
        // set.
        qobject_cast<QPushButton*>(control(id))
            ->setText(QString::fromLatin1(nameOf(id)) + u' ' + QString::fromLatin1(value));
    };
    const auto disable = [this](std::initializer_list<int> ids) {
        for (const int id : ids) {
            control(id)->setEnabled(false);
        }
    };
    // Fills the group whose heading has labelId: 1000 serves buttons 1001 to 1004, 1010 serves
    // 1011 to 1014. For a null node the buttons are disabled and keep their bare names, and the
    // heading keeps its general title.
    const auto fillNode = [&](const TrackNode* node, int labelId) {
        if (!node) {
            disable({labelId + 1, labelId + 2, labelId + 3, labelId + 4});
            return;
        }
        qobject_cast<QLabel*>(control(labelId))->setText(tr("Node %1").arg(node->number));
        show(labelId + 1, FormatLength(node->x, 1, inch));
        show(labelId + 2, FormatLength(node->y, 1, inch));
        show(labelId + 3, FormatLength(node->z, 1, inch));
        // The model holds radians; a quarter turn, about 1.5708, is shown as 90 degrees.
        show(labelId + 4, FormatNumber(RadToDeg(node->angle), 1));
    };
    fillNode(state.layout.CurNode, 1000);
    fillNode(state.layout.NodeHit, 1010);
    // The stored distance is shown just when there is a hit node; otherwise the column is disabled
    // rather than showing numbers that belong to no node.
    if (state.layout.NodeHit) {
        const NodeDistances& distance = state.window.NodeDistance;
        show(1021, FormatLength(distance.xd, 1, inch));
        show(1022, FormatLength(distance.yd, 1, inch));
        show(1023, FormatLength(distance.zd, 1, inch));
        show(1024, FormatNumber(distance.ad, 1));
        show(1025, FormatLength(distance.dd, 1, inch));
    } else {
        disable({1021, 1022, 1023, 1024, 1025});
    }
    disable({1031, 1032, 1033});
}

void MoreDlg::command(int id) {
    for (const PickerButton& button : kButtons) {
        if (button.id == id) {
            // Hands back the name and not the number shown, so the variable becomes part of the
            // expression and is evaluated with it. It is set before done(1), since the caller
            // reads it as soon as it sees the result 1.
            state().dialogs.PickerText = button.name;
            done(1);
            return;
        }
    }
    TemplateDialog::command(id);
}
