// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/qt/scene_view.h"

#include "app/app_state.h"
#include "support/layout_generator.h"
#include "view/baseboard.h"

#include <QApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

// Frames of the 3D view on a real display (run it under Xvfb for Mesa's software renderer):
// each iteration turns the camera a little and draws the whole layout into the view's
// framebuffer, read back so that the drawing is done; the wall time of an iteration is the time
// of one frame.
namespace {

constexpr int kNodes = 32000;
constexpr int kMillion = 1000000;

struct Shown {
    explicit Shown(int nodes) {
        GenerateLayout(state, nodes);
        state.frame = FrameOfBaseboard({RectangleShape(0, 0, 2000, 1200)});
        view = std::make_unique<SceneView>(state);
        view->resize(1280, 720);
        view->show();
        view->grabFramebuffer();
    }
    Platform platform;
    AppState state{platform};
    std::unique_ptr<SceneView> view;
};

Shown& shownOf(int nodes) {
    static std::map<int, std::unique_ptr<Shown>> shown;
    auto& one = shown[nodes];
    if (!one) {
        one = std::make_unique<Shown>(nodes);
    }
    return *one;
}

void BM_SceneFrame(benchmark::State& bench) {
    Shown& shown = shownOf(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        shown.view->orbit(0.02, 0.0);
        const QImage frame = shown.view->grabFramebuffer();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_SceneFrame)->Arg(kNodes)->Arg(kMillion)->Unit(benchmark::kMillisecond)->UseRealTime();

// The view built again after an edit, the upload of its buffers included.
void BM_SceneRefresh(benchmark::State& bench) {
    Shown& shown = shownOf(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        shown.view->refresh();
        const QImage frame = shown.view->grabFramebuffer();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_SceneRefresh)
    ->Arg(kNodes)
    ->Arg(kMillion)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        context.create();
        context.makeCurrent(&surface);
        const auto* renderer =
            reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
        benchmark::AddCustomContext("renderer", renderer != nullptr ? renderer : "none");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
