// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/message_box.h"
#include "support/qt/answer_boxes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Checks which button stands in for a click when nobody is there to give one, and that a box no
// test expected reports a failure and returns at once.
QMessageBox::StandardButton ask(const char* text, QMessageBox::StandardButtons buttons) {
    return ShowMessage(nullptr, QString::fromUtf8(text), kAppName, QMessageBox::Warning, buttons);
}

} // namespace

TEST(MessageBoxes, UnattendedTheyTakeTheButtonThatGoesOnLeast) {
    using B = QMessageBox;
    // No is preferred to Cancel when both are offered. A lone Ok is taken, but a lone Retry gives
    // NoButton.
    const struct {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton answer;
    } cases[] = {
        {B::Yes | B::No, B::No},
        {B::Yes | B::No | B::Cancel, B::No},
        {B::Retry | B::Cancel, B::Cancel},
        {B::Ok | B::Cancel, B::Cancel},
        {B::Ok, B::Ok},
        {B::Retry, B::NoButton},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnattendedAnswer(c.buttons), c.answer) << c.buttons.toInt();
    }
}

// A box that a test reaches by accident would otherwise wait for a click that never comes.
TEST(MessageBoxes, OneThatNoTestAnswersFailsTheTestAndDoesNotWait) {
    QMessageBox::StandardButton pressed = QMessageBox::NoButton;
    // The macro swallows the expected failure, and the assignment inside it keeps the answer for
    // the check below.
    EXPECT_NONFATAL_FAILURE(pressed =
                                ask("Discard all editing?", QMessageBox::Yes | QMessageBox::No),
                            "unexpected message box: Discard all editing?");
    EXPECT_EQ(pressed, QMessageBox::No);
    {
        // Answers Yes until the end of this block; the box after it counts as unexpected again.
        AnswerBoxes boxes(QMessageBox::Yes);
        EXPECT_EQ(ask("Discard all editing?", QMessageBox::Yes | QMessageBox::No),
                  QMessageBox::Yes);
        ASSERT_EQ(boxes.asked.size(), 1u);
    }
    EXPECT_NONFATAL_FAILURE(ask("File not found", QMessageBox::Ok),
                            "unexpected message box: File not found");
}
