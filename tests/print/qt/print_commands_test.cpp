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

// Runs the print commands through a real main window, with the print dialog replaced by a function
// that prints to a PDF file. The replacement outlives a single test, so TearDown takes it away
// before the window fixture is torn down.
class PrintCommandsTest : public MainWindowFixture {
protected:
    void TearDown() override {
        SetPrintDialogRunner({});
        MainWindowFixture::TearDown();
    }

    bool checked(int id) { return window.commandAction(id)->isChecked(); }

    AnswerBoxes boxes;
};

TEST_F(PrintCommandsTest, PrintScaleMenuCarriesOneCheckMark) {
    EXPECT_TRUE(checked(2015));
    window.dispatchCommand(2017);
    EXPECT_EQ(window.state().print.PrintScale, 20.0);
    for (int id = 2014; id <= 2019; ++id) {
        EXPECT_EQ(checked(id), id == 2017) << id;
    }
    // Print scale and view scale are separate groups, so the mark of one does not clear that of
    // the other.
    EXPECT_TRUE(checked(2022)) << "the view keeps its own scale";
}

TEST_F(PrintCommandsTest, PrintCommandPrintsTheLayout) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    SetPrintDialogRunner(PrintToPdfFile(path, 1));
    window.dispatchCommand(3023);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    EXPECT_EQ(window.state().print.PrintTitle, "Ferrovel - (untitled)");
    // The job must finish without asking the user anything.
    EXPECT_TRUE(boxes.asked.empty());
}

TEST_F(PrintCommandsTest, ViewResizedWhilePrintingTakesItsSizeAfterTheJob) {
    QTemporaryDir dir;
    const PrintDialogRunner toFile = PrintToPdfFile(dir.filePath(QStringLiteral("out.pdf")), 1);
    LayoutView* view = window.layoutView();
    // The function refers to local variables, so it may run only while this test does. It starts a
    // timer and then hands over to the PDF printer, which makes the resize fall within the job.
    SetPrintDialogRunner([&](QPrinter& printer, QWidget* owner) {
        // Fires between pages, while the view state holds the printer's values.
        QTimer::singleShot(0, view,
                           [view] { view->resize(view->width() - 40, view->height() - 30); });
        return toFile(printer, owner);
    });
    window.dispatchCommand(3023);
    // The size saved before the job is out of date by now. The state must take the view's present
    // size, not the saved one.
    EXPECT_EQ(window.state().view.ViewWidth, view->viewport()->width());
    EXPECT_EQ(window.state().view.ViewHeight, view->viewport()->height());
}

} // namespace
