// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/goto_box.h"

#include "dialogs/dialogs_context.h"
#include "model/nodes.h"
#include "view/node_info.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Turns the text typed into one edit field into a node number and makes that node current. On Ok,
// command() passes the text through leadingNumber(), looks the result up in the layout and, on a
// hit, switches layer if need be, stores CurNode, refreshes the node status and closes with 1. A
// failed parse and an unknown number end alike: a beep, with the dialog left open for another try.
constexpr int kNumber = 420;
constexpr int kReadLength = 13;

// The leading decimal integer after blanks and an optional sign, 0 without digits; a number
// too large for a node number names no node.
std::optional<int32_t> leadingNumber(const QString& text) {
    // The cut comes before the blanks are skipped, so blanks and sign use up part of the 13
    // characters: 11 blanks followed by 345 give 34.
    const QString head = text.left(kReadLength);
    int i = 0;
    while (i < head.size() && head[i].isSpace()) {
        ++i;
    }
    bool negative = false;
    if (i < head.size() && (head[i] == u'+' || head[i] == u'-')) {
        negative = head[i] == u'-';
        ++i;
    }
    long number = 0;
    // Stops at the first character that is no digit without treating it as an error, so "12abc"
    // gives 12 and "abc" gives 0.
    for (; i < head.size() && head[i] >= u'0' && head[i] <= u'9'; ++i) {
        number = number * 10 + (head[i].unicode() - u'0');
        if (number > std::numeric_limits<int32_t>::max() + 1L) {
            return std::nullopt;
        }
    }
    number = negative ? -number : number;
    if (number > std::numeric_limits<int32_t>::max() ||
        number < std::numeric_limits<int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(number);
}

} // namespace

GotoBox::GotoBox(DialogsContext& state, QWidget* parent)
    : TemplateDialog(state, "GOTOBOX", tr("Goto Node"), kNumber, parent) {
    auto* grid = new QGridLayout(this);
    auto* caption = new QLabel(tr("Node number"), this);
    QLineEdit* edit = addEdit(kNumber, QString());
    caption->setBuddy(edit);
    grid->addWidget(caption, 0, 0, 1, 2);
    grid->addWidget(edit, 1, 0, 1, 2);
    QPushButton* ok = addButton(kIdOk, tr("Ok"));
    ok->setDefault(true);
    grid->addWidget(ok, 2, 0);
    grid->addWidget(addButton(kIdCancel, tr("Cancel")), 2, 1);
}

void GotoBox::command(int id) {
    if (id != kIdOk) {
        TemplateDialog::command(id);
        return;
    }
    DialogsContext& app = state();
    const std::optional<int32_t> number =
        leadingNumber(qobject_cast<QLineEdit*>(control(kNumber))->text());
    // An empty field parses as 0 and is looked up like a typed 0; the lookup is skipped just when
    // the number was too large.
    TrackNode* node = number ? FindNodeByNumber(app.layout, *number) : nullptr;
    if (!node) {
        app.platform->beep();
        return;
    }
    if (node->layer != app.layout.ActiveLayer) {
        ActivateLayer(app, node->layer);
    }
    // Assigned after the layer switch, so the typed node is the current one whatever the switch
    // did to CurNode.
    app.layout.CurNode = node;
    ShowNodeStatus(app, node);
    done(1);
}
