// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "platform/qt/control_id.h"
#include "print/qt/print_layout.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "support/qt/qt_print.h"
#include "view/recompute.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// Prints whole layouts into PDF files through the Qt printer and checks the pages, the progress
// dialog, cancelling and the reports of failure. A replaceable runner stands in for the print
// dialog and chooses the file and the number of copies. Since PrintLayout() returns only when the
// job is over, what happens during it is observed by a queued callback. Page counts and sizes are
// then read from the raw file, and page text through an outside tool.
struct PdfPages {
    int count = 0;
    QStringList sizes;
};

PdfPages ReadPdfPages(const QString& path) {
    QFile file(path);
    PdfPages pages;
    // A file that cannot be opened counts as no pages, which the test of cancelling relies on.
    if (!file.open(QIODevice::ReadOnly)) {
        return pages;
    }
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // search.
    const QString text = QString::fromLatin1(file.readAll());
    // The character after "Page" must not be an "s", or the "/Pages" node of the page tree would
    // be counted as a page.
    pages.count = static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page[^s]")));
    // Finds boxes that start at 0 0 only. Their sizes are in points and are rounded, as A4 is not
    // a whole number of them.
    QRegularExpression box("/MediaBox\\s*\\[\\s*0 0 ([\\d.]+) ([\\d.]+)\\s*\\]");
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        pages.sizes << QStringLiteral("%1x%2")
                           .arg(qRound(match.captured(1).toDouble()))
                           .arg(qRound(match.captured(2).toDouble()));
    }
    return pages;
}

class PrintLayoutTest : public ::testing::Test {
protected:
    PrintLayoutTest() {
        // Longer than the 29 characters the job title keeps, so the tests also see it cut.
        owner.setWindowTitle(QStringLiteral("Ferrovel - a layout with a long name.lot"));
        NewLayout(state);
        // 3000 mm across at 1:10 needs two A4 sheets side by side.
        AppendPiece(state, state.layout.LayerRoot[0], AddStraightRow(state.library, "L", 3000));
        RecomputeLayout(state);
        path = dir.filePath(QStringLiteral("layout.pdf"));
    }
    // The runner outlives the fixture, and one test's runner refers to a local variable.
    ~PrintLayoutTest() override { SetPrintDialogRunner({}); }

    // Runs fn once the first page is being printed, with the progress dialog open.
    void duringFirstPage(std::function<void(QWidget& dialog)> fn) {
        // The function is copied into the callback, which runs only after this method has
        // returned. If no visible progress dialog is found, it is never called, and the values a
        // test waits for stay at their defaults.
        QTimer::singleShot(0, [fn] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("ABORTDLG") && top->isVisible()) {
                    fn(*top);
                }
            }
        });
    }

    FakePlatform platform;
    AppState state{platform};
    QWidget owner;
    QTemporaryDir dir;
    QString path;
};

TEST_F(PrintLayoutTest, PrintsEverySheetOfEveryCopyOnA4) {
    SetPrintDialogRunner(PrintToPdfFile(path, 3));
    const uint32_t placements = state.layout.placements;
    EXPECT_TRUE(PrintLayout(owner, state, state));
    const PdfPages pages = ReadPdfPages(path);
    // Two sheets and their overview, three times.
    EXPECT_EQ(pages.count, 9);
    ASSERT_FALSE(pages.sizes.isEmpty());
    for (const QString& size : pages.sizes) {
        // A4, 210 x 297 mm, comes to 595 x 842 points.
        EXPECT_EQ(size, QStringLiteral("595x842"));
    }
    EXPECT_EQ(state.print.PrintCopies, 3);
    EXPECT_EQ(state.print.PrintTitle, "Ferrovel - a layout with a lo");
    EXPECT_EQ(state.layout.placements, placements);
}

TEST_F(PrintLayoutTest, ProgressDialogShowsTheJobWhileTheMainWindowIsBlocked) {
    SetPrintDialogRunner(PrintToPdfFile(path, 1));
    QString title;
    QString page;
    bool ownerBlocked = false;
    bool dialogEnabled = false;
    bool windowViewKept = false;
    const ViewState before = state.view;
    duringFirstPage([&](QWidget& dialog) {
        title = static_cast<QLabel*>(FindControl(&dialog, 400))->text();
        page = static_cast<QLabel*>(FindControl(&dialog, 405))->text();
        // Window modality blocks the owner, while the dialog itself has to stay enabled for its
        // cancel button to work.
        ownerBlocked = QApplication::activeModalWidget() == &dialog &&
                       dialog.parentWidget() == &owner &&
                       dialog.windowModality() == Qt::WindowModal;
        dialogEnabled = dialog.isEnabled();
        // Read in the middle of the job: the paper's scale and size must not show up in the
        // window's view.
        windowViewKept = state.view.XScale == before.XScale &&
                         state.view.XOrigin == before.XOrigin &&
                         state.view.ViewHeight == before.ViewHeight;
    });
    EXPECT_TRUE(PrintLayout(owner, state, state));
    EXPECT_EQ(title, QStringLiteral("Ferrovel - a layout with a lo"));
    // The job's progress text ends in a line feed, which the label does not show.
    EXPECT_EQ(page, QStringLiteral("overview of 2:1"));
    EXPECT_TRUE(ownerBlocked);
    EXPECT_TRUE(dialogEnabled);
    EXPECT_TRUE(windowViewKept);
    // The dialog has to be gone, not just hidden, when PrintLayout() returns.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_NE(top->objectName(), QLatin1String("ABORTDLG"));
    }
}

TEST_F(PrintLayoutTest, CancelGivesUpTheJobAndRestoresTheView) {
    SetPrintDialogRunner(PrintToPdfFile(path, 2));
    const ViewState before = state.view;
    duringFirstPage(
        [](QWidget& dialog) { static_cast<QPushButton*>(FindControl(&dialog, 2))->click(); });
    // A cancelled job still returns true, because it did start; false is for a job that never
    // began.
    EXPECT_TRUE(PrintLayout(owner, state, state));
    EXPECT_TRUE(state.print.PrintAborted);
    // Holds whether the file is missing or merely has no page in it.
    EXPECT_EQ(ReadPdfPages(path).count, 0);
    EXPECT_EQ(state.view.XScale, before.XScale);
    EXPECT_EQ(state.view.XOrigin, before.XOrigin);
    EXPECT_EQ(state.view.ViewHeight, before.ViewHeight);
}

// The text of the pages first..last of a PDF, as pdftotext reads it.
std::string pdfText(const QString& path, int first, int last) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"),
                QString::number(last), path, QStringLiteral("-")});
    // A failure is recorded but does not stop the test, which then goes on with whatever text was
    // read.
    EXPECT_TRUE(tool.waitForFinished() && tool.exitCode() == 0);
    return tool.readAllStandardOutput().toStdString();
}

// With piece names on, the sheets name the pieces on them, placed once for the job; the
// overview and a job with them off name none, and the pages are the same.
TEST_F(PrintLayoutTest, PieceNamesAreWrittenOnTheSheetsWhenSwitchedOn) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext is missing (tools/install-deps installs it)";
    }
    // Replaces the fixture's single straight by two of 1500 mm, which again make 3000 mm and two
    // sheets.
    NewLayout(state);
    TrackNode* end = state.layout.LayerRoot[0];
    for (const char* name : {"NAMED-1500-A", "NAMED-1500-B"}) {
        // Each piece is joined to the end that the one before it returned, so the two lie in a
        // row.
        end = AppendPiece(state, end, AddStraightRow(state.library, name, 1500));
    }
    RecomputeLayout(state);
    const QString named = dir.filePath(QStringLiteral("named.pdf"));
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    state.print.PrintPieceNames = true;
    SetPrintDialogRunner(PrintToPdfFile(named, 1));
    EXPECT_TRUE(PrintLayout(owner, state, state));
    state.print.PrintPieceNames = false;
    SetPrintDialogRunner(PrintToPdfFile(plain, 1));
    EXPECT_TRUE(PrintLayout(owner, state, state));

    // The overview, then two sheets.
    ASSERT_EQ(ReadPdfPages(named).count, 3);
    EXPECT_EQ(ReadPdfPages(plain).count, 3);
    // Both sheets are searched together, since a name is placed once and may fall on either.
    const std::string sheets = pdfText(named, 2, 3);
    EXPECT_NE(sheets.find("NAMED-1500-A"), std::string::npos) << sheets;
    EXPECT_NE(sheets.find("NAMED-1500-B"), std::string::npos) << sheets;
    EXPECT_EQ(pdfText(named, 1, 1).find("NAMED-1500"), std::string::npos);
    const std::string without = pdfText(plain, 1, 3);
    EXPECT_EQ(without.find("NAMED-1500"), std::string::npos) << without;
    // Shows that the tool does find text in this file, without which the missing names would prove
    // nothing.
    EXPECT_NE(without.find("page 1:1 of 2:1"), std::string::npos) << without;
}

TEST_F(PrintLayoutTest, CancelledPrintDialogPrintsNothing) {
    QString caption;
    SetPrintDialogRunner([&caption](QPrinter&, QWidget*, const QString& asked) {
        caption = asked;
        // False is how the runner reports that the user dismissed the dialog.
        return false;
    });
    EXPECT_FALSE(PrintLayout(owner, state, state));
    // The caption counts the sheets on the paper that the dialog starts with: two on A4.
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Print - "))) << caption.toStdString();
    // A printer of its own, set to A4 upright, so the expected caption does not hang on the
    // system's default paper.
    QPrinter a4(QPrinter::HighResolution);
    a4.setPageSize(QPageSize(QPageSize::A4));
    a4.setPageOrientation(QPageLayout::Portrait);
    EXPECT_EQ(PrintDialogCaption(state, a4), QStringLiteral("Print - 2 sheets and an overview"));
    // Dismissing the dialog is no failure, so there is no warning, and as no job ran the window
    // needs no repaint.
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_EQ(platform.invalidations, 0);
}

TEST_F(PrintLayoutTest, AJobThatCannotStartIsReportedWithTheReason) {
    // A folder with the name of a PDF file, for the second case: the path exists but cannot be
    // written as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sheets.pdf")));
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"missing/layout.pdf", "cannot save: the folder does not exist"},
        {"sheets.pdf", "cannot save: sheets.pdf is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        platform.warnings.clear();
        SetPrintDialogRunner(PrintToPdfFile(dir.filePath(QString::fromUtf8(c.file)), 1));
        EXPECT_FALSE(PrintLayout(owner, state, state));
        // The warning is one text, a general first line and the reason on the second. Comparing
        // the whole list also rules out a second warning.
        EXPECT_EQ(platform.warnings, std::vector<std::string>{"Cannot print\n"s + c.reason});
    }
}

} // namespace
