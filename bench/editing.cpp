// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/editing.h"

#include "app/app_state.h"
#include "support/layout_generator.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPiecesPerStretch = 1000;

// Lays straights one after the other at the open end of layer 0's main line. Every thousand
// pieces the new stretch is cut off again outside the timing, so the layout keeps its size.
void BM_NewTrkEndAtOpenEnd(benchmark::State& bench) {
    Platform platform;
    AppState state(platform);
    const GeneratorRows rows = GenerateLayout(state, static_cast<int>(bench.range(0)));
    TrackNode* start = state.layout.CurNode;
    int laid = 0;
    for (auto _ : bench) {
        NewTrkEnd(state, rows.straight);
        if (++laid == kPiecesPerStretch) {
            bench.PauseTiming();
            state.layout.CurNode = start;
            CutBehind(state);
            laid = 0;
            bench.ResumeTiming();
        }
    }
    bench.counters["nodes"] = static_cast<double>(bench.range(0));
}
BENCHMARK(BM_NewTrkEndAtOpenEnd)->Arg(1000)->Arg(32000);

} // namespace

BENCHMARK_MAIN();
