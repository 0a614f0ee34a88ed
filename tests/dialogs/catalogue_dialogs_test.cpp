// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/catalogue_commands.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_import.h"
#include "dialogs/catalogue_import_dialog.h"
#include "dialogs/library_chooser.h"
#include "platform/qt/control_id.h"
#include "support/qt/main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Checks the catalogue import dialog by itself and then the import and load commands in a whole
// main window. Catalogue bytes are parsed and converted, and the result fills the dialog's tree of
// pieces, whose ticks drive the line about used places and the save button. The command tests run
// against a scratch data folder, with a timer answering the modal windows that would otherwise
// block them.
const std::string kData = FERROVEL_TEST_DATA "/catalogue/";

// The bytes must parse, because the catalogue is dereferenced without a check.
CatalogueImport convert(const std::string& bytes) {
    return ConvertCatalogue(*ReadXtpCatalogue(bytes).catalogue, BuiltinCatalogueScales());
}

// Finds the summary line by a word in its text and returns the first match. With no match the
// empty string makes the caller's check fail.
QString rowsText(const CatalogueImportDialog& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("places"))) {
            return label->text();
        }
    }
    return {};
}

// Gives null for a window without that control, which is how the import test tells the import
// dialog from other modal windows.
QAbstractButton* saveButton(const QWidget& dialog) {
    return qobject_cast<QAbstractButton*>(FindControl(&dialog, kIdSaveLibrary));
}

// A scratch user data folder for the test's length.
class CatalogueDialogs : public MainWindowFixture {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        home = fs::temp_directory_path() / ("ferrovel-import-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home / "ferrovel" / "libraries");
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied into a string because the setenv below may invalidate the pointer that getenv
        // returned.
        previousHome = old ? old : "";
        // Has to come before the base SetUp, so that whatever this reads from the environment
        // already points to the scratch folder.
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        MainWindowFixture::SetUp();
    }
    void TearDown() override {
        // The base is taken down first, while the folder and the variable it ran with are still in
        // place.
        MainWindowFixture::TearDown();
        setenv("XDG_DATA_HOME", previousHome.c_str(), 1);
        fs::remove_all(home);
    }

    // Plays the user's part in each modal window as it comes up, until the command returns.
    void run(Command command, std::function<void(QWidget&)> act) {
        // The timer and the flag are locals captured by reference. That works because the command
        // returns only after its modal windows have closed, and the timer stops when it is
        // destroyed.
        QTimer timer;
        bool pending = false;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // The flag stops later ticks from queuing a second act before the first has begun.
            if (modal != nullptr && modal->isVisible() && !pending) {
                pending = true;
                // Outside the timer's own call, so that a window the act opens is seen too.
                QMetaObject::invokeMethod(
                    modal,
                    [&, modal] {
                        // Cleared before the act, not after it: a click in the act may open
                        // another modal window, and its nested loop needs the ticks to work again.
                        // A window that stays open gets the act again, so the act should close it.
                        pending = false;
                        act(*modal);
                    },
                    Qt::QueuedConnection);
            }
        });
        timer.start(5);
        // Blocks in the event loops of the modal windows, so the timer must already be running.
        window.dispatchCommand(command);
    }

    fs::path home;
    std::string previousHome;
};

} // namespace

TEST(CatalogueImportDialog, TicksWhatFitsAndCountsTheRows) {
    const CatalogueImport kinds = convert(ReadCatalogueFile(kData + "kinds.xtp").bytes);
    CatalogueImportDialog dialog(kinds, kData + "kinds.xtp", nullptr);
    EXPECT_EQ(dialog.chosen(), std::vector<bool>(12, true));
    EXPECT_TRUE(
        rowsText(dialog).contains(QStringLiteral("they use 29 of the library's 1024 places.")));
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("Pieces"));
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    QTreeWidgetItem* turnouts = tree->topLevelItem(2);
    ASSERT_EQ(turnouts->text(0), QStringLiteral("Turnouts"));
    turnouts->setCheckState(0, Qt::Unchecked);
    // Unticking the heading alone takes its pieces out of the count: 29 falls to 15, so the
    // turnouts used 14 places.
    EXPECT_TRUE(rowsText(dialog).contains(QStringLiteral("they use 15 of the library's 1024")));
    EXPECT_TRUE(saveButton(dialog)->isEnabled());
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
    // With nothing ticked there is no library to save.
    EXPECT_FALSE(saveButton(dialog)->isEnabled());

    std::string many;
    // The counts checked below fit two places a piece and three more: 510 pieces need 1023 of the
    // 1024 places, while 511 would need 1025. So the dialog starts with 510 ticked.
    for (int i = 0; i < 520; ++i) {
        many += "TURNOUT N \"m\tcurve\t" + std::to_string(i) +
                "\"\n\tE 0 0 270\n\tE 3.937008 1.054914 60\nEND\n";
    }
    CatalogueImportDialog full(convert(many), "many.xtp", nullptr);
    const std::vector<bool> chosen = full.chosen();
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), true), 510);
    EXPECT_TRUE(saveButton(full)->isEnabled());
    // Ticking the heading brings back the ten pieces left out, and 520 * 2 + 3 = 1043 is over the
    // limit, which blocks saving.
    full.findChild<QTreeWidget*>(QStringLiteral("Pieces"))
        ->topLevelItem(0)
        ->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(rowsText(full).contains(
        QStringLiteral("they use 1043 of the library's 1024 places, too many.")));
    EXPECT_FALSE(saveButton(full)->isEnabled());
}

TEST_F(CatalogueDialogs, ImportTrackSavesTheLibraryInTheUsersFolderAndLoadsIt) {
    window.state().libraryLock.TrackLibraryChangeable = true;
    run(Command::ImportTrack, [&](QWidget& modal) {
        // Both file dialogs come through here, but only the one that opens the catalogue gets a
        // name typed in; the other is accepted with what it proposes. The cast to QDialog is
        // needed because QFileDialog makes accept protected.
        if (auto* files = qobject_cast<QFileDialog*>(&modal)) {
            if (files->windowTitle() == QStringLiteral("Import track")) {
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                    ->setText(QString::fromStdString(kData + "kinds.xtp"));
            }
            // The save dialog offers the user's libraries folder and a name from the catalogue.
            static_cast<QDialog*>(files)->accept();
        } else if (QAbstractButton* save = saveButton(modal)) {
            // The save dialog opens from inside this click, so the act is entered again before the
            // click returns.
            save->click();
        }
    });
    const fs::path saved = home / "ferrovel" / "libraries" / "kinds.trk";
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(window.state().library.LibraryPath, saved.string());
    // The 29 places are those the dialog counted for this catalogue when all its pieces are
    // ticked.
    EXPECT_EQ(window.state().library.TrackTypeCount, 1 + 29);
}

TEST_F(CatalogueDialogs, LoadTrackOffersTheLibrariesFoundBesideTheFileDialog) {
    // The file has to be there before the command runs, so that the chooser can find it.
    fs::copy_file(FERROVEL_TEST_DATA "/lot_test.trk", home / "ferrovel" / "libraries" / "mine.trk");
    window.state().libraryLock.TrackLibraryChangeable = true;
    QStringList listed;
    run(Command::LoadTrack, [&](QWidget& modal) {
        auto* chooser = modal.findChild<LibraryChooser*>();
        ASSERT_NE(chooser, nullptr);
        auto* list = chooser->findChild<QTreeWidget*>();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            // Column 4 holds the group and the tool tip the full path. Both are kept for the check
            // after the window has closed and for its failure message.
            listed << list->topLevelItem(i)->text(4) + ": " + list->topLevelItem(i)->toolTip(0);
            if (list->topLevelItem(i)->toolTip(0).endsWith(QStringLiteral("mine.trk"))) {
                list->setCurrentItem(list->topLevelItem(i));
            }
        }
        // The row must be current before this, since the buttons act on the chosen library.
        for (QPushButton* button : chooser->findChildren<QPushButton*>()) {
            button->click();
        }
    });
    EXPECT_TRUE(listed.contains(
        QStringLiteral("Yours: ") +
        QString::fromStdString((home / "ferrovel" / "libraries" / "mine.trk").string())))
        << listed.join(u'\n').toStdString();
    EXPECT_EQ(window.state().library.LibraryPath,
              (home / "ferrovel" / "libraries" / "mine.trk").string());
}
