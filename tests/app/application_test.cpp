// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/message_box.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// A window whose next event handler fails as a command can.
struct FailingWidget : QWidget {
    std::function<void()> failure;
    // Counted before the failure is run, so events that throw are included.
    int handled = 0;

    void customEvent(QEvent*) override {
        ++handled;
        if (failure) {
            // The exchange empties failure before the call, so the throw cannot leave it armed and
            // the next event passes normally.
            std::exchange(failure, {})();
        }
    }
};

TEST(Application, AFailingEventIsReportedAndTheProgramGoesOn) {
    struct Case {
        std::function<void()> failure;
        QString reason;
    };
    // The second case throws std::length_error, as a reserve beyond max_size does, and is expected
    // to read like a lack of memory. The last throws an int, which carries no message.
    const Case cases[] = {
        {[] { throw std::bad_alloc(); }, QStringLiteral("Not enough memory")},
        {[] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); },
         QStringLiteral("Not enough memory")},
        {[] { throw std::runtime_error("disk gone"); }, QStringLiteral("disk gone")},
        {[] { throw 42; }, QStringLiteral("Unknown failure")},
    };
    std::vector<MessageBoxRequest> shown;
    // Records each request and answers it at once, so no box waits for a user.
    const MessageBoxHook previous = SetMessageBoxHook([&](const MessageBoxRequest& request) {
        shown.push_back(request);
        return QMessageBox::Ok;
    });
    FailingWidget widget;
    for (const Case& c : cases) {
        shown.clear();
        widget.failure = c.failure;
        QEvent failing(QEvent::User);
        EXPECT_FALSE(QApplication::sendEvent(&widget, &failing));
        ASSERT_EQ(shown.size(), 1u) << c.reason.toStdString();
        EXPECT_EQ(shown[0].text, QStringLiteral("Cannot carry out the command\n") + c.reason);
        EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
        QEvent next(QEvent::User);
        QApplication::sendEvent(&widget, &next);
        EXPECT_EQ(shown.size(), 1u) << "the next event is handled as usual";
    }
    // Four cases with two events each, one failing and one plain.
    EXPECT_EQ(widget.handled, 8);
    // The hook refers to the local vector shown, so it must not stay installed after the test
    // returns.
    SetMessageBoxHook(previous);
}

} // namespace
