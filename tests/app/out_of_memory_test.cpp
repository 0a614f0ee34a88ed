// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/message_box.h"
#include "platform/qt/out_of_memory.h"

#include <gtest/gtest.h>
#include <new>

namespace {

// Tests the handler that runs when operator new finds no memory. A message box hook stands in for
// the real box: it records or counts the questions and gives the answer. Retry makes the handler
// return, so the allocation is tried again, while Cancel ends the program. The hook is shared by
// the whole process, so the first two tests put the previous one back.
TEST(OutOfMemory, AsksWithTheFatalBoxAndReturnsOnRetry) {
    std::vector<MessageBoxRequest> asked;
    const MessageBoxHook previous = SetMessageBoxHook([&](const MessageBoxRequest& request) {
        asked.push_back(request);
        return QMessageBox::Retry;
    });
    OutOfMemoryHandler();
    SetMessageBoxHook(previous);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].owner, nullptr);
    EXPECT_EQ(asked[0].caption, QStringLiteral("FATAL ERROR"));
    EXPECT_EQ(asked[0].text, QStringLiteral("Out of global memory\nStop another application and "
                                            "Retry\nor Cancel the current application"));
    EXPECT_EQ(asked[0].icon, QMessageBox::Critical);
    EXPECT_EQ(asked[0].buttons, QMessageBox::Retry | QMessageBox::Cancel);
}

TEST(OutOfMemory, RetryTriesTheSameRequestAgain) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's operator new never calls the new handler";
#endif
    InstallOutOfMemoryHandler();
    int asked = 0;
    const MessageBoxHook previous = SetMessageBoxHook([&](const MessageBoxRequest&) {
        // On the third question the handler goes away, so that the request finally fails.
        if (++asked == 3) {
            std::set_new_handler(nullptr);
        }
        return QMessageBox::Retry;
    });
    // Calling ::operator new directly keeps the compiler from dropping the unused allocation. No
    // machine can supply 2^62 bytes, so each attempt fails and asks once.
    EXPECT_THROW(static_cast<void>(::operator new (size_t{1} << 62)), std::bad_alloc);
    SetMessageBoxHook(previous);
    EXPECT_EQ(asked, 3);
}

TEST(OutOfMemoryDeathTest, CancelEndsTheProgram) {
    // The statement runs in a child process, so the hook set there never reaches the other tests.
    // The quoted text is matched against the child's stderr.
    EXPECT_EXIT(
        {
            SetMessageBoxHook([](const MessageBoxRequest&) { return QMessageBox::Cancel; });
            OutOfMemoryHandler();
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "Have a nice day");
}

} // namespace
