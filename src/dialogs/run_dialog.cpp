// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/run_dialog.h"

#include "dialogs/about_box.h"
#include "dialogs/board_box.h"
#include "dialogs/calc_box.h"
#include "dialogs/flex_box.h"
#include "dialogs/goto_box.h"
#include "dialogs/join_box.h"
#include "dialogs/modify_box.h"
#include "dialogs/more_dlg.h"
#include "dialogs/rotate_box.h"
#include "dialogs/scale_dlg.h"
#include "dialogs/zrange_box.h"

#include <memory>

namespace {

// Turns a template name into a running modal dialog. makeDialog compares the name with one literal
// after another and builds the matching TemplateDialog subclass, and RunDialog executes it and
// passes on its end value. The comparison is exact: "ROTATEBOX" builds a RotateBox, while
// "RotateBox" falls through to a null pointer.
std::unique_ptr<TemplateDialog> makeDialog(QWidget* owner, DialogsContext& state,
                                           const std::string& name) {
    if (name == "MODIFYBOX") {
        return std::make_unique<ModifyBox>(state, owner);
    }
    if (name == "ROTATEBOX") {
        return std::make_unique<RotateBox>(state, owner);
    }
    if (name == "ZRANGEBOX") {
        return std::make_unique<ZRangeBox>(state, owner);
    }
    if (name == "FLEXBOX") {
        return std::make_unique<FlexBox>(state, owner);
    }
    if (name == "SCALEDLG") {
        return std::make_unique<ScaleDlg>(state, owner);
    }
    if (name == "CALCBOX") {
        return std::make_unique<CalcBox>(state, owner);
    }
    if (name == "GOTOBOX") {
        return std::make_unique<GotoBox>(state, owner);
    }
    if (name == "ABOUTBOX") {
        return std::make_unique<AboutBox>(state, owner);
    }
    if (name == "BOARDBOX") {
        return std::make_unique<BoardBox>(state, owner);
    }
    if (name == "JOINBOX") {
        return std::make_unique<JoinBox>(state, owner);
    }
    if (name == "MOREDLG") {
        return std::make_unique<MoreDlg>(state, owner);
    }
    return nullptr;
}

} // namespace

int RunDialog(QWidget* owner, DialogsContext& state, const std::string& templateName) {
    // The pointer destroys the dialog on return although owner is also its Qt parent; a child
    // widget leaves its parent's list when it is destroyed, so it is not deleted twice.
    const std::unique_ptr<TemplateDialog> dialog = makeDialog(owner, state, templateName);
    // An unknown name gives 0, the same value as a dialog cancelled in the default way, so the
    // result alone does not tell the two apart.
    return dialog ? dialog->exec() : 0;
}
