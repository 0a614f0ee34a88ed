// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dropped_file.h"
#include "app/main_window.h"
#include "app/recovery_copy.h"
#include "app/user_settings.h"
#include "files/layout_file.h"
#include "model/layout_history.h"
#include "support/qt/answer_boxes.h"
#include "support/qt/main_window_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

// A file that cannot be opened reads as empty, so callers cannot tell a missing file from an empty
// one; a comparison with the expected bytes fails in both cases.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open ends this function alone: the assertion returns from here, and the calling test
// runs on with the failure recorded. The file is opened without text mode, so the "\r\n" in a test
// layout reaches the disk unchanged.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(UserSettings, WhatOneRunRemembersTheNextReads) {
    const QTemporaryDir folder;
    // The ferrovel subfolder does not exist in the fresh temporary folder, so the settings have to
    // create it before anything can be kept.
    const QString file = folder.filePath(QStringLiteral("ferrovel/ferrovel.conf"));
    {
        UserSettings first;
        first.open(file);
        first.addRecentFile("/a.lot");
        first.addRecentFile("/b.lot");
        first.setFolder(QStringLiteral("Open Layout"), QStringLiteral("/layouts"));
        first.setWindow(QByteArray("geometry"), true);
        first.setLanguage(QStringLiteral("nl"));
    }
    UserSettings next;
    next.open(file);
    EXPECT_EQ(next.language(), QStringLiteral("nl"));
    // The file added last comes first: /a.lot and then /b.lot were added, and /b.lot leads the
    // list.
    EXPECT_EQ(next.recentFiles(), Paths({"/b.lot", "/a.lot"}));
    EXPECT_EQ(next.folder(QStringLiteral("Open Layout")), QStringLiteral("/layouts"));
    // Folders are kept under the name of their dialog, so the one set for "Open Layout" must not
    // show up for another name.
    EXPECT_EQ(next.folder(QStringLiteral("Save List")), QString());
    EXPECT_EQ(UserSettings().language(), QString()) << "none chosen: the system's";
    EXPECT_EQ(next.windowGeometry(), QByteArray("geometry"));
    EXPECT_TRUE(next.windowMaximized());
}

// Join's settings come back in the next run; values that the dialog could not have given keep
// the defaults.
TEST(UserSettings, JoinSettingsComeBackWithinTheirRanges) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ferrovel/ferrovel.conf"));
    {
        UserSettings first;
        first.open(file);
        // Nothing is stored yet, so these three are the defaults that the last part of the test
        // expects again.
        EXPECT_EQ(first.joinSettings().minRadius, 0.0);
        EXPECT_EQ(first.joinSettings().tolerance.distance, 1.0);
        EXPECT_EQ(first.joinSettings().tolerance.angle, 0.5);
        first.setJoinSettings({450.0, true, {0.3, 0.2}});
    }
    {
        UserSettings next;
        next.open(file);
        const JoinSettings join = next.joinSettings();
        EXPECT_EQ(join.minRadius, 450.0);
        EXPECT_TRUE(join.easements);
        EXPECT_EQ(join.tolerance.distance, 0.3);
        EXPECT_EQ(join.tolerance.angle, 0.2);
        // All three numbers are out of range, and each falls back by itself: radius 0.5 comes back
        // as 0.0, distance 9.0 as 1.0 and angle -1.0 as 0.5. The valid 450, 0.3 and 0.2 stored
        // before must not come back in their place.
        next.setJoinSettings({0.5, false, {9.0, -1.0}});
    }
    UserSettings last;
    last.open(file);
    const JoinSettings join = last.joinSettings();
    EXPECT_EQ(join.minRadius, 0.0);
    EXPECT_EQ(join.tolerance.distance, 1.0);
    EXPECT_EQ(join.tolerance.angle, 0.5);
}

// Both objects have the file open before either changes it. Adding a file must therefore extend
// the list as it now stands in the file; writing back a list read at opening would lose the other
// run's entry.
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
    // Removal crosses over too: the entry goes although the other object added it, and the first
    // sees this without opening the file again.
    other.removeRecentFile("/one.lot");
    EXPECT_EQ(one.recentFiles(), Paths({"/other.lot"}));
}

TEST(UserSettings, WithoutAFileTheRunRemembersAndNothingIsWritten) {
    UserSettings memory;
    // An empty path is a valid choice: the same object must still give back what it was told.
    memory.open({});
    memory.addRecentFile("/a.lot");
    memory.setFolder(QStringLiteral("Load track"), QStringLiteral("/tracks"));
    EXPECT_EQ(memory.recentFiles(), Paths({"/a.lot"}));
    EXPECT_EQ(memory.folder(QStringLiteral("Load track")), QStringLiteral("/tracks"));
}

// A script run from the user's shell must leave the user's own settings alone.
TEST(UserSettings, BatchRunsUseOnlyAConfigFolderNamedOnPurpose) {
    // The environment belongs to the whole process, so the value is saved before the test changes
    // it.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/scratch/config");
    // The argument true stands for a batch run. With the variable set, both kinds of run get the
    // same file. Without it, a batch run gets an empty path, which keeps its settings in memory,
    // while an ordinary run falls back to .config in the home folder.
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
        // The window was just shown maximized; it has to be normal before it gets the size that
        // the next run should restore.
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

// Each test has its own scratch folder with the recovery folder inside it, so no test finds the
// copies of another or those of a real run.
class RecoveryTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // This folder is not created here: the first copy written has to make it, or leaveCopy()
        // does.
        window.recovery().setFolder(scratch.filePath(QStringLiteral("state/ferrovel")));
    }
    AppState& state() { return window.state(); }
    RecoveryCopy& recovery() { return window.recovery(); }
    // Looks for this run's own copy. One made by leaveCopy() has another path, so a test can see
    // one go while the other appears.
    bool copyExists() { return QFile::exists(recovery().path()); }
    // A copy as a run that was killed leaves it: its process is long gone.
    QString leaveCopy(const QByteArray& layout, const QByteArray& layoutFile) {
        QDir().mkpath(recovery().folder());
        const QString path = recovery().folder() + QStringLiteral("/recovery-999999999.lot");
        writeFile(path, layout);
        // The two files share their stem: the .lot file holds the layout, the .name file the path
        // of the user's file it belongs to.
        writeFile(recovery().folder() + QStringLiteral("/recovery-999999999.name"), layoutFile);
        return path;
    }

    QTemporaryDir scratch;
};

TEST_F(RecoveryTest, CopyIsTheLayoutFileWrittenOnlyWhileThereAreChanges) {
    // A false result here means that there was nothing to write, not that writing failed.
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
    // Written only after the numbers are checked, so those checks see the effect of writeNow()
    // alone.
    WriteLayout(state(), text);
    EXPECT_EQ(readAll(recovery().path()).toStdString(), text);
    // The mask keeps the read rights of group and others, and none may be left: unsaved work is
    // for its owner's eyes.
    EXPECT_EQ(QFile::permissions(recovery().folder()) & (QFile::ReadOther | QFile::ReadGroup),
              QFileDevice::Permissions());
    // The copy of a run that is still going does not count as left behind; otherwise a run would
    // offer the user its own work.
    EXPECT_TRUE(recovery().leftBehind().empty());
}

TEST_F(RecoveryTest, SavingOrGivingUpTheWorkRemovesTheCopy) {
    AnswerBoxes boxes(QMessageBox::No);
    state().layout.Modified = true;
    ASSERT_TRUE(recovery().writeNow());
    window.dispatchCommand(Command::New);
    EXPECT_TRUE(copyExists()) << "the user kept the work";

    // The box object stays in place and gives the new answer to every later question, including
    // the one that Exit may ask below.
    boxes.answer = QMessageBox::Yes;
    window.dispatchCommand(Command::New);
    EXPECT_FALSE(copyExists());

    // New left a layout without changes, for which writeNow() writes nothing, so the mark is set
    // again before each further copy.
    state().layout.Modified = true;
    ASSERT_TRUE(recovery().writeNow());
    // With a name set, Save has a file to write to and need not ask for one.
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
    // The content cannot be loaded, which does not matter here: answering No must delete the copy
    // without opening it.
    const QString left = leaveCopy("garbage", "/layouts/yard.lot");
    ASSERT_EQ(recovery().leftBehind().size(), 1u);
    window.offerRecovery();
    ASSERT_EQ(boxes.asked.size(), 1u);
    // The name shown is that of the user's file without folder and ending: /layouts/yard.lot gives
    // "yard". What follows "from" is left unchecked.
    EXPECT_TRUE(boxes.asked[0].text.contains(QLatin1String("recovery copy of yard from")));
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(recovery().leftBehind().empty());
}

TEST_F(RecoveryTest, OpenedCopyIsUnsavedWorkOnTheUsersFile) {
    AnswerBoxes boxes(QMessageBox::Yes);
    std::string text;
    WriteLayout(state(), text);
    // Cleared so that the mark found afterwards can come only from opening the copy.
    state().layout.Modified = false;
    const QString left = leaveCopy(QByteArray::fromStdString(text), "/layouts/yard.lot");
    window.offerRecovery();
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(state().layout.Modified);
    EXPECT_EQ(state().LayoutFileName, "/layouts/yard.lot");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferrovel - yard"));
    EXPECT_TRUE(copyExists()) << "the work is kept safe again at once";
    // The list gets the user's file, not the path of the recovery copy, which is gone by now.
    EXPECT_EQ(window.settings().recentFiles(), Paths({"/layouts/yard.lot"}));
}

// A copy that does not open stays where it is, and the user is told where; the layout on screen
// is left as it was.
TEST_F(RecoveryTest, CopyThatDoesNotOpenIsKept) {
    std::string whole;
    WriteLayout(state(), whole);
    // The first case is a whole layout preceded by a line that names a library that does not
    // exist; the second breaks off partway through the layout.
    const struct {
        const char* name;
        QByteArray text;
        const char* warning;
    } cases[] = {
        {"library missing", "$ nosuch.trk\r\n" + QByteArray::fromStdString(whole),
         "File not found: nosuch.trk"},
        {"truncated", "$ roco-n.trk\r\n+ 3\r\n@ 1 1 0 0 0\r\n  1 \"G1\" 0 2\r\n",
         "File load error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes are new in each round, so the indexes below start at the offer. The window is
        // shared: the first failure must leave it fit for the second case.
        AnswerBoxes boxes(QMessageBox::Yes);
        const QString left = leaveCopy(c.text, "/layouts/yard.lot");
        window.offerRecovery();
        // The offer comes first, a warning second and the message about the kept copy last. More
        // warnings may come between, hence the lower bound and back().
        ASSERT_GE(boxes.asked.size(), 3u);
        EXPECT_TRUE(boxes.asked[1].text.contains(QLatin1String(c.warning)));
        EXPECT_EQ(boxes.asked.back().text, QStringLiteral("The recovery copy of yard is kept as ") +
                                               left +
                                               QStringLiteral(": the next start offers it again."));
        EXPECT_TRUE(QFile::exists(left));
        // Both rounds write the same path, so a kept copy is counted once and not twice.
        EXPECT_EQ(recovery().leftBehind().size(), 1u);
        EXPECT_FALSE(state().layout.Modified);
        EXPECT_EQ(state().LayoutFileName, "");
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Ferrovel - (untitled)"));
    }
}

// The copy's library lies beside the user's file, however far from the folder the program was
// started in; the copy goes once its work is shown and kept safe by this run's own copy.
TEST_F(RecoveryTest, CopyFindsTheLibraryBesideTheUsersFile) {
    AnswerBoxes boxes(QMessageBox::Yes);
    QDir().mkpath(scratch.filePath(QStringLiteral("layouts")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERROVEL_TEST_DATA "/lot_test.trk"),
                            scratch.filePath(QStringLiteral("layouts/mylib.trk"))));
    QByteArray text = readAll(QStringLiteral(FERROVEL_TEST_DATA "/lot_branches.lot"));
    // The library gets a name that matches the file placed in the layouts folder, so it is found
    // only when the search starts from the user's file.
    text.replace("$ lot_test.trk", "$ mylib.trk");
    // The reference to lot_test.frm is taken out because that file is not copied to the layouts
    // folder.
    text.replace("F lot_test.frm", "");
    // The test does not create yard.lot itself; its path alone tells where to look for the
    // library.
    const QString yard = scratch.filePath(QStringLiteral("layouts/yard.lot"));
    const QString left = leaveCopy(text, yard.toUtf8());
    window.offerRecovery();
    // A single box, the offer, shows that the copy opened without a warning.
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_EQ(state().library.LibraryPath,
              scratch.filePath(QStringLiteral("layouts/mylib.trk")).toStdString());
    EXPECT_TRUE(state().layout.Modified);
    EXPECT_EQ(state().LayoutFileName, yard.toStdString());
    EXPECT_TRUE(copyExists());
}

TEST_F(RecoveryTest, AFolderThatCannotBeWrittenIsReportedOnceARun) {
    AnswerBoxes boxes(QMessageBox::Ok);
    // A plain file takes the name of the parent folder, so state/ferrovel cannot be created,
    // whatever rights the user running the test has.
    writeFile(scratch.filePath(QStringLiteral("state")), "a plain file");
    state().layout.Modified = true;
    EXPECT_FALSE(recovery().writeNow());
    // The second attempt fails as well but stays silent, so that repeated attempts do not bother
    // the user with the same message.
    EXPECT_FALSE(recovery().writeNow());
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text,
              QStringLiteral("Cannot write a recovery copy in ") + recovery().folder() +
                  QStringLiteral("\nYour unsaved work is not protected by recovery copies: save "
                                 "it to keep it."));
    state().layout.Modified = false;
    EXPECT_FALSE(recovery().writeNow());
    EXPECT_EQ(boxes.asked.size(), 1u);
}

// Yes to the discard question gives up the work only when another layout takes its place.
TEST_F(RecoveryTest, RefusedOpenKeepsTheEditedLayoutAndItsCopy) {
    AnswerBoxes boxes(QMessageBox::Yes);
    const std::string oval = FERROVEL_RESOURCES "/../examples/oval.lot";
    ASSERT_TRUE(drop({oval}));
    {
        // The change is made through LayoutEdit so that there is an undo step to lose; canUndo()
        // below shows that it outlives the refused file.
        LayoutEdit edit(state(), "Move");
        edit.touch(state().layout.LayerRoot[0]);
        state().layout.LayerRoot[0]->x += 25.0;
    }
    state().layout.Modified = true;
    ASSERT_TRUE(recovery().writeNow());
    std::string before;
    WriteLayout(state(), before);
    const std::string library = state().library.LibraryPath;
    const QString title = window.windowTitle();
    // The boxes counted below must be those of the second drop alone.
    boxes.asked.clear();

    // The drop counts as handled although the file is refused, so the result does not tell whether
    // a layout was opened.
    ASSERT_TRUE(drop({FERROVEL_RESOURCES "/../tests/scripts/bad_file/input/broken.lot"}));
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("Discard all editing?"));
    // The number of the faulty line is left open, so the test does not depend on where the reader
    // gives up.
    EXPECT_TRUE(boxes.asked[1].text.startsWith(QStringLiteral("File load error\nbroken.lot line ")))
        << boxes.asked[1].text.toStdString();
    EXPECT_TRUE(state().layout.Modified);
    EXPECT_EQ(state().LayoutFileName, oval);
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(state().library.LibraryPath, library);
    EXPECT_TRUE(state().history.canUndo());
    EXPECT_TRUE(copyExists());
    std::string after;
    WriteLayout(state(), after);
    // The written text covers the whole layout, including the node moved by 25: a partly loaded
    // file or a return to the saved oval would make it differ.
    EXPECT_EQ(after, before);
}

} // namespace
