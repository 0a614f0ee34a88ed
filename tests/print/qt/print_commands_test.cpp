// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "print/qt/print_layout.h"
#include "support/qt/answer_boxes.h"
#include "support/qt/main_window_fixture.h"
#include "view/qt/layout_view.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Drives printing through the commands of the main window and checks the menu marks, the print
// state and the file that results. In place of the print dialog the tests install a runner that
// sends the job to a PDF file. That runner outlives the test that set it and may refer to its
// local variables, so it is cleared before the window fixture is torn down.
class PrintCommandsTest : public MainWindowFixture {
protected:
    void TearDown() override {
        SetPrintDialogRunner({});
        MainWindowFixture::TearDown();
    }

    bool checked(Command id) { return window.commandAction(id)->isChecked(); }

    AnswerBoxes boxes;
};

TEST_F(PrintCommandsTest, PrintScaleMenuCarriesOneCheckMark) {
    EXPECT_TRUE(checked(Command::PrintScale1to10));
    window.dispatchCommand(Command::PrintScale1to20);
    EXPECT_EQ(window.state().print.PrintScale, 20.0);
    // The six print scales follow one another in the command list, so counting from 1:1 reaches
    // them all.
    for (int k = 0; k < 6; ++k) {
        const Command id = NthCommand(Command::PrintScale1to1, k);
        EXPECT_EQ(checked(id), id == Command::PrintScale1to20) << CommandId(id);
    }
    EXPECT_TRUE(checked(Command::Scale1to10)) << "the view keeps its own scale";
}

// A choice of the sheets alone: it carries its check mark and leaves the view as it is.
TEST_F(PrintCommandsTest, PieceNamesSwitchCarriesItsCheckMark) {
    EXPECT_FALSE(checked(Command::PrintPieceNames));
    window.dispatchCommand(Command::PrintPieceNames);
    EXPECT_TRUE(window.state().print.PrintPieceNames);
    EXPECT_TRUE(checked(Command::PrintPieceNames));
    EXPECT_EQ(window.state().display.ShowText, false);
    window.dispatchCommand(Command::PrintPieceNames);
    EXPECT_FALSE(window.state().print.PrintPieceNames);
    EXPECT_FALSE(checked(Command::PrintPieceNames));
}

TEST_F(PrintCommandsTest, PrintCommandPrintsTheLayout) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    SetPrintDialogRunner(PrintToPdfFile(path, 1));
    window.dispatchCommand(Command::Print);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file signature is enough here to show that the job reached the printer and wrote a
    // document.
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    EXPECT_EQ(window.state().print.PrintTitle, "Ferrovel - (untitled)");
    EXPECT_TRUE(boxes.asked.empty());
}

TEST_F(PrintCommandsTest, ViewResizedWhilePrintingTakesItsSizeAfterTheJob) {
    QTemporaryDir dir;
    const PrintDialogRunner toFile = PrintToPdfFile(dir.filePath(QStringLiteral("out.pdf")), 1);
    LayoutView* view = window.layoutView();
    SetPrintDialogRunner([&](QPrinter& printer, QWidget* owner, const QString& caption) {
        // Fires between pages, while the view state holds the printer's values.
        QTimer::singleShot(0, view,
                           [view] { view->resize(view->width() - 40, view->height() - 30); });
        return toFile(printer, owner, caption);
    });
    window.dispatchCommand(Command::Print);
    // The size from before the job must not be put back over the new one: the state has to follow
    // the widget as it is now.
    EXPECT_EQ(window.state().view.ViewWidth, view->viewport()->width());
    EXPECT_EQ(window.state().view.ViewHeight, view->viewport()->height());
}

} // namespace
