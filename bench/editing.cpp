// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/editing.h"

#include "app/app_state.h"
#include "editing/undo_commands.h"
#include "support/layout_generator.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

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
        NewTrkEnd(state, rows.straight, state.layout.FlexLength);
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

// A user's piece from the track menu, with its undo step recorded (1) or the history off (0),
// at the open end of a 32,000-node layout's main line; cut back as above, the history emptied
// with it.
void BM_LayPieceStep(benchmark::State& bench) {
    Platform platform;
    AppState state(platform);
    const GeneratorRows rows = GenerateLayout(state, 32000);
    state.history.recording = bench.range(0) != 0;
    TrackNode* start = state.layout.CurNode;
    int laid = 0;
    for (auto _ : bench) {
        LayPiece(state, rows.straight, state.layout.FlexLength);
        if (++laid == kPiecesPerStretch) {
            bench.PauseTiming();
            state.layout.CurNode = start;
            CutBehind(state);
            state.history.clear();
            laid = 0;
            bench.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LayPieceStep)->Arg(0)->Arg(1);

// Undo (0) or redo (1) of one laid piece each, over stretches of a thousand pieces laid and
// undone outside the timing.
void BM_UndoRedoPiece(benchmark::State& bench) {
    Platform platform;
    AppState state(platform);
    const GeneratorRows rows = GenerateLayout(state, 32000);
    const bool redo = bench.range(0) != 0;
    const auto refill = [&] {
        state.history.clear();
        for (int i = 0; i < kPiecesPerStretch; ++i) {
            LayPiece(state, rows.straight, state.layout.FlexLength);
        }
        if (redo) {
            for (int i = 0; i < kPiecesPerStretch; ++i) {
                UndoStep(state);
            }
        }
    };
    refill();
    for (auto _ : bench) {
        if (redo ? !state.history.canRedo() : !state.history.canUndo()) {
            bench.PauseTiming();
            if (redo) {
                while (state.history.canUndo()) {
                    UndoStep(state);
                }
            }
            refill();
            bench.ResumeTiming();
        }
        if (redo) {
            RedoStep(state);
        } else {
            UndoStep(state);
        }
    }
}
BENCHMARK(BM_UndoRedoPiece)->Arg(0)->Arg(1);

size_t heapInUse() {
    return mallinfo2().uordblks;
}

// What 10,000 single-piece steps hold: the heap grown by laying them with the history on, less
// the same with it off (the new nodes themselves belong to the layout).
void BM_HistoryOfTenThousandPieces(benchmark::State& bench) {
    double megabytes = 0.0;
    for (auto _ : bench) {
        size_t grown[2] = {};
        for (int recording = 0; recording < 2; ++recording) {
            Platform platform;
            AppState state(platform);
            const GeneratorRows rows = GenerateLayout(state, 32000);
            state.history.recording = recording != 0;
            const size_t before = heapInUse();
            for (int i = 0; i < 10000; ++i) {
                LayPiece(state, rows.straight, state.layout.FlexLength);
            }
            grown[recording] = heapInUse() - before;
        }
        megabytes = (static_cast<double>(grown[1]) - static_cast<double>(grown[0])) / 1e6;
    }
    bench.counters["history_MB"] = megabytes;
}
BENCHMARK(BM_HistoryOfTenThousandPieces)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
