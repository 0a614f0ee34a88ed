// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/qt/message_box.h"

#include <gtest/gtest.h>
#include <vector>

// For the whole test program, under every AnswerBoxes: a box that nothing answers fails the test
// that reached it, and takes the button it would take unattended instead of waiting for a user
// that a test run does not have.
inline void FailUnansweredBoxes() {
    SetMessageBoxHook([](const MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return UnattendedAnswer(request.buttons);
    });
}

// Answers every message box while it lives, recording what was asked; no box appears.
class AnswerBoxes {
public:
    explicit AnswerBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : previous_(SetMessageBoxHook([this](const MessageBoxRequest& request) {
              asked.push_back(request);
              return this->answer;
          })),
          answer(answer) {}
    ~AnswerBoxes() { SetMessageBoxHook(std::move(previous_)); }
    AnswerBoxes(const AnswerBoxes&) = delete;
    AnswerBoxes& operator=(const AnswerBoxes&) = delete;

private:
    MessageBoxHook previous_;

public:
    QMessageBox::StandardButton answer;
    std::vector<MessageBoxRequest> asked;
};
