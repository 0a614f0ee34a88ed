// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/export_writers.h"
#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "view/piece_labels.h"
#include "view/qt/qt_canvas.h"
#include "view/track_measures.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Loads example layouts into a test folder and checks how the names of their pieces are placed and
// exported. Each test calls load() first, which fills the state that exported() and pieceNames()
// then read. One test places the labels itself, with text measured on a canvas; the others run
// whole exports and look at their bytes, their text or the count of labels left out.
constexpr const char* kDate = "2026-12-24";
constexpr double kMmPerInch = 25.4;

std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(FERROVEL_RESOURCES) + "/../examples")) {
        if (entry.path().extension() == ".lot") {
            names.push_back(entry.path().filename().string());
        }
    }
    // A directory is listed in no fixed order; sorting gives the layouts the same order on every
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

class PieceNames : public FilesTest {
protected:
    // Runs before each test body, so both files are in place under the same path() as the layout
    // that load() writes.
    PieceNames() {
        for (const char* name : {"roco-n.trk", "default.frm"}) {
            writeFile(path(name), readFile(std::string(FERROVEL_RESOURCES) + "/" + name));
        }
    }

    // A failed ASSERT_TRUE returns from load() only: LayoutFileName stays as it was, and the
    // calling test goes on with the failure recorded.
    void load(const std::string& name) {
        writeFile(path(name), readFile(std::string(FERROVEL_RESOURCES) + "/../examples/" + name));
        ASSERT_TRUE(ReadLayout(state, path(name), false)) << name;
        state.LayoutFileName = path(name);
    }

    // Layers, resolution and date are fixed here, so two exports of one layout differ only in the
    // arguments passed.
    ExportBytes exported(ExportFormat format, double scale, bool labels, bool rails = false) {
        ExportOptions options;
        options.layers.fill(true);
        options.format = format;
        options.scale = scale;
        options.labels = labels;
        options.rails = rails;
        options.dpi = 50;
        ExportBytes file = ExportFileBytes(state, options, kDate);
        EXPECT_EQ(file.result.status, ExportStatus::Done);
        return file;
    }

    // The set folds pieces of one type together: ten pieces of the same type give one name to look
    // for, so a search shows that the name occurs, not how often.
    std::set<std::string> pieceNames() {
        std::set<std::string> names;
        WalkLayout(state.layout, [&](TrackNode* n) {
            if (!n->isOpenEnd()) {
                names.insert(n->type->name);
            }
        });
        return names;
    }
};

} // namespace

// The names in the export's own type at 1:1, measured as a vector page measures them: every
// piece of each example gets its name, and no two names meet.
TEST_F(PieceNames, AtFullSizeTheExamplesNameEveryPieceWithoutOverlapsInTheExportsType) {
    // The painter needs a device, but the canvas only measures text here, so a tiny image will do.
    QImage image(16, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    constexpr int kDpi = 600;
    QtCanvas canvas(painter, kDpi, QRect(0, 0, 16, 16));
    canvas.setFont(Font{"arial", 6});
    // 600 / 25.4 is about 23.6 pixels to the millimetre, so a text 236 pixels wide takes up about
    // 10 mm of the plan at 1:1.
    const double pxPerMm = kDpi / kMmPerInch;
    std::array<bool, kLayerCount> layers{};
    layers.fill(true);
    for (const std::string& name : exampleNames()) {
        load(name);
        RecomputeLayout(state);
        const TrackMeasures measures =
            MeasuresOf(state.library.TrackGauge, state.library.ScaleName);
        // The distance passed is half of whichever is wider, gauge or sleepers: 9 and 15 would
        // give 7.5.
        const LabelPlacement placed = PlaceLabels(
            state.layout, layers, state.display,
            std::max(measures.gauge, measures.sleeperLength) / 2, [&](const std::string& text) {
                const TextExtent e = canvas.textExtent(text);
                return WorldSize{e.width / pxPerMm, e.height / pxPerMm};
            });
        EXPECT_EQ(placed.skipped, 0u) << name;
        size_t overlaps = 0;
        // Starting j after i takes each pair once and never sets a box against itself.
        for (size_t i = 0; i < placed.labels.size(); ++i) {
            for (size_t j = i + 1; j < placed.labels.size(); ++j) {
                overlaps += BoxesOverlap(placed.labels[i].box, placed.labels[j].box) ? 1 : 0;
            }
        }
        EXPECT_EQ(overlaps, 0u) << name;
        // Without labels the overlap count would be 0 as well, so a minimum number is asked for.
        EXPECT_GT(placed.labels.size(), 5u) << name;
    }
}

// Every format writes the names: a PDF's text holds each piece's name, a PNG and an SVG have
// more ink, and nothing is left out at 1:1.
TEST_F(PieceNames, EveryFormatWritesTheNames) {
    load("oval.lot");
    const ExportBytes pdf = exported(ExportFormat::Pdf, 1.0, true);
    EXPECT_EQ(pdf.result.labelsLeftOut, 0u);
    // The text is searched only where pdftotext is installed; elsewhere the count above is the
    // whole check of the PDF.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        writeFile(path("plan.pdf"), pdf.bytes.toStdString());
        QProcess tool;
        // The "-" sends the text to standard output instead of a file.
        tool.start(QStringLiteral("pdftotext"),
                   {QString::fromStdString(path("plan.pdf")), QStringLiteral("-")});
        ASSERT_TRUE(tool.waitForFinished());
        const std::string text = tool.readAllStandardOutput().toStdString();
        for (const std::string& name : pieceNames()) {
            EXPECT_NE(text.find(name), std::string::npos) << name;
        }
    }
    for (const ExportFormat format : {ExportFormat::Png, ExportFormat::Svg}) {
        const ExportBytes with = exported(format, 1.0, true);
        const ExportBytes without = exported(format, 1.0, false);
        EXPECT_EQ(with.result.labelsLeftOut, 0u);
        // Sizes of files are compared, not pixels: the two exports differ in the labels option
        // alone.
        EXPECT_GT(with.bytes.size(), without.bytes.size());
    }
}

// At 1:500 the names crowd the station: some are left out and counted.
TEST_F(PieceNames, CrowdedNamesAreCounted) {
    load("station.lot");
    EXPECT_GT(exported(ExportFormat::Pdf, 500.0, true).result.labelsLeftOut, 0u);
    // Names that were not asked for do not count as left out.
    EXPECT_EQ(exported(ExportFormat::Pdf, 500.0, false).result.labelsLeftOut, 0u);
}

// The parts list is the same whatever is chosen for the picture.
TEST_F(PieceNames, ThePartsListIgnoresStyleAndNames) {
    load("every_piece.lot");
    // Labels and rails both differ between the two calls, so equal bytes clear both options at
    // once.
    EXPECT_EQ(exported(ExportFormat::Csv, 1.0, true, true).bytes,
              exported(ExportFormat::Csv, 1.0, false, false).bytes);
}
