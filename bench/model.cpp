// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "support/layout_generator.h"
#include "view/recompute.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace {

long allocations = 0;

// A layout made once per size and kept for every benchmark that reads it.
struct Fixture {
    explicit Fixture(int nodes) : state(platform) {
        GenerateLayout(state, nodes);
        WalkLayout(state.layout, [this](TrackNode* node) { last = node; });
    }
    Platform platform;
    AppState state;
    // The last node in traversal order, which a search meets after every other.
    TrackNode* last = nullptr;
};

Fixture& LayoutOf(int nodes) {
    static std::map<int, std::unique_ptr<Fixture>> layouts;
    std::unique_ptr<Fixture>& slot = layouts[nodes];
    if (!slot) {
        slot = std::make_unique<Fixture>(nodes);
    }
    return *slot;
}

void BM_RecomputeLayout(benchmark::State& bench) {
    Fixture& f = LayoutOf(static_cast<int>(bench.range(0)));
    const long before = allocations;
    for (auto _ : bench) {
        RecomputeLayout(f.state);
    }
    bench.counters["allocations per run"] =
        static_cast<double>(allocations - before) / static_cast<double>(bench.iterations());
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// The yardstick: one sine and one cosine per node over the same count.
void BM_SinCosBaseline(benchmark::State& bench) {
    Fixture& f = LayoutOf(static_cast<int>(bench.range(0)));
    std::vector<double> angles;
    WalkLayout(f.state.layout, [&angles](TrackNode* node) { angles.push_back(node->angle); });
    for (auto _ : bench) {
        double sum = 0.0;
        for (double a : angles) {
            sum += std::sin(a) + std::cos(a);
        }
        benchmark::DoNotOptimize(sum);
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

void BM_FindNodeByNumber(benchmark::State& bench) {
    Fixture& f = LayoutOf(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(FindNodeByNumber(f.state.layout, f.last->number));
    }
}

// The last node of the last layer: the walk passes every other node of that layer first.
void BM_FindPredecessor(benchmark::State& bench) {
    Fixture& f = LayoutOf(static_cast<int>(bench.range(0)));
    Layout& layout = f.state.layout;
    TrackNode* saved = layout.CurNode;
    layout.CurNode = f.last;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(FindPredecessor(f.state));
    }
    layout.CurNode = saved;
}

BENCHMARK(BM_RecomputeLayout)->Arg(1000)->Arg(32000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SinCosBaseline)->Arg(1000)->Arg(32000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNodeByNumber)->Arg(32000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPredecessor)->Arg(32000)->Unit(benchmark::kMicrosecond);

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

BENCHMARK_MAIN();
