// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/command_line.h"
#include "automation/qt/headless_export.h"
#include "export/qt/export_writers.h"
#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "support/layout_generator.h"
#include "view/recompute.h"
#include "view/view_transform.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs whole exports of small layouts and reads the results back with independent readers: Qt's
// SVG, XML and image classes, and the pdfinfo program for PDF. The fixture loads the oval and
// hands out options, and its page plan gives the size that a one-page export must have. Some tests
// take the bytes in memory, others write a file, and one checks that both ways agree. The last two
// also make exports fail, to see that the old file survives and that the message names the right
// file.
constexpr double kPointsPerMm = 72.0 / 25.4;

// The oval example, whose pieces lie within x 8..725 and y 60..444 mm, all on layer 1.
class ExportFiles : public FilesTest {
protected:
    ExportFiles() {
        for (const char* name : {"roco-n.trk", "default.frm"}) {
            writeFile(path(name), readFile(std::string(FERROVEL_RESOURCES) + "/" + name));
        }
        writeFile(path("oval.lot"),
                  readFile(std::string(FERROVEL_RESOURCES) + "/../examples/oval.lot"));
        EXPECT_TRUE(ReadLayout(state, path("oval.lot"), false));
        state.LayoutFileName = path("oval.lot");
        options.layers.fill(true);
    }

    ExportOptions optionsFor(ExportFormat format, double scale) const {
        ExportOptions o = options;
        o.format = format;
        o.scale = scale;
        return o;
    }
    // The page in mm of a one-page export at that scale.
    PagePlan page(double scale) const {
        // The extent is that of the oval, so the plan is of no use for another layout. The title
        // block is made for the same scale and date as the export, because a wide title can set
        // the page's width.
        return PlanPage({8, 60, 725, 444}, scale, MakeTitleBlock(state, scale, kDate));
    }

    // Pages and page size in points as pdfinfo reads them.
    struct PdfInfo {
        int pages = 0;
        double width = 0.0;
        double height = 0.0;
    };
    static PdfInfo pdfInfo(const std::string& file) {
        QProcess process;
        process.start(QStringLiteral("pdfinfo"), {QString::fromStdString(file)});
        // If the program cannot be started this fails too, and the sizes below then stay 0.
        EXPECT_TRUE(process.waitForFinished()) << "pdfinfo (poppler-utils) is needed";
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        PdfInfo info;
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                .match(text);
        EXPECT_TRUE(pages.hasMatch() && size.hasMatch()) << text.toStdString();
        info.pages = pages.captured(1).toInt();
        info.width = size.captured(1).toDouble();
        info.height = size.captured(2).toDouble();
        return info;
    }

    // A fixed date keeps the title, and with it the page, the same on whatever day the test runs.
    static constexpr const char* kDate = "2026-12-24";
    ExportOptions options;
};

TEST_F(ExportFiles, SvgIsInMillimetresWithANamedGroupPerLayer) {
    const ExportBytes file = ExportFileBytes(state, optionsFor(ExportFormat::Svg, 10.0), kDate);
    ASSERT_EQ(file.result.status, ExportStatus::Done);
    QSvgRenderer renderer(file.bytes);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_TRUE(renderer.elementExists(QStringLiteral("layer-1")));
    EXPECT_TRUE(renderer.elementExists(QStringLiteral("title")));
    // Every layer is chosen, but one without pieces gets no group.
    EXPECT_FALSE(renderer.elementExists(QStringLiteral("layer-2")));

    QXmlStreamReader reader(file.bytes);
    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_EQ(reader.name(), QLatin1String("svg"));
    const QXmlStreamAttributes root = reader.attributes();
    const QString width = root.value(QLatin1String("width")).toString();
    const QString height = root.value(QLatin1String("height")).toString();
    // The unit has to be there before the last two characters are chopped off as "mm" below.
    ASSERT_TRUE(width.endsWith(QLatin1String("mm")) && height.endsWith(QLatin1String("mm")));
    const PagePlan expected = page(10.0);
    EXPECT_NEAR(width.chopped(2).toDouble(), expected.widthMm, 1e-6);
    EXPECT_NEAR(height.chopped(2).toDouble(), expected.heightMm, 1e-6);
    EXPECT_NEAR(expected.picture.width, (717 + 100) / 10.0, 1e-9);
    const QStringList box = root.value(QLatin1String("viewBox")).toString().split(u' ');
    ASSERT_EQ(box.size(), 4);
    // With the view box as large as the page in millimetres, one unit of the drawing is one
    // millimetre.
    EXPECT_EQ(box[2].toDouble(), width.chopped(2).toDouble());
    EXPECT_EQ(box[3].toDouble(), height.chopped(2).toDouble());
    // The reader reports broken XML only when it gets there, so the rest of the file is read
    // before asking for errors.
    while (!reader.atEnd()) {
        reader.readNext();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

// The file is written as the plan is drawn, in stretches of a few thousand primitives, and
// holds what the same drawing gives in memory.
TEST_F(ExportFiles, SvgFileIsTheDrawingWrittenAsItIsMade) {
    // A chain of 5000 curves, each joined to the next node and closed by an END at node 5001. It
    // is long enough to be written in more than one stretch, which the oval alone might not show.
    std::string curves = "$ roco-n.trk\nF default.frm\nM mm\n+ 5001\n@ 1 1 0 0 0\n";
    for (int node = 1; node <= 5000; ++node) {
        curves += std::to_string(node) + " \"R1\" 0 " + std::to_string(node + 1) + "\n";
    }
    curves += "5001 \"END\" 0\nZ 1 0.00\n";
    writeFile(path("curves.lot"), curves);
    for (const char* name : {"oval.lot", "curves.lot"}) {
        ASSERT_TRUE(ReadLayout(state, path(name), false)) << name;
        state.LayoutFileName = path(name);
        const ExportOptions svg = optionsFor(ExportFormat::Svg, 10.0);
        const std::string out = path("plan.svg");
        ASSERT_EQ(WriteExportFile(state, svg, out), "") << name;
        // WriteExportFile takes no date, so the copy in memory uses the current one instead of
        // kDate; otherwise the titles would differ.
        const ExportBytes held = ExportFileBytes(state, svg, ExportDate());
        const std::string written = readFile(out);
        EXPECT_EQ(written, held.bytes.toStdString()) << name;

        // The strokes: polylines, and the runs of a path, which strokes of one pen share.
        QXmlStreamReader reader(held.bytes);
        int strokes = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement()) {
                continue;
            }
            strokes += reader.name() == QLatin1String("polyline");
            if (reader.name() == QLatin1String("path")) {
                // Each M in the path data starts a new run, so a path that joins several strokes
                // is counted as that many.
                strokes += static_cast<int>(reader.attributes().value("d").count(u'M'));
            }
        }
        EXPECT_FALSE(reader.hasError()) << name << ": " << reader.errorString().toStdString();
        // The 5000 curves must give more than two strokes each, so a stretch that went missing
        // from both outputs would show here.
        EXPECT_GT(strokes, std::string(name) == "oval.lot" ? 20 : 10000) << name;
        EXPECT_TRUE(QSvgRenderer(held.bytes).isValid()) << name;
    }
}

TEST_F(ExportFiles, PdfIsOnePageAsLargeAsThePlanAtItsScale) {
    for (const double scale : {1.0, 10.0, 50.0}) {
        const std::string out = path("plan.pdf");
        ASSERT_EQ(WriteExportFile(state, optionsFor(ExportFormat::Pdf, scale), out), "");
        const PdfInfo info = pdfInfo(out);
        const PagePlan expected = page(scale);
        EXPECT_EQ(info.pages, 1) << scale;
        // A tolerance of one point is about 0.35 mm. At 1:1 the picture is 817 mm wide, or about
        // 2316 points.
        EXPECT_NEAR(info.width, expected.widthMm * kPointsPerMm, 1.0) << scale;
        EXPECT_NEAR(info.height, expected.heightMm * kPointsPerMm, 1.0) << scale;
    }
}

TEST_F(ExportFiles, PosterOfTheOvalAtFullSizeTakesSixA4Sheets) {
    ExportOptions poster = optionsFor(ExportFormat::Pdf, 1.0);
    // Choosing a paper turns the single page into a poster of sheets.
    poster.sheets = PosterPaper::A4;
    const std::string out = path("poster.pdf");
    EXPECT_EQ(PosterSheetCount(state, poster), "6 sheets and an overview");
    ASSERT_EQ(WriteExportFile(state, poster, out), "");
    const PdfInfo info = pdfInfo(out);
    // Every sheet holds track; the overview comes first.
    EXPECT_EQ(info.pages, 7);
    // The sheets lie across, so the page is 297 mm wide, about 842 points. pdfinfo gives the size
    // of the first page, which is the overview.
    EXPECT_NEAR(info.width, 297 * kPointsPerMm, 1.0);
    EXPECT_NEAR(info.height, 210 * kPointsPerMm, 1.0);
}

TEST_F(ExportFiles, PngHasTheResolutionOnWhitePaper) {
    for (const int dpi : {72, 150}) {
        ExportOptions png = optionsFor(ExportFormat::Png, 5.0);
        png.dpi = dpi;
        const ExportBytes file = ExportFileBytes(state, png, kDate);
        ASSERT_EQ(file.result.status, ExportStatus::Done);
        const QImage image = QImage::fromData(file.bytes, "PNG");
        const PagePlan expected = page(5.0);
        // Pixels follow from the size on paper: the picture of 817 / 5 = 163.4 mm would be 463
        // pixels wide at 72 dpi.
        EXPECT_EQ(image.width(), std::lround(expected.widthMm * dpi / 25.4)) << dpi;
        EXPECT_EQ(image.height(), std::lround(expected.heightMm * dpi / 25.4)) << dpi;
        // The image also stores its resolution, in dots per metre: 72 dpi is 2835 and 150 dpi is
        // 5906.
        EXPECT_EQ(image.dotsPerMeterX(), std::lround(dpi / 0.0254)) << dpi;
        // The corner lies in the margin, so it shows the paper. A background left transparent or
        // black would fail here.
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << dpi;
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ink += image.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
        EXPECT_GT(ink, 1000) << dpi;
    }
}

// A target that cannot be replaced (here a folder, which no file may take the place of)
// keeps what it held, and no temporary file is left beside it.
TEST_F(ExportFiles, FailingTargetKeepsTheOldFile) {
    for (const ExportFormat format :
         {ExportFormat::Pdf, ExportFormat::Svg, ExportFormat::Png, ExportFormat::Csv}) {
        const std::string target = path(std::string("plan.") + ExtensionOf(format));
        std::filesystem::create_directory(target);
        // The file inside keeps the folder from being empty, so it cannot be quietly removed to
        // make room, and it shows whether the contents survive.
        writeFile(target + "/old", "old");
        const std::string message = WriteExportFile(state, optionsFor(format, 10.0), target);
        EXPECT_NE(message.find(target), std::string::npos) << message;
        EXPECT_TRUE(std::filesystem::is_directory(target));
        EXPECT_EQ(readFile(target + "/old"), "old");
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path("."))) {
            // Counts names that start with ".plan.", the form a temporary file beside the target
            // would have. The target itself has no leading dot.
            files += entry.path().filename().string().rfind(".plan.", 0) == 0;
        }
        EXPECT_EQ(files, 0) << ExtensionOf(format);
    }
    // An export that cannot be drawn leaves the file as it was too.
    writeFile(path("empty.pdf"), "old");
    ExportOptions none = optionsFor(ExportFormat::Pdf, 10.0);
    // With no layer chosen there is nothing to draw, so the export fails before there is anything
    // to put in the file's place.
    none.layers.fill(false);
    EXPECT_NE(WriteExportFile(state, none, path("empty.pdf")).find("empty.pdf"), std::string::npos);
    EXPECT_EQ(readFile(path("empty.pdf")), "old");

    // So does one beyond a limit, of every kind, the streamed SVG among them: a straight of
    // 100 m at 1:1.
    AppendPiece(state, state.layout.LayerRoot[7], AddStraightRow(state.library, "X", 100000.0));
    RecomputeLayout(state);
    for (const PosterPaper sheets : {PosterPaper::None, PosterPaper::A4}) {
        for (const ExportFormat format :
             {ExportFormat::Pdf, ExportFormat::Svg, ExportFormat::Png}) {
            // Sheets are tried with PDF only, which leaves four exports: three on one page and one
            // poster.
            if (sheets != PosterPaper::None && format != ExportFormat::Pdf) {
                continue;
            }
            const std::string target = path(std::string("large.") + ExtensionOf(format));
            // Written anew on each pass, since large.pdf is the target both with and without
            // sheets.
            writeFile(target, "old");
            ExportOptions large = optionsFor(format, 1.0);
            large.sheets = sheets;
            EXPECT_NE(WriteExportFile(state, large, target).find("Cannot export"),
                      std::string::npos)
                << target;
            // Comparing inside EXPECT_TRUE keeps a failure from printing what may be a very large
            // file.
            EXPECT_TRUE(readFile(target) == "old") << target;
            for (const auto& entry : std::filesystem::directory_iterator(path("."))) {
                EXPECT_NE(entry.path().filename().string().rfind(".large.", 0), 0u) << target;
            }
        }
    }
}

TEST_F(ExportFiles, HeadlessExportNamesTheFileThatFailed) {
    writeFile(path("garbage.lot"), fixture("garbage.bin"));
    writeFile(path("old.svg"), "old");
    struct Case {
        std::vector<std::string> args;
        int status;
        // What standard error says once the file is written, or the file a failure names.
        std::string named;
    };
    // Each successful case has its own output name, so a file left by an earlier case cannot pass
    // for a later one. Failures name the file at fault: the layout if it cannot be read, the
    // output if the chosen layer is empty or its folder does not exist.
    const Case cases[] = {
        {{"--export", "new.pdf", "--layers", "1", "--scale", "1:20", "oval.lot"}, 0, ""},
        {{"--export", "new.csv", "oval.lot"}, 0, ""},
        // A poster names its sheets, as the other messages are given.
        {{"--export", "poster.pdf", "--sheets", "A4", "--scale", "1:1", "oval.lot"},
         0,
         "ferrovel: poster.pdf: 6 sheets and an overview\n"},
        // Names that found no place are counted once the file is written; none at 1:1.
        {{"--export", "crowded.pdf", "--labels", "--scale", "1:100", "oval.lot"},
         0,
         "ferrovel: crowded.pdf: 2 piece names left out where they would overlap\n"},
        {{"--export", "named.svg", "--labels", "--scale", "1:1", "oval.lot"}, 0, ""},
        {{"--export", "old.svg", "missing.lot"}, 1, "missing.lot"},
        {{"--export", "old.svg", "garbage.lot"}, 1, "garbage.lot"},
        {{"--export", "old.svg", "--layers", "2", "oval.lot"}, 1, "old.svg"},
        {{"--export", "no/such/folder/new.png", "oval.lot"}, 1, "no/such/folder/new.png"},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        ASSERT_EQ(line.mode, CommandLine::Export) << line.error;
        std::ostringstream err;
        EXPECT_EQ(RunHeadlessExport(line, err), c.status) << err.str();
        if (c.status == 0) {
            // On success the whole of standard error must match, so an empty text means that
            // nothing may be said. A failure only has to contain the name.
            EXPECT_EQ(err.str(), c.named);
            EXPECT_TRUE(std::filesystem::is_regular_file(path(line.output)));
        } else {
            EXPECT_NE(err.str().find(c.named), std::string::npos) << err.str();
        }
        // Checked after every case, because three of the failing ones are aimed at this file.
        EXPECT_EQ(readFile(path("old.svg")), "old");
    }
    // The oval has twelve R1 curves, which shows that the file holds the parts of the layout named
    // on the command line.
    EXPECT_NE(readFile(path("new.csv")).find("R1,curve,12,"), std::string::npos);
}

} // namespace
