// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "geometry/placement.h"
#include "scene/gltf_file.h"
#include "scene/layout_mesh.h"
#include "support/layout_generator.h"
#include "view/baseboard.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

constexpr int kNodes = 32000;
constexpr int kMillion = 1000000;

struct Generated {
    explicit Generated(int nodes) {
        GenerateLayout(state, nodes);
        state.frame = FrameOfBaseboard({RectangleShape(0, 0, 2000, 1200)});
    }
    Platform platform;
    AppState state{platform};
};

Generated& layoutOf(int nodes) {
    static std::map<int, std::unique_ptr<Generated>> layouts;
    auto& layout = layouts[nodes];
    if (!layout) {
        layout = std::make_unique<Generated>(nodes);
    }
    return *layout;
}

size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The yardstick: the placement walk over every layer, which visits each node once as the mesh
// does.
void BM_PlaceLayout(benchmark::State& bench) {
    Generated& layout = layoutOf(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        PlaceLayout(layout.state);
    }
}
BENCHMARK(BM_PlaceLayout)->Arg(kNodes)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// The mesh of the whole layout and its board; the second argument is the detail (0 full,
// 1 coarse). The heap that the mesh holds is reported.
void BM_BuildLayoutMesh(benchmark::State& bench) {
    Generated& layout = layoutOf(static_cast<int>(bench.range(0)));
    MeshOptions options;
    options.detail = bench.range(1) == 0 ? MeshDetail::Full : MeshDetail::Coarse;
    double megabytes = 0.0;
    size_t triangles = 0;
    for (auto _ : bench) {
        const size_t before = heapInUse();
        const LayoutMesh mesh =
            BuildLayoutMesh(layout.state.layout, layout.state.library, layout.state.frame, options);
        megabytes = static_cast<double>(heapInUse() - before) / 1e6;
        triangles = mesh.triangleCount();
        benchmark::DoNotOptimize(mesh.groups.data());
    }
    bench.counters["mesh_MB"] = megabytes;
    bench.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_BuildLayoutMesh)
    ->Args({kNodes, 0})
    ->Args({kNodes, 1})
    ->Args({kMillion, 0})
    ->Args({kMillion, 1})
    ->Unit(benchmark::kMillisecond);

// The same built again into the mesh of the last build, as a view does after an edit.
void BM_RebuildLayoutMesh(benchmark::State& bench) {
    Generated& layout = layoutOf(static_cast<int>(bench.range(0)));
    MeshOptions options;
    options.detail = bench.range(1) == 0 ? MeshDetail::Full : MeshDetail::Coarse;
    LayoutMesh mesh;
    BuildLayoutMesh(layout.state.layout, layout.state.library, layout.state.frame, options, mesh);
    for (auto _ : bench) {
        BuildLayoutMesh(layout.state.layout, layout.state.library, layout.state.frame, options,
                        mesh);
        benchmark::DoNotOptimize(mesh.groups.data());
    }
}
BENCHMARK(BM_RebuildLayoutMesh)
    ->Args({kNodes, 0})
    ->Args({kNodes, 1})
    ->Args({kMillion, 0})
    ->Args({kMillion, 1})
    ->Unit(benchmark::kMillisecond);

// Writing the glTF file of the full mesh into a sink that only counts, as a file write would
// take it.
void BM_WriteGlb(benchmark::State& bench) {
    Generated& layout = layoutOf(static_cast<int>(bench.range(0)));
    const LayoutMesh mesh =
        BuildLayoutMesh(layout.state.layout, layout.state.library, layout.state.frame);
    size_t bytes = 0;
    for (auto _ : bench) {
        bytes = 0;
        WriteGlb(mesh, [&bytes](std::string_view piece) {
            bytes += piece.size();
            return true;
        });
    }
    bench.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteGlb)->Arg(kNodes)->Arg(kMillion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
