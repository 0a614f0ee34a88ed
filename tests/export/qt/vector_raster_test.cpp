// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/export_drawing.h"
#include "export/export_plan.h"
#include "export/qt/export_writers.h"
#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "support/layout_generator.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace {

constexpr const char* kDate = "2026-12-24";
// How far, in pixels of the raster, ink of one picture may lie from ink of the other.
constexpr int kReach = 3;

struct Plan {
    const char* layout;
    const char* folder;
    const char* library;
};

// The passing loop's turnouts meet again; every_piece holds each kind of piece, a turntable,
// three-way turnouts and crossings among them.
const Plan kPlans[] = {
    {"passing_loop.lot", FERROVEL_TEST_DATA, "libraries/maerklin-c-h0.trk"},
    {"oval.lot", FERROVEL_RESOURCES "/../examples", "roco-n.trk"},
    {"every_piece.lot", FERROVEL_RESOURCES "/../examples", "roco-n.trk"},
};

// Coarse enough to stay fast, fine enough that a stroke of the one picture is not lost in the
// other's.
struct Resolution {
    double scale;
    int dpi;
};
// At 1:1000 the node crosses of a plan overlap, and the PDF leaves out the strokes whose pixels
// are inked already; the raster is as fine as the vector page.
const Resolution kResolutions[] = {{1.0, 20},   {2.0, 30},   {5.0, 60},
                                   {10.0, 100}, {50.0, 150}, {1000.0, 600}};

// Whether some ink lies within kReach of each pixel.
class InkNear {
public:
    explicit InkNear(const std::vector<bool>& ink, int width, int height)
        : width_(width), height_(height),
          sums_(static_cast<size_t>(width + 1) * static_cast<size_t>(height + 1), 0) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) +
                                   (ink[static_cast<size_t>(y * width + x)] ? 1 : 0);
            }
        }
    }
    bool operator()(int x, int y) const {
        const int left = std::max(x - kReach, 0);
        const int top = std::max(y - kReach, 0);
        const int right = std::min(x + kReach + 1, width_);
        const int bottom = std::min(y + kReach + 1, height_);
        return sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top) > 0;
    }

private:
    int& at(int x, int y) { return sums_[static_cast<size_t>(y * (width_ + 1) + x)]; }
    int sum(int x, int y) const { return sums_[static_cast<size_t>(y * (width_ + 1) + x)]; }
    int width_;
    int height_;
    std::vector<int> sums_;
};

// Anything darker than the faint edge of a smoothed hairline, in any colour of a layer.
std::vector<bool> inkOf(const QImage& image, int rows) {
    std::vector<bool> ink(static_cast<size_t>(image.width() * rows));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ink[static_cast<size_t>(y * image.width() + x)] =
                std::min({qRed(p), qGreen(p), qBlue(p)}) < 250;
        }
    }
    return ink;
}

// "" when no ink of either picture lies farther than kReach from ink of the other, or else
// where the first such pixel is.
std::string strayInk(const QImage& a, const QImage& b, int rows) {
    const std::vector<bool> inkA = inkOf(a, rows);
    const std::vector<bool> inkB = inkOf(b, rows);
    const InkNear nearA(inkA, a.width(), rows);
    const InkNear nearB(inkB, b.width(), rows);
    int strays = 0;
    std::string first;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const size_t i = static_cast<size_t>(y * a.width() + x);
            const char* which = inkA[i] && !nearB(x, y)   ? "vector"
                                : inkB[i] && !nearA(x, y) ? "PNG"
                                                          : nullptr;
            if (which) {
                if (strays++ == 0) {
                    first = std::string(which) + " ink at " + std::to_string(x) + "," +
                            std::to_string(y);
                }
            }
        }
    }
    return strays == 0 ? std::string() : first + " and " + std::to_string(strays - 1) + " more";
}

class VectorRaster : public FilesTest {
protected:
    VectorRaster() {
        writeFile(path("default.frm"), readFile(std::string(FERROVEL_RESOURCES) + "/default.frm"));
    }

    void load(const Plan& plan) {
        const std::string library = plan.library;
        writeFile(path(library.substr(library.find_last_of('/') + 1)),
                  readFile(std::string(FERROVEL_RESOURCES) + "/" + library));
        writeFile(path(plan.layout), readFile(std::string(plan.folder) + "/" + plan.layout));
        ASSERT_TRUE(ReadLayout(state, path(plan.layout), false)) << plan.layout;
        state.LayoutFileName = path(plan.layout);
    }

    QByteArray exported(FilesContext& from, ExportFormat format, const Resolution& r,
                        bool rails = false) {
        ExportOptions options;
        options.layers.fill(true);
        options.rails = rails;
        options.grid = gridAndFrame;
        options.frame = gridAndFrame;
        options.format = format;
        options.scale = r.scale;
        options.dpi = r.dpi;
        const ExportBytes file = ExportFileBytes(from, options, kDate);
        EXPECT_EQ(file.result.status, ExportStatus::Done);
        return file.bytes;
    }

    // The file drawn by the tool at the size of the PNG. A hairline of the SVG is a pixel of
    // the vector resolution wide, too thin to leave ink at a coarse raster; it is widened to
    // one pixel of the raster, as the PDF's shows in any case, and keeps its place. The PDF is
    // drawn at the PNG's resolution from its corner: its page is a whole number of points,
    // up to half a point larger or smaller than the plan, and stretched to the PNG's size a
    // small page would move the plan by pixels.
    QImage rasterOf(QByteArray bytes, const char* extension, const QSize& size, int dpi) {
        const QString in = QString::fromStdString(path(std::string("plan.") + extension));
        const QString out = QString::fromStdString(path("raster.png"));
        if (std::string(extension) == "svg") {
            bytes.replace("stroke-width=\"1\"", QStringLiteral("stroke-width=\"%1\"")
                                                    .arg(static_cast<double>(kVectorDpi) / dpi)
                                                    .toUtf8());
        }
        writeFile(in.toStdString(), bytes.toStdString());
        const QString w = QString::number(size.width());
        const QString h = QString::number(size.height());
        QProcess tool;
        if (std::string(extension) == "pdf") {
            tool.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                        QString::number(dpi), in, QString::fromStdString(path("raster"))});
        } else {
            tool.start(QStringLiteral("rsvg-convert"),
                       {QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-w"), w,
                        QStringLiteral("-h"), h, QStringLiteral("-o"), out, in});
        }
        EXPECT_TRUE(tool.waitForFinished() && tool.exitCode() == 0)
            << tool.readAllStandardError().toStdString();
        const QImage drawn = QImage(out).convertToFormat(QImage::Format_RGB32);
        QImage sized(size, QImage::Format_RGB32);
        sized.fill(Qt::white);
        QPainter painter(&sized);
        painter.drawImage(0, 0, drawn);
        return sized;
    }
    // At the resolution, no ink of the vector files' rasters lies farther than kReach from ink
    // of the PNG, nor the other way round.
    void compareWithPng(FilesContext& from, const Resolution& r, bool rails,
                        const std::string& name) {
        const QImage png = QImage::fromData(exported(from, ExportFormat::Png, r, rails), "PNG")
                               .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(png.isNull());
        // The title block's text is set by each format's own fonts.
        const TitleBlock title = MakeTitleBlock(from, r.scale, kDate);
        const int rows = png.height() -
                         static_cast<int>(std::ceil(TitleHeightMm(title) * r.dpi / 25.4)) - kReach;
        for (const auto& [format, extension] :
             {std::pair{ExportFormat::Pdf, "pdf"}, std::pair{ExportFormat::Svg, "svg"}}) {
            const QImage vector =
                rasterOf(exported(from, format, r, rails), extension, png.size(), r.dpi);
            ASSERT_EQ(vector.size(), png.size()) << extension;
            EXPECT_EQ(strayInk(vector, png, rows), "")
                << name << " 1:" << r.scale << " " << extension << " at " << r.dpi << " dpi"
                << (rails ? " with rails" : "");
        }
    }
    // Every plan at every resolution.
    void compareWithPng(std::span<const Resolution> resolutions, bool rails) {
        if (!haveTools()) {
            GTEST_SKIP() << "pdftoppm or rsvg-convert is missing (tools/install-deps installs it)";
        }
        for (const Plan& plan : kPlans) {
            load(plan);
            for (const Resolution& r : resolutions) {
                compareWithPng(state, r, rails, plan.layout);
            }
        }
    }
    // Grid and frame are drawn too, in one part at the finest resolution that holds the page.
    bool gridAndFrame = false;

    static bool haveTools() {
        for (const char* tool : {"pdftoppm", "rsvg-convert"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                return false;
            }
        }
        return true;
    }
};

// A vector export is drawn at a far finer resolution than its PNG, so that arcs and lines of
// pieces far outside a tile reach the ends of the window range there first.
TEST_F(VectorRaster, PdfAndSvgDrawTheTrackThatThePngShows) {
    compareWithPng(kResolutions, false);
}

// A page too long for the vector resolution's window coordinates has its grid and frame drawn
// at a coarser one, which the PDF and SVG scale to the page as the PNG does.
TEST_F(VectorRaster, PdfAndSvgDrawTheGridAndFrameThatThePngShows) {
    if (!haveTools()) {
        GTEST_SKIP() << "pdftoppm or rsvg-convert is missing (tools/install-deps installs it)";
    }
    gridAndFrame = true;
    load(kPlans[2]);
    compareWithPng(state, {1.0, 20}, false, "every_piece with grid and frame");
}

// A generated layout of thousands of nodes at 1:1000, whose strokes lie many to a pixel of the
// vector page.
TEST_F(VectorRaster, PdfAndSvgOfALargeLayoutAtASmallScaleDrawWhatThePngShows) {
    if (!haveTools()) {
        GTEST_SKIP() << "pdftoppm or rsvg-convert is missing (tools/install-deps installs it)";
    }
    AppState generated{platform};
    GenerateLayout(generated, 32000);
    compareWithPng(generated, {1000.0, 600}, false, "32000 generated nodes");
}

// Rails and sleepers where the resolution shows them, and the centre line where it does not;
// the PNGs are fine enough to show the sleepers that the finer vector pages draw.
TEST_F(VectorRaster, PdfAndSvgDrawTheRailsAndSleepersThatThePngShows) {
    const Resolution resolutions[] = {{1.0, 20}, {2.0, 40}, {10.0, 150}, {50.0, 150}};
    compareWithPng(resolutions, true);
}

} // namespace
