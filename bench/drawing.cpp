// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "support/layout_generator.h"
#include "view/layout_window.h"
#include "view/qt/qt_canvas.h"
#include "view/recompute.h"
#include "view/track_drawing.h"
#include "view/view_transform.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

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
        state.display.ShowBoxes = true;
        state.display.ShowNumbers = true;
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
        const ViewState& view = scene.state.view;
        WalkLayout(scene.state.layout, [&painter, &view](TrackNode* node) {
            if (node->ends() > 0) {
                const TrackNode* to = node->next[0];
                painter.drawLine(NodeWinX(view, *node), NodeWinY(view, *node), NodeWinX(view, *to),
                                 NodeWinY(view, *to));
            }
        });
    }
}

// The lines, arcs and circles that DrawLayout asks of its canvas for a scene and that reach into
// the view, kept to be drawn again plainly.
class PrimitiveRecorder : public Canvas {
public:
    struct Arc {
        QRect box;
        int start;
        int span;
    };

    void drawLine(int x1, int y1, int x2, int y2) override {
        if (mayShow(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2))) {
            lines.emplace_back(x1, y1, x2, y2);
        }
    }
    void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) override {
        if (!mayShow(box.left, box.top, box.right, box.bottom)) {
            return;
        }
        const QRect rect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
        const QPointF centre = QRectF(rect).center();
        auto degrees = [&](int x, int y) {
            return std::atan2(centre.y() - y, x - centre.x()) * 180.0 / M_PI;
        };
        const double from = degrees(x1, y1);
        double span = degrees(x2, y2) - from;
        span = span <= 0.0 ? span + 360.0 : span;
        arcs.push_back({rect, static_cast<int>(from * 16), static_cast<int>(span * 16)});
    }
    void drawEllipse(const WinRect& box) override {
        if (!mayShow(box.left, box.top, box.right, box.bottom)) {
            return;
        }
        arcs.push_back(
            {QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)), 0, 360 * 16});
    }
    void drawText(int, int, const std::string&) override {}
    TextExtent textExtent(const std::string& text) override {
        return {static_cast<int>(text.size()) * 6, 10};
    }
    int dpiY() const override { return kDpi; }
    bool mayShow(int left, int top, int right, int bottom) const override {
        return left < kWidth && right >= 0 && top < kHeight && bottom >= 0;
    }

    std::vector<QLine> lines;
    std::vector<Arc> arcs;
};

// The yardstick of a whole repaint: the same lines, arcs and circles that DrawLayout draws,
// with one pen straight through QPainter, after the same erase.
void BM_PlainLinesAndArcs(benchmark::State& bench) {
    Scene& scene = sceneOf(bench);
    PrimitiveRecorder recorder;
    ViewDC dc = PrepareViewDC(recorder, scene.state);
    DrawLayout(dc);
    ReleaseViewDC(dc);
    for (auto _ : bench) {
        scene.image.fill(Qt::white);
        QPainter painter(&scene.image);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLines(recorder.lines.data(), static_cast<int>(recorder.lines.size()));
        for (const PrimitiveRecorder::Arc& arc : recorder.arcs) {
            painter.drawArc(arc.box, arc.start, arc.span);
        }
    }
    bench.counters["lines"] = static_cast<double>(recorder.lines.size());
    bench.counters["arcs"] = static_cast<double>(recorder.arcs.size());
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

// A scroll by 50 mm and the repaint that follows, the one to and fro with the next.
void BM_ScrollAndRepaint(benchmark::State& bench) {
    Scene& scene = sceneOf(bench);
    int step = 50;
    for (auto _ : bench) {
        ScrollX(scene.state, step);
        step = -step;
        scene.image.fill(Qt::white);
        QPainter painter(&scene.image);
        QtCanvas canvas(painter, kDpi, scene.image.rect());
        PaintLayout(canvas, scene.state);
    }
}

// The search of a right click that hits nothing, so that it passes every node of every layer.
void BM_FindNodeAt(benchmark::State& bench) {
    Scene& scene = sceneOf(bench);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(
            FindNodeAt(scene.state.view, scene.state.layout, -30000, -30000, true));
    }
}

void scenes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"nodes", "scale"})->Unit(benchmark::kMillisecond);
    bench->Args({32000, 50})->Args({32000, 10})->Args({32000, kFitAll});
}

BENCHMARK(BM_DrawLayout)->Apply(scenes);
BENCHMARK(BM_PlainLinePerPiece)->Apply(scenes);
BENCHMARK(BM_PlainLinesAndArcs)->Apply(scenes);
BENCHMARK(BM_WholeRepaint)
    ->ArgNames({"nodes", "scale"})
    ->Args({32000, 50})
    ->Args({32000, kFitAll})
    ->Args({1000, 10})
    ->Args({1000, kFitAll})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollAndRepaint)
    ->ArgNames({"nodes", "scale"})
    ->Args({1000000, 10})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNodeAt)
    ->ArgNames({"nodes", "scale"})
    ->Args({1000000, 10})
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
