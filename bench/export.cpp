// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "export/qt/export_writers.h"
#include "files/atomic_file.h"
#include "print/print_pages.h"
#include "print/qt/qt_print_target.h"
#include "support/layout_generator.h"
#include "view/view_transform.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times printing to a PDF and writing export files, both on one generated layout that is built at
// the first call and then shared by the runs. The output goes to a temporary folder, where each
// pass writes over the file of the pass before. The Qt application object in main has to exist
// before the benchmarks run.
constexpr int kNodes = 32000;
constexpr double kScale = 50.0;
constexpr int kPrintDpi = 600;

// The generated layout of 32,000 nodes at 1:50, with node markers; each run writes a file.
struct Scene {
    Scene() {
        GenerateLayout(state, kNodes);
        state.LayoutFileName = "bench.lot";
        state.print.PrintScale = kScale;
        state.display.ShowBoxes = true;
    }

    Platform platform;
    // Takes platform in its initializer, so it has to stay declared after it.
    AppState state{platform};
    QTemporaryDir folder;
};

Scene& scene() {
    static Scene made;
    return made;
}

// What Print does to a PDF file on A4, the print dialog left out.
void BM_PrintToPdf(benchmark::State& bench) {
    Scene& s = scene();
    int sheets = 0;
    for (auto _ : bench) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(s.folder.filePath(QStringLiteral("print.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(kPrintDpi);
        // Has to come after the page size and resolution, which must be set before painting
        // begins. Declared after the printer, it is destroyed first, so finishing the PDF falls
        // within the timing.
        QPainter painter(&printer);
        QtPrintTarget target(printer, painter, nullptr);
        sheets = PrintedSheets(PrintPages(s.state, target));
    }
    bench.counters["sheets"] = sheets;
}

void BM_Export(benchmark::State& bench) {
    Scene& s = scene();
    ExportOptions options;
    options.format = static_cast<ExportFormat>(bench.range(0));
    options.sheets = static_cast<PosterPaper>(bench.range(1));
    options.scale = kScale;
    options.layers.fill(true);
    // The name depends on the format alone, so the PDF runs with and without poster sheets write
    // to the same file.
    const std::string path =
        s.folder.filePath(QStringLiteral("export.")).toStdString() + ExtensionOf(options.format);
    for (auto _ : bench) {
        // A non-empty result counts as failure. SkipWithError does not leave the loop by itself,
        // hence the break.
        if (!WriteExportFile(s.state, options, path).empty()) {
            bench.SkipWithError("export failed");
            break;
        }
    }
}

BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);
// Format (PDF, SVG, PNG, CSV) and poster paper (none, A4).
BENCHMARK(BM_Export)
    ->ArgNames({"format", "sheets"})
    ->Args({static_cast<int>(ExportFormat::Pdf), static_cast<int>(PosterPaper::None)})
    ->Args({static_cast<int>(ExportFormat::Pdf), static_cast<int>(PosterPaper::A4)})
    ->Args({static_cast<int>(ExportFormat::Svg), static_cast<int>(PosterPaper::None)})
    ->Args({static_cast<int>(ExportFormat::Png), static_cast<int>(PosterPaper::None)})
    ->Args({static_cast<int>(ExportFormat::Csv), static_cast<int>(PosterPaper::None)})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Set before the application is constructed, which is when Qt picks its platform plugin; no
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
