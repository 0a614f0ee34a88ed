// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "dialogs/template_dialog.h"
#include "support/qt/main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Sends commands through the main window and checks which template dialog each one opens, and that
// OK in one of them reaches the layout. The helper queues its callback before dispatching, because
// the command does not return until the dialog has closed. The callback notes the template's name
// and then lets the test act, which has to end the dialog. If some other window or none is active,
// the name stays empty and the comparison fails.
class DialogCommands : public MainWindowFixture {
protected:
    // Runs the command and gives the template of the dialog it opened, after act has played
    // the user's part in it.
    std::string dialogOf(Command command, std::function<void(TemplateDialog&)> act) {
        std::string opened;
        // A zero timer fires once an event loop runs, which here is the dialog's own.
        QTimer::singleShot(0, [&opened, act] {
            if (auto* dialog = qobject_cast<TemplateDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->templateName();
                act(*dialog);
            }
        });
        window.dispatchCommand(command);
        return opened;
    }

    static void cancel(TemplateDialog& dialog) { dialog.reject(); }
};

TEST_F(DialogCommands, EveryDialogCommandOpensItsDialog) {
    const struct {
        Command command;
        const char* name;
    } commands[] = {
        {Command::ModifyCurrent, "MODIFYBOX"},
        {Command::ModifySelected, "MODIFYBOX"},
        {Command::ModifyCurrentKey, "MODIFYBOX"},
        {Command::Rotate, "ROTATEBOX"},
        {Command::ZRange, "ZRANGEBOX"},
        {Command::CustomScale, "SCALEDLG"},
        {Command::Calculator, "CALCBOX"},
        {Command::Goto, "GOTOBOX"},
        {Command::About, "ABOUTBOX"},
    };
    for (const auto& c : commands) {
        EXPECT_EQ(dialogOf(c.command, cancel), c.name) << CommandId(c.command);
    }
}

TEST_F(DialogCommands, MoveAndRotateOkMovesTheLayerAndMarksTheLayoutChanged) {
    AppState& state = window.state();
    // Cleared first, so that the mark checked at the end can only come from what follows.
    state.layout.Modified = false;
    dialogOf(Command::Rotate, [](TemplateDialog& dialog) {
        // An expression rather than a number: 40*2 has to arrive in the layer's root as 80.
        qobject_cast<QLineEdit*>(dialog.control(410))->setText(QStringLiteral("40*2"));
        qobject_cast<QAbstractButton*>(dialog.control(kIdOk))->click();
    });
    EXPECT_DOUBLE_EQ(state.layout.LayerRoot[state.layout.ActiveLayer]->x, 80.0);
    EXPECT_TRUE(state.layout.Modified);
}

} // namespace
