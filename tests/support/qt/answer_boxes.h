// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/qt/message_box.h"

#include <vector>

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
