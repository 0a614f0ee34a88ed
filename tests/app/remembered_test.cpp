// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "app/recovery_copy.h"
#include "app/user_settings.h"
#include "files/layout_file.h"
#include "support/qt/answer_boxes.h"
#include "support/qt/main_window_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(UserSettings, WhatOneRunRemembersTheNextReads) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ferrovel/ferrovel.conf"));
    {
        UserSettings first;
        first.open(file);
        first.addRecentFile("/a.lot");
        first.addRecentFile("/b.lot");
        first.setFolder(QStringLiteral("Open Layout"), QStringLiteral("/layouts"));
        first.setWindow(QByteArray("geometry"), true);
    }
    UserSettings next;
    next.open(file);
    EXPECT_EQ(next.recentFiles(), Paths({"/b.lot", "/a.lot"}));
    EXPECT_EQ(next.folder(QStringLiteral("Open Layout")), QStringLiteral("/layouts"));
    EXPECT_EQ(next.folder(QStringLiteral("Save List")), QString());
    EXPECT_EQ(next.windowGeometry(), QByteArray("geometry"));
    EXPECT_TRUE(next.windowMaximized());
}

TEST(UserSettings, TwoRunsAtOnceKeepEachOthersRecentFiles) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ferrovel.conf"));
    UserSettings one;
    UserSettings other;
    one.open(file);
    other.open(file);
    one.addRecentFile("/one.lot");
    other.addRecentFile("/other.lot");
    EXPECT_EQ(one.recentFiles(), Paths({"/other.lot", "/one.lot"}));
    other.removeRecentFile("/one.lot");
    EXPECT_EQ(one.recentFiles(), Paths({"/other.lot"}));
}

TEST(UserSettings, WithoutAFileTheRunRemembersAndNothingIsWritten) {
    UserSettings memory;
    memory.open({});
    memory.addRecentFile("/a.lot");
    memory.setFolder(QStringLiteral("Load track"), QStringLiteral("/tracks"));
    EXPECT_EQ(memory.recentFiles(), Paths({"/a.lot"}));
    EXPECT_EQ(memory.folder(QStringLiteral("Load track")), QStringLiteral("/tracks"));
}

// A script run from the user's shell must leave the user's own settings alone.
TEST(UserSettings, BatchRunsUseOnlyAConfigFolderNamedOnPurpose) {
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/scratch/config");
    EXPECT_EQ(UserSettings::userFile(true),
              QStringLiteral("/scratch/config/ferrovel/ferrovel.conf"));
    EXPECT_EQ(UserSettings::userFile(false), UserSettings::userFile(true));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(UserSettings::userFile(true), QString());
    EXPECT_TRUE(
        UserSettings::userFile(false).endsWith(QLatin1String("/.config/ferrovel/ferrovel.conf")));
    qputenv("XDG_CONFIG_HOME", previous);
}

TEST(RememberedWindow, TheLastRunsPlaceComesBack) {
    AnswerBoxes boxes;
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ferrovel.conf"));
    {
        MainWindow first;
        first.settings().open(file);
        first.showRemembered();
        EXPECT_TRUE(first.isMaximized()) << "maximized when nothing is remembered";
        first.showNormal();
        first.setGeometry(40, 50, 640, 480);
        first.close();
    }
    MainWindow next;
    next.settings().open(file);
    next.showRemembered();
    EXPECT_FALSE(next.isMaximized());
    EXPECT_EQ(next.size(), QSize(640, 480));
}

class RecoveryTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window.recovery().setFolder(scratch.filePath(QStringLiteral("state/ferrovel")));
    }
    AppState& state() { return window.state(); }
    RecoveryCopy& recovery() { return window.recovery(); }
    bool copyExists() { return QFile::exists(recovery().path()); }
    // A copy as a run that was killed leaves it: its process is long gone.
    QString leaveCopy(const QByteArray& layout, const QByteArray& layoutFile) {
        QDir().mkpath(recovery().folder());
        const QString path = recovery().folder() + QStringLiteral("/recovery-999999999.lot");
        writeFile(path, layout);
        writeFile(recovery().folder() + QStringLiteral("/recovery-999999999.name"), layoutFile);
        return path;
    }

    QTemporaryDir scratch;
};

TEST_F(RecoveryTest, CopyIsTheLayoutFileWrittenOnlyWhileThereAreChanges) {
    EXPECT_FALSE(recovery().writeNow());
    EXPECT_FALSE(copyExists());

    state().layout.Modified = true;
    state().layout.LayerRoot[0]->number = 42;
    state().layout.LayerRoot[1]->number = 100042;
    ASSERT_TRUE(recovery().writeNow());
    // The numbers on screen stay until the user saves.
    EXPECT_EQ(state().layout.LayerRoot[0]->number, 42);
    EXPECT_EQ(state().layout.LayerRoot[1]->number, 100042);
    std::string text;
    WriteLayout(state(), text);
    EXPECT_EQ(readAll(recovery().path()).toStdString(), text);
    EXPECT_EQ(QFile::permissions(recovery().folder()) & (QFile::ReadOther | QFile::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_TRUE(recovery().leftBehind().empty());
}

TEST_F(RecoveryTest, SavingOrGivingUpTheWorkRemovesTheCopy) {
    AnswerBoxes boxes(QMessageBox::No);
    state().layout.Modified = true;
    ASSERT_TRUE(recovery().writeNow());
    window.dispatchCommand(Command::New);
    EXPECT_TRUE(copyExists()) << "the user kept the work";

    boxes.answer = QMessageBox::Yes;
    window.dispatchCommand(Command::New);
    EXPECT_FALSE(copyExists());

    state().layout.Modified = true;
    ASSERT_TRUE(recovery().writeNow());
    state().LayoutFileName = scratch.filePath(QStringLiteral("saved.lot")).toStdString();
    window.dispatchCommand(Command::Save);
    EXPECT_FALSE(state().layout.Modified);
    EXPECT_FALSE(copyExists());

    state().layout.Modified = true;
    ASSERT_TRUE(recovery().writeNow());
    window.dispatchCommand(Command::Exit);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(copyExists());
}

TEST_F(RecoveryTest, CopyLeftBehindIsOfferedAndNoDeletesIt) {
    AnswerBoxes boxes(QMessageBox::No);
    const QString left = leaveCopy("garbage", "/layouts/yard.lot");
    ASSERT_EQ(recovery().leftBehind().size(), 1u);
    window.offerRecovery();
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_TRUE(boxes.asked[0].text.contains(QLatin1String("recovery copy of yard from")));
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(recovery().leftBehind().empty());
}

TEST_F(RecoveryTest, OpenedCopyIsUnsavedWorkOnTheUsersFile) {
    AnswerBoxes boxes(QMessageBox::Yes);
    std::string text;
    WriteLayout(state(), text);
    state().layout.Modified = false;
    const QString left = leaveCopy(QByteArray::fromStdString(text), "/layouts/yard.lot");
    window.offerRecovery();
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(state().layout.Modified);
    EXPECT_EQ(state().LayoutFileName, "/layouts/yard.lot");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferrovel - yard"));
    EXPECT_TRUE(copyExists()) << "the work is kept safe again at once";
    EXPECT_EQ(window.settings().recentFiles(), Paths({"/layouts/yard.lot"}));
}

} // namespace
