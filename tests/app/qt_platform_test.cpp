// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_platform.h"
#include "controls/program_controls.h"
#include "controls/status_bar.h"
#include "support/qt/answer_boxes.h"
#include "support/qt/qt_print.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class QtPlatformTest : public ::testing::Test {
protected:
    QWidget owner;
    QtPlatform platform{&owner};
    AnswerBoxes boxes;
};

TEST_F(QtPlatformTest, BoxesCarryTheProgramCaptionTheirIconAndButtons) {
    platform.showWarning("Missing file: roco-n.trk");
    platform.showFatal("zero node");
    platform.showMessage("plain");
    ASSERT_EQ(boxes.asked.size(), 3u);
    const struct {
        QMessageBox::Icon icon;
        QString text;
    } expected[] = {{QMessageBox::Warning, QStringLiteral("Missing file: roco-n.trk")},
                    {QMessageBox::Critical, QStringLiteral("zero node")},
                    {QMessageBox::NoIcon, QStringLiteral("plain")}};
    for (size_t i = 0; i < boxes.asked.size(); ++i) {
        EXPECT_EQ(boxes.asked[i].owner, &owner);
        EXPECT_EQ(boxes.asked[i].caption, QStringLiteral("Ferrovel"));
        EXPECT_EQ(boxes.asked[i].icon, expected[i].icon);
        EXPECT_EQ(boxes.asked[i].text, expected[i].text);
        EXPECT_EQ(boxes.asked[i].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

TEST_F(QtPlatformTest, YesNoQuestionIsTrueOnlyForYes) {
    boxes.answer = QMessageBox::Yes;
    EXPECT_TRUE(platform.askYesNo("Discard all editing?"));
    boxes.answer = QMessageBox::No;
    EXPECT_FALSE(platform.askYesNo("Discard all editing?"));
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(boxes.asked[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST_F(QtPlatformTest, StatusPartsGoToTheStatusBarOnceThereIsOne) {
    platform.setStatusPart(0, "before the bar");
    StatusBarControl* bar = StatusBarCreate(&owner, StatusFontPoints, StatusPaneWidths);
    platform.setStatusPart(1, "no bar yet");
    EXPECT_EQ(bar->text(1), QString());
    platform.setStatusBar(bar);
    platform.setStatusPart(1, "-50");
    platform.setStatusPart(4, "ignored");
    EXPECT_EQ(bar->text(1), QStringLiteral("-50"));
    delete bar;
    platform.setStatusPart(0, "after the bar is gone");
}

TEST_F(QtPlatformTest, WaitCursorStaysUntilTheOutermostScopeEnds) {
    platform.setWaitCursor(true);
    platform.setWaitCursor(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    platform.setWaitCursor(false);
    EXPECT_TRUE(platform.waitCursorShown());
    platform.setWaitCursor(false);
    EXPECT_FALSE(platform.waitCursorShown());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(QtPlatformTest, ClipboardTakesTheText) {
    platform.setClipboardText("V 1\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("V 1\r\n"));
}

TEST_F(QtPlatformTest, TitleGoesToTheHandler) {
    std::string title = "unset";
    platform.setTitleHandler([&](const std::string& name) { title = name; });
    platform.setTitle("/tmp/yard.lot");
    EXPECT_EQ(title, "/tmp/yard.lot");
}

} // namespace
