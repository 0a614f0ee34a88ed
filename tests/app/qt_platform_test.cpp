// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_platform.h"
#include "controls/program_controls.h"
#include "controls/status_bar.h"
#include "support/qt/answer_boxes.h"
#include "support/qt/qt_print.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Tests the Qt side of the platform interface: message boxes, status bar, wait cursor, clipboard,
// title and file dialogs. Each test calls the platform and then looks at what reached Qt or a
// callback. The boxes object records every question in order and replies with its answer field, so
// no box waits for a user.
class QtPlatformTest : public ::testing::Test {
protected:
    QWidget owner;
    // Takes the address of owner, so owner has to be declared before it and outlive it.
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
    // The boxes are recorded in the order of the three calls, which is also the order of the
    // expected table. The size check above keeps the index inside that table.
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
    // Without a bar the call has to pass without effect.
    platform.setStatusPart(0, "before the bar");
    StatusBarControl* bar = StatusBarCreate(&owner, StatusFontPoints, StatusPaneWidths);
    // Creating the bar is not enough: until setStatusBar names it, the text is dropped and not
    // kept for later, so pane 1 stays empty.
    platform.setStatusPart(1, "no bar yet");
    EXPECT_EQ(bar->text(1), QString());
    platform.setStatusBar(bar);
    platform.setStatusPart(1, "-50");
    platform.setStatusPart(4, "ignored");
    EXPECT_EQ(bar->text(1), QStringLiteral("-50"));
    // Deleting the bar also takes it off its parent, so owner does not delete it again. The
    // platform still has to cope with the next call, which comes when the bar is gone.
    delete bar;
    platform.setStatusPart(0, "after the bar is gone");
}

TEST_F(QtPlatformTest, WaitCursorStaysUntilTheOutermostScopeEnds) {
    // The calls nest like a counter: two switch the cursor on, the first false leaves it shown,
    // and only the second takes it away.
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
    // The carriage return and line feed have to arrive unchanged.
    platform.setClipboardText("V 1\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("V 1\r\n"));
}

TEST_F(QtPlatformTest, TitleGoesToTheHandler) {
    std::string title = "unset";
    platform.setTitleHandler([&](const std::string& name) { title = name; });
    platform.setTitle("/tmp/yard.lot");
    EXPECT_EQ(title, "/tmp/yard.lot");
}

// Each file dialog starts where the same dialog was left, and learns the folder of the file chosen.
TEST_F(QtPlatformTest, FileDialogsStartInTheFolderTheyWereLastLeftIn) {
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("layouts")));
    const QString chosen = folder.filePath(QStringLiteral("layouts/yard.lot"));
    QFile file(chosen);
    // The file has to exist, because a dialog that opens files does not accept a missing one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    std::vector<std::pair<QString, QString>> remembered;
    std::vector<QString> asked;
    // The first function is asked for the starting folder by the dialog's title, the second is
    // told where the user ended up.
    platform.setFolderMemory({[&](const QString& dialog) {
                                  asked.push_back(dialog);
                                  return dialog == QLatin1String("Open Layout") ? folder.path()
                                                                                : QString();
                              },
                              [&](const QString& dialog, const QString& where) {
                                  remembered.emplace_back(dialog, where);
                              }});
    QString startedIn;
    // The choice has to be queued beforehand, because chooseOpenFile blocks until the dialog ends.
    // The timer fires inside the dialog's event loop, where the dialog can be found as a child of
    // owner.
    QTimer::singleShot(0, [&] {
        auto* dialog = owner.findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        startedIn = dialog->directory().absolutePath();
        dialog->selectFile(chosen);
        // QFileDialog declares accept as protected. The call through QDialog, where it is public,
        // still reaches the QFileDialog version.
        static_cast<QDialog*>(dialog)->accept();
    });
    const auto path = platform.chooseOpenFile({"Open Layout", "Layout files", "*.lot", "lot"});
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(startedIn, QDir(folder.path()).absolutePath());
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("Open Layout")});
    ASSERT_EQ(remembered.size(), 1u);
    EXPECT_EQ(remembered[0].first, QStringLiteral("Open Layout"));
    // What is learned is the folder of the chosen file, not the folder the dialog started in.
    EXPECT_EQ(remembered[0].second,
              QDir(folder.filePath(QStringLiteral("layouts"))).absolutePath());

    QTimer::singleShot(0, [&] { owner.findChild<QFileDialog*>()->reject(); });
    EXPECT_FALSE(platform.chooseSaveFile({"Save List", "List files", "*.txt", "txt"}).has_value());
    EXPECT_EQ(remembered.size(), 1u) << "a cancelled dialog learns nothing";
}

} // namespace
