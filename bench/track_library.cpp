// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "library/library_file.h"
#include "library/track_derivation.h"
#include "trackmenu/menu_hits.h"
#include "trackmenu/track_menu.h"
#include "view/qt/qt_canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kPaneWidth = 300;
constexpr int kPaneHeight = 800;
constexpr int kDpi = 96;
// The build must define FERROVEL_LIBRARIES as a string literal that names a folder;
// directory_iterator throws if that folder cannot be opened.
constexpr const char* kLibraries = FERROVEL_LIBRARIES;

// The largest library that the program ships.
std::string largestLibrary() {
    std::string largest;
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(kLibraries)) {
        // The strict comparison starts from zero, so an empty file is never chosen, and without a
        // candidate the returned path is empty.
        if (entry.path().extension() == ".trk" && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path().string();
        }
    }
    return largest;
}

void BM_LoadLargestShippedLibrary(benchmark::State& bench) {
    // Found before the loop, so the folder scan stays out of the measured time.
    const std::string path = largestLibrary();
    Platform platform;
    AppState state{platform};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(LoadTrackLibrary(state, path));
    }
    // The row count is read after the loop and so describes the table that the last load left
    // behind.
    bench.SetLabel(fs::path(path).filename().string() + ", " +
                   std::to_string(state.library.TrackTypeCount) + " rows");
}

// The yardstick: the same file read line by line, each line's bytes touched.
void BM_ReadTheSameFileLineByLine(benchmark::State& bench) {
    const std::string path = largestLibrary();
    for (auto _ : bench) {
        // Opened anew in each iteration, so the yardstick pays for opening the file as well as
        // reading it.
        std::ifstream in(path, std::ios::binary);
        size_t bytes = 0;
        for (std::string line; std::getline(in, line);) {
            bytes += line.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

// A library of 1,000 pieces in the 1,024 rows of a full table: straights, with a curve and a
// turnout in every 125 pieces.
struct ThousandPieces {
    ThousandPieces() {
        TrackLibrary& library = state.library;
        for (int i = 0; i < 1000; ++i) {
            const std::string name = "P" + std::to_string(i);
            // Over i = 0 to 999 the remainders 1 and 2 each occur 8 times, which gives 8 curves, 8
            // turnouts and 984 straights. Straight lengths cycle from 50 to 199, while curve radii
            // run from 201 (i = 1) to 1076 (i = 876).
            const DerivedLine line =
                i % 125 == 1   ? DeriveTrackTypes(LibraryKeyword::Curve, name, {200.0 + i, 15})
                : i % 125 == 2 ? DeriveTrackTypes(LibraryKeyword::Turnout, name, {111, 430, 15, 0})
                               : DeriveTrackTypes(LibraryKeyword::Straight, name, {50.0 + i % 150});
            for (const TrackType& row : line.rows) {
                // One piece may derive several rows, each appended at the running count. Nothing
                // here checks the table's size, so a changed mix of pieces must still fit it.
                library.TrackTypes[static_cast<size_t>(library.TrackTypeCount++)] = row;
            }
        }
    }

    // Declared before state, which is constructed from it and must be destroyed first.
    Platform platform;
    AppState state{platform};
};

void BM_TrackMenuFirstPaint(benchmark::State& bench) {
    ThousandPieces pieces;
    QImage image(kPaneWidth, kPaneHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        // Reset in every iteration, so each paint starts from the top of the menu.
        pieces.state.trackMenu.MenuScrollPos = 0;
        // The painter must end before the image goes; made inside the loop, its setup counts
        // towards each paint.
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        QtCanvas canvas(painter, kDpi, image.rect());
        PaintTrackMenu(canvas, pieces.state, kDpi, kDpi, kPaneWidth, kPaneHeight, true);
    }
}

// A click tested against the markers of a pane tall enough to show all 1,000 pieces.
void BM_TrackMenuHitTest(benchmark::State& bench) {
    ThousandPieces pieces;
    constexpr int kTall = 30000;
    // Only the markers matter here, so one row of pixels is enough: the canvas and the paint are
    // given the full 30,000 height without an image of that size.
    QImage image(kPaneWidth, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter, kDpi, QRect(0, 0, kPaneWidth, kTall));
    PaintTrackMenu(canvas, pieces.state, kDpi, kDpi, kPaneWidth, kTall, true);
    const TrackMenuState& menu = pieces.state.trackMenu;
    int y = 0;
    for (auto _ : bench) {
        // 7919 shares no factor with 30,000, so y takes every value from 0 to 29,999 before
        // repeating: 7919, 15838, 23757, then 31676 - 30000 = 1676.
        y = (y + 7919) % kTall;
        benchmark::DoNotOptimize(FindMenuHit(menu, 20, y));
    }
    bench.SetLabel(std::to_string(menu.MenuHitCount) + " markers");
}

BENCHMARK(BM_LoadLargestShippedLibrary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTheSameFileLineByLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrackMenuFirstPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrackMenuHitTest)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first; the run then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argv here, before the benchmark library parses the rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
