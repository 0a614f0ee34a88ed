// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/qt/script_answers.h"
#include "platform/command.h"
#include "platform/qt/control_id.h"
#include "platform/qt/message_box.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <sstream>

// Checks that ScriptAnswers can stand in for the user when message boxes, dialogs and popup menus
// open during a script. A test queues answers ahead of time, opens the box, dialog or menu, and
// looks at the result, at the lines written to the stream and at takeFailure(). Boxes and dialogs
// are never handed the ScriptAnswers object: constructing it is enough for it to answer them, so
// it must exist before they open. With nothing queued, a box falls back to a default button and a
// dialog or popup is cancelled.
TEST(ScriptAnswers, BoxesTakeTheQueuedAnswerOnlyWhenTheyHaveThatButton) {
    std::ostringstream err;
    ScriptAnswers answers(err);
    const auto ask = [](QMessageBox::StandardButtons buttons) {
        return ShowMessage(nullptr, QStringLiteral("Line one\nline two"),
                           QStringLiteral("Ferrovel"), QMessageBox::Warning, buttons);
    };
    const auto yesNo = QMessageBox::Yes | QMessageBox::No;
    EXPECT_EQ(ask(yesNo), QMessageBox::No);
    answers.queueAnswer("yes");
    EXPECT_EQ(ask(yesNo), QMessageBox::Yes);
    // This yes meets a box that has just an Ok button. The box returns Ok and still uses up the
    // answer, so the next yes/no box is back to No.
    answers.queueAnswer("yes");
    EXPECT_EQ(ask(QMessageBox::Ok), QMessageBox::Ok);
    EXPECT_EQ(ask(yesNo), QMessageBox::No) << "the answer was used up by the box before";
    EXPECT_EQ(ask(QMessageBox::Retry | QMessageBox::Cancel), QMessageBox::Cancel);
    std::string expected;
    // Five boxes were shown, and each is reported once whether or not an answer was queued. The
    // line break in the text is written as a backslash and an n, so a message stays on one line.
    for (int i = 0; i < 5; ++i) {
        expected += "message: Line one\\nline two\n";
    }
    EXPECT_EQ(err.str(), expected);
}

namespace {

// A dialog in the program's manner: controls named by id, buttons that end it.
struct SmallDialog : QDialog {
    // The controls below are created by their member initialisers before this body runs, so the
    // ids can be set here. The dialog is their parent and deletes them. The object name is what
    // the reports and failures call the dialog.
    SmallDialog() {
        setObjectName(QStringLiteral("SMALLBOX"));
        setModal(true);
        SetControlId(edit, 410);
        SetControlId(check, 462);
        SetControlId(ok, 1);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    QLineEdit* edit = new QLineEdit(QStringLiteral("old"), this);
    QCheckBox* check = new QCheckBox(this);
    QPushButton* ok = new QPushButton(QStringLiteral("Ok"), this);
};

} // namespace

TEST(ScriptAnswers, DialogsPlayTheirQueuedStepsOrAreCancelled) {
    std::ostringstream err;
    ScriptAnswers answers(err);

    SmallDialog cancelled;
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);

    // A step holds an id, whether it sets a value, and the value. These steps fill the field, tick
    // the box and then press button 1, whose click accepts the dialog.
    answers.queueDialog({{410, true, "12.5"}, {462, true, "1"}, {1, false, ""}});
    SmallDialog accepted;
    EXPECT_EQ(accepted.exec(), QDialog::Accepted);
    EXPECT_EQ(accepted.edit->text(), QStringLiteral("12.5"));
    EXPECT_TRUE(accepted.check->isChecked());

    answers.queueDialog({{462, true, "0"}, {99, false, ""}});
    SmallDialog left;
    // Ticked beforehand, so that the step with the value 0 has something to clear; that step takes
    // effect although the next one fails.
    left.check->setChecked(true);
    EXPECT_EQ(left.exec(), QDialog::Rejected);
    EXPECT_FALSE(left.check->isChecked());
    EXPECT_EQ(answers.takeFailure(), "no such control in SMALLBOX: 99");
    EXPECT_EQ(answers.takeFailure(), "") << "a failure is reported once";

    // Nothing is played past a control that cannot take its step.
    answers.queueDialog({{410, true, "7"}, {462, true, "1"}, {1, false, ""}});
    SmallDialog disabled;
    disabled.check->setEnabled(false);
    EXPECT_EQ(disabled.exec(), QDialog::Rejected);
    EXPECT_EQ(disabled.edit->text(), QStringLiteral("7"));
    EXPECT_FALSE(disabled.check->isChecked());
    EXPECT_EQ(answers.takeFailure(), "control 462 of SMALLBOX is disabled");

    // Three lines for four dialogs: the one closed by its own button is not reported.
    EXPECT_EQ(err.str(), "cancelled: SMALLBOX\n"
                         "still open: SMALLBOX\n"
                         "still open: SMALLBOX\n");
}

TEST(ScriptAnswers, APopupItemThatIsNotThereOrDisabledIsAFailure) {
    std::ostringstream err;
    ScriptAnswers answers(err);
    QMenu menu;
    menu.setObjectName(QStringLiteral("POPMENU"));
    menu.addAction(QStringLiteral("Align"))->setData(CommandId(Command::Align));
    QAction* node = menu.addAction(QStringLiteral("Node 12"));
    node->setData(CommandId(Command::SelectedNumber));
    node->setEnabled(false);

    // Choices are used in the order they were queued: first the item, then the deliberate none.
    answers.queuePopup(CommandId(Command::Align));
    answers.queuePopup(std::nullopt);
    EXPECT_EQ(answers.choosePopup(menu), menu.actions().front());
    EXPECT_EQ(answers.choosePopup(menu), nullptr);
    EXPECT_EQ(answers.takeFailure(), "") << "none queued chooses nothing, as asked";

    // The first id is not in the menu and the second belongs to the disabled item; both give the
    // same failure.
    for (const int id : {CommandId(Command::ShowDistance), CommandId(Command::SelectedNumber)}) {
        answers.queuePopup(id);
        EXPECT_EQ(answers.choosePopup(menu), nullptr);
        EXPECT_EQ(answers.takeFailure(), "no item " + std::to_string(id) + " in the node popup");
    }
    EXPECT_EQ(answers.choosePopup(menu), nullptr);
    EXPECT_EQ(answers.takeFailure(), "") << "a popup with nothing queued is no failure";
    EXPECT_EQ(err.str(), "cancelled: POPMENU\n") << "but it is reported, as a dialog is";
}
