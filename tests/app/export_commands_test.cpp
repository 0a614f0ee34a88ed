// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/export_box.h"
#include "files/layout_commands.h"
#include "support/layout_generator.h"
#include "support/qt/answer_boxes.h"
#include "support/qt/main_window_fixture.h"
#include "view/recompute.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Plays the user's part in the modal dialogs to come, each step in the next one shown.
class ModalSteps {
public:
    using Step = std::function<void(QWidget*)>;

    // A command that opens a modal dialog does not return until it closes, so the steps run from a
    // timer, which the dialog's own event loop keeps firing. Every 5 ms it looks for a modal
    // widget other than the last one handled and gives it the next step, so one dialog never uses
    // up two steps.
    explicit ModalSteps(std::deque<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != current_ && !steps_.empty()) {
                current_ = modal;
                // Copied before the pop, which destroys the element that front() refers to.
                const Step step = steps_.front();
                steps_.pop_front();
                step(modal);
            }
        });
        timer_.start(5);
    }
    bool done() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
    // Becomes null when the dialog is destroyed, so a later dialog that happens to get the same
    // address still counts as new.
    QPointer<QWidget> current_;
    QTimer timer_;
};

// The step runs after this function has returned, so path and filter are captured by value. An
// empty filter leaves the dialog's file type as it is.
ModalSteps::Step chooseFile(const QString& path, const QString& filter = {}) {
    return [path, filter](QWidget* modal) {
        auto* box = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(box, nullptr);
        if (!filter.isEmpty()) {
            box->selectNameFilter(filter);
        }
        // The dialog leaves its name box alone while that has the focus, as the user may be
        // typing there, and once shown it may have taken the focus already.
        if (QWidget* focused = box->focusWidget()) {
            focused->clearFocus();
        }
        box->selectFile(path);
        // QFileDialog declares accept() protected, but it is public in QDialog; the call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(box)->accept();
    };
}

// The sheet counts that the dialog shows, as it opens and once the scale is chosen.
struct SheetCounts {
    QString opened;
    QString chosen;
};

// Finds the label by its controlId property. The fallback text makes a missing label show up as a
// failed comparison in the test.
QString sheetCount(ExportBox& box) {
    for (auto* label : box.findChildren<QLabel*>()) {
        if (label->property("controlId").toInt() == ExportBox::kSheetCount) {
            return label->text();
        }
    }
    return QStringLiteral("(none)");
}

// With accept false the dialog is cancelled and scaleId is not used. If counts is given, it is
// written while the dialog is open, so it must outlive the command that shows it; chosen is filled
// only when the dialog is accepted.
ModalSteps::Step options(int scaleId, bool accept = true, SheetCounts* counts = nullptr) {
    return [scaleId, accept, counts](QWidget* modal) {
        auto* box = qobject_cast<ExportBox*>(modal);
        ASSERT_NE(box, nullptr);
        if (counts != nullptr) {
            counts->opened = sheetCount(*box);
        }
        if (accept) {
            for (auto* radio : box->findChildren<QRadioButton*>()) {
                if (radio->property("controlId").toInt() == scaleId) {
                    // A click, unlike setting the state directly, also sends the clicked signal,
                    // as the user's own press would, before the count is read again.
                    radio->click();
                }
            }
            if (counts != nullptr) {
                counts->chosen = sheetCount(*box);
            }
            box->accept();
        } else {
            box->reject();
        }
    };
}

// Piece names on, at the scale.
ModalSteps::Step namedAt(int scaleId) {
    return [scaleId](QWidget* modal) {
        auto* box = qobject_cast<ExportBox*>(modal);
        ASSERT_NE(box, nullptr);
        for (auto* check : box->findChildren<QCheckBox*>()) {
            if (check->property("controlId").toInt() == ExportBox::kLabels) {
                // Set rather than clicked, so the names are on whatever state the box opened in.
                check->setChecked(true);
            }
        }
        for (auto* radio : box->findChildren<QRadioButton*>()) {
            if (radio->property("controlId").toInt() == scaleId) {
                radio->click();
            }
        }
        box->accept();
    };
}

// Binary mode keeps line ends as written, which the check for \r\n in the parts list relies on. A
// file that cannot be opened gives an empty string.
std::string contents(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int pdfPages(const std::string& pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        // The page tree's "/Type /Pages" also matches the search, so the twelfth character tells
        // them apart: one tree node and seven pages count as 7.
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    }
    return pages;
}

// Starts each test with the oval example open and gives it a temporary folder of its own, which is
// removed with the fixture. run() plays one command through its dialogs.
class ExportCommands : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        OpenLayoutFile(window.state(), std::string(FERROVEL_RESOURCES) + "/../examples/oval.lot");
    }

    void run(Command command, std::deque<ModalSteps::Step> steps) {
        // Must exist before the command is dispatched, because the dialogs open and close inside
        // that call.
        ModalSteps modal(std::move(steps));
        window.dispatchCommand(command);
        // Steps left over mean that fewer dialogs came up than the test expected.
        EXPECT_TRUE(modal.done());
    }

    QTemporaryDir folder;
};

TEST_F(ExportCommands, TheTypedExtensionOrTheChosenTypeDecides) {
    AnswerBoxes boxes;
    run(Command::Export,
        {chooseFile(folder.filePath("plan.svg")), options(ExportBox::kFirstScale + 3)});
    // rfind from position 0 can match only at the start, so this asks whether the file begins with
    // the text.
    EXPECT_EQ(contents(folder.filePath("plan.svg")).rfind("<?xml", 0), 0u);

    // A poster names its sheets before it is made: one at the print scale of 1:10, six and
    // their overview at 1:1.
    SheetCounts counts;
    // The name has no extension, so the chosen type supplies .pdf, and the six sheets with their
    // overview make the seven pages counted below.
    run(Command::Export, {chooseFile(folder.filePath("poster"), "Poster PDF on A4 sheets (*.pdf)"),
                          options(ExportBox::kFirstScale, true, &counts)});
    EXPECT_EQ(pdfPages(contents(folder.filePath("poster.pdf"))), 7);
    EXPECT_EQ(counts.opened, QStringLiteral("Sheets: 1 sheet"));
    EXPECT_EQ(counts.chosen, QStringLiteral("Sheets: 6 sheets and an overview"));

    // A parts list has no options, so the file dialog is the only step.
    run(Command::Export, {chooseFile(folder.filePath("list"), "CSV parts lists (*.csv)")});
    EXPECT_EQ(contents(folder.filePath("list.csv")).rfind("Name,Kind,Count,Length (mm)\r\n", 0),
              0u);

    run(Command::ExportPartsList, {chooseFile(folder.filePath("parts.csv"))});
    // The separate parts list command must write the same bytes as Export does with the CSV type.
    EXPECT_EQ(contents(folder.filePath("parts.csv")), contents(folder.filePath("list.csv")));
    EXPECT_TRUE(boxes.asked.empty());
}

TEST_F(ExportCommands, AModelTakesNoOptionsAndTheLayersShown) {
    AnswerBoxes boxes;
    // The file dialog is the only one answered: a model goes straight from its name to the file.
    run(Command::Export, {chooseFile(folder.filePath("oval"), "glTF 3D models (*.glb)")});
    const std::string glb = contents(folder.filePath("oval.glb"));
    EXPECT_EQ(glb.rfind("glTF", 0), 0u);
    EXPECT_NE(glb.find("\"name\":\"Layer 1\""), std::string::npos);
    run(Command::Export, {chooseFile(folder.filePath("oval.stl"))});
    // A binary STL begins with an 80-byte header and a 4-byte triangle count, so a larger file
    // holds at least some triangle data.
    EXPECT_GT(contents(folder.filePath("oval.stl")).size(), 84u);

    // Layer 1, the oval's, hidden behind the active layer 2: nothing to export.
    window.dispatchCommand(Command::ActivateLayer2);
    window.dispatchCommand(Command::DisplayLayer1);
    run(Command::Export, {chooseFile(folder.filePath("none.glb"))});
    EXPECT_FALSE(QFile::exists(folder.filePath("none.glb")));
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_TRUE(boxes.asked[0].text.contains(QStringLiteral("the chosen layers hold no track")));
}

TEST_F(ExportCommands, CancelledOptionsWriteNothingAndAFailureIsReported) {
    AnswerBoxes boxes;
    // The scale id 0 is a filler, since a cancelled dialog chooses none.
    run(Command::Export, {chooseFile(folder.filePath("plan.pdf")), options(0, false)});
    EXPECT_FALSE(QFile::exists(folder.filePath("plan.pdf")));

    // The folder "missing" is never made, so the file cannot be written, and the one message must
    // name the path.
    run(Command::Export,
        {chooseFile(folder.filePath("missing/plan.png")), options(ExportBox::kFitScale)});
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_TRUE(boxes.asked[0].text.contains(QStringLiteral("missing/plan.png")));
}

// Names that found no place clear of the others are said on the message pane once the file is
// written; an export that leaves none out says nothing there.
TEST_F(ExportCommands, NamesLeftOutAreSaidOnTheMessagePane) {
    AnswerBoxes boxes;
    AppState& state = window.state();
    run(Command::Export,
        {chooseFile(folder.filePath("plan.pdf")), namedAt(ExportBox::kFirstScale)});
    EXPECT_TRUE(QFile::exists(folder.filePath("plan.pdf")));
    // Guards the quiet case: the status text may hold something else, but no word of names left
    // out.
    EXPECT_EQ(state.statusText.find("left out"), std::string::npos) << state.statusText;

    // Short pieces with long names on a layer of their own crowd each other at 1:50.
    TrackType* shortPiece = AddStraightRow(state.library, "A-PIECE-WITH-A-LONG-NAME", 5.0);
    // Index 1 is layer 2, so the new row starts apart from the oval on layer 1.
    TrackNode* end = state.layout.LayerRoot[1];
    for (int i = 0; i < 30; ++i) {
        // Each call returns the new open end, which the next piece is joined to, so the thirty
        // pieces form one chain.
        end = AppendPiece(state, end, shortPiece);
    }
    RecomputeLayout(state);
    run(Command::Export,
        {chooseFile(folder.filePath("crowded.pdf")), namedAt(ExportBox::kFirstScale + 5)});
    EXPECT_TRUE(QFile::exists(folder.filePath("crowded.pdf")));
    const std::string said = state.statusText;
    // The message opens with the file's name without its folder. The number of names left out is
    // not checked, only the words after it.
    EXPECT_EQ(said.rfind("crowded.pdf: ", 0), 0u) << said;
    EXPECT_NE(said.find(" piece names left out where they would overlap"), std::string::npos)
        << said;
    EXPECT_TRUE(boxes.asked.empty());
}

} // namespace
