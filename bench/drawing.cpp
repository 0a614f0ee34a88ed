// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "support/layout_generator.h"
#include "view/qt/qt_canvas.h"
#include "view/recompute.h"
#include "view/track_drawing.h"
#include "view/view_transform.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <utility>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kDpi = 96;
constexpr int kFitAll = 0;

// A generated layout of `nodes` nodes in a full-HD view at 1:scale, centred on the layout's
// middle, or with scale 0 scaled down so that the whole layout fills the view. Node markers
// and node numbers are on.
struct Scene {
    Scene(int nodes, int scale) : image(kWidth, kHeight, QImage::Format_RGB32) {
        GenerateLayout(state, nodes);
        state.switches.ShowBoxes = true;
        state.switches.ShowNumbers = true;
        InitView(state.view, kWidth, kHeight, {508, 286, kWidth, kHeight});
        ComputeExtent(state);
        const ViewState& v = state.view;
        const double factor =
            scale == kFitAll ? 1.05 * std::max((v.XMax - v.XMin) / 508.0, (v.YMax - v.YMin) / 286.0)
                             : scale;
        SetScale(state.view, factor);
        state.view.XOrigin = (v.XMin + v.XMax) / 2.0 - kWidth / v.XScale / 2.0;
        state.view.YOrigin = (v.YMin + v.YMax) / 2.0 - kHeight / v.YScale / 2.0;
        RecomputeLayout(state);
    }

    Platform platform;
    AppState state{platform};
    QImage image;
};

Scene& sceneOf(const benchmark::State& bench) {
    static std::map<std::pair<int64_t, int64_t>, std::unique_ptr<Scene>> scenes;
    auto& scene = scenes[{bench.range(0), bench.range(1)}];
    if (!scene) {
        scene = std::make_unique<Scene>(static_cast<int>(bench.range(0)),
                                        static_cast<int>(bench.range(1)));
    }
    return *scene;
}

void BM_DrawLayout(benchmark::State& bench) {
    Scene& scene = sceneOf(bench);
    QPainter painter(&scene.image);
    for (auto _ : bench) {
        QtCanvas canvas(painter, kDpi, scene.image.rect());
        ViewDC dc = PrepareViewDC(canvas, scene.state);
        DrawLayout(dc);
        ReleaseViewDC(dc);
    }
}

// The yardstick: one line per piece, from the node to its first far end, straight through
// QPainter with nothing else drawn.
void BM_PlainLinePerPiece(benchmark::State& bench) {
    Scene& scene = sceneOf(bench);
    QPainter painter(&scene.image);
    for (auto _ : bench) {
        painter.setPen(QPen(Qt::black, 0));
        WalkLayout(scene.state.layout, [&painter](TrackNode* node) {
            if (node->ends() > 0) {
                const TrackNode* to = node->next[0];
                painter.drawLine(node->screenX, node->screenY, to->screenX, to->screenY);
            }
        });
    }
}

// What the layout view does on every paint: erase, then the whole paint.
void BM_WholeRepaint(benchmark::State& bench) {
    Scene& scene = sceneOf(bench);
    for (auto _ : bench) {
        scene.image.fill(Qt::white);
        QPainter painter(&scene.image);
        QtCanvas canvas(painter, kDpi, scene.image.rect());
        PaintLayout(canvas, scene.state);
    }
}

void scenes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"nodes", "scale"})->Unit(benchmark::kMillisecond);
    bench->Args({32000, 50})->Args({32000, 10})->Args({32000, kFitAll});
}

BENCHMARK(BM_DrawLayout)->Apply(scenes);
BENCHMARK(BM_PlainLinePerPiece)->Apply(scenes);
BENCHMARK(BM_WholeRepaint)
    ->ArgNames({"nodes", "scale"})
    ->Args({1000, 10})
    ->Args({1000, kFitAll})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
