// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "editing/editing.h"
#include "editing/join_command.h"
#include "support/layout_generator.h"
#include "units/numbers.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

namespace {

// A join refused would measure nothing: the run stops with its message.
class RefusalPlatform : public Platform {
public:
    void showMessage(const std::string& text) override { refusal = text; }
    std::string refusal;
};

constexpr int kJoinsPerStretch = 1000;

// The hit node, layer 8's root, put 600 mm ahead of the current node and 100 mm to its left,
// heading on (facing back, where it is an open end): Join lays an S of two pieces to it.
void aimAhead(AppState& state) {
    const TrackNode& cur = *state.layout.CurNode;
    TrackNode* hit = state.layout.LayerRoot[7];
    const double c = std::cos(cur.angle);
    const double s = std::sin(cur.angle);
    hit->x = cur.x + 600.0 * c - 100.0 * s;
    hit->y = cur.y + 600.0 * s + 100.0 * c;
    hit->angle = NormalizeAngle(cur.angle + (hit->isOpenEnd() ? 3.141592653589793 : 0.0));
    state.layout.NodeHit = hit;
}

// One Join from the open end of layer 0's main line, as the user gives it (undo step, status
// line and closing included), on a generated layout of N nodes; every 1000 joins the new
// stretch is cut off again outside the timing, and the history emptied with it.
void BM_JoinAtOpenEnd(benchmark::State& bench) {
    RefusalPlatform platform;
    AppState state(platform);
    const GeneratorRows rows = GenerateLayout(state, static_cast<int>(bench.range(0)));
    state.trackMenu.FlexType = rows.flex;
    TrackNode* start = state.layout.CurNode;
    int joined = 0;
    for (auto _ : bench) {
        // Within the timing, as pausing it would cost more than this.
        aimAhead(state);
        JoinCommand(state, rows.flex);
        if (!platform.refusal.empty()) {
            bench.SkipWithError(platform.refusal.c_str());
            break;
        }
        if (++joined == kJoinsPerStretch) {
            bench.PauseTiming();
            state.layout.CurNode = start;
            CutBehind(state);
            state.history.clear();
            joined = 0;
            bench.ResumeTiming();
        }
    }
    bench.counters["nodes"] = static_cast<double>(bench.range(0));
    bench.counters["builds"] = static_cast<double>(state.closings.builds());
}
BENCHMARK(BM_JoinAtOpenEnd)->Arg(8)->Arg(32000);

// What Join is measured against: three flexible pieces from the track menu, one after the
// other, at the same open end, cut back in the same way.
void BM_ThreeLays(benchmark::State& bench) {
    Platform platform;
    AppState state(platform);
    const GeneratorRows rows = GenerateLayout(state, static_cast<int>(bench.range(0)));
    TrackNode* start = state.layout.CurNode;
    int laid = 0;
    for (auto _ : bench) {
        LayPiece(state, rows.flex, 200.0);
        LayPiece(state, rows.flex, 200.0);
        LayPiece(state, rows.flex, 200.0);
        if (++laid == kJoinsPerStretch) {
            bench.PauseTiming();
            state.layout.CurNode = start;
            CutBehind(state);
            state.history.clear();
            laid = 0;
            bench.ResumeTiming();
        }
    }
    bench.counters["nodes"] = static_cast<double>(bench.range(0));
    bench.counters["builds"] = static_cast<double>(state.closings.builds());
}
BENCHMARK(BM_ThreeLays)->Arg(8)->Arg(32000);

} // namespace

BENCHMARK_MAIN();
