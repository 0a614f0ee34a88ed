// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "check/track_check.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files/track_list.h"
#include "library/line_reader.h"
#include "model/nodes.h"
#include "support/layout_generator.h"
#include "units/numbers.h"
#include "view/baseboard.h"
#include "view/recompute.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Each file operation on a generated layout of 32,000 nodes (and the read and write also of
// 1,000,000) runs next to a plain loop over the same bytes, line by line, so that the ratios
// hold on any machine.
namespace {

constexpr int kNodes = 32000;
constexpr int kMillion = 1000000;

// The random tangle of the generator, or its tiled stations, which are clean as a finished
// layout is.
enum class Generated { Tangle, Stations };

struct Files {
    explicit Files(int nodes, Generated kind = Generated::Tangle) : state(platform) {
        if (kind == Generated::Stations) {
            GenerateStations(state, nodes);
        } else {
            GenerateLayout(state, nodes);
        }
        WriteLayout(state, layout);
        TrackListText(state, list);
        const std::string name =
            std::string(kind == Generated::Stations ? "bench_stations_" : "bench_") +
            std::to_string(nodes);
        layoutPath = (std::filesystem::temp_directory_path() / (name + ".lot")).string();
        outPath = (std::filesystem::temp_directory_path() / (name + ".txt")).string();
        std::ofstream(layoutPath, std::ios::binary) << layout;
    }
    ~Files() {
        std::filesystem::remove(layoutPath);
        std::filesystem::remove(outPath);
    }

    Platform platform;
    AppState state;
    std::string layout;
    std::string list;
    std::string layoutPath;
    std::string outPath;
};

Files& files(int64_t nodes, Generated kind = Generated::Tangle) {
    static std::map<std::pair<int64_t, Generated>, std::unique_ptr<Files>> made;
    std::unique_ptr<Files>& slot = made[{nodes, kind}];
    if (!slot) {
        slot = std::make_unique<Files>(static_cast<int>(nodes), kind);
    }
    return *slot;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at) + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

void writeFile(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    for (const std::string& line : lines) {
        std::fputs(line.c_str(), file);
    }
    std::fclose(file);
}

void BM_ReadLayout(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    for (auto _ : bench) {
        ReadLayout(f.state, f.layoutPath, false);
        RecomputeLayout(f.state);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.layout.size()));
}
BENCHMARK(BM_ReadLayout)->Arg(kNodes)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// The same read into a layout that has never held nodes, as the program's first open is: its
// node storage is fresh from the system.
void BM_ReadLayoutFirst(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    for (auto _ : bench) {
        bench.PauseTiming();
        auto state = std::make_unique<AppState>(f.platform);
        FillGeneratorLibrary(state->library);
        bench.ResumeTiming();
        ReadLayout(*state, f.layoutPath, false);
        RecomputeLayout(*state);
        bench.PauseTiming();
        state.reset();
        bench.ResumeTiming();
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.layout.size()));
}
BENCHMARK(BM_ReadLayoutFirst)->Arg(kNodes)->Unit(benchmark::kMillisecond);

// The layout check of the same layout, to be set beside its reading: on as many threads as it
// takes (second argument 0), and on one. The threads and working memory are kept from check to
// check, as the check window keeps them; the third argument 0 starts them anew for each check
// instead, as a headless check does. Wall time, with the CPU time of all threads beside it.
// A board round the whole layout, 100 mm beyond its nodes, as a finished layout has one.
BoardLimits boardAround(const Layout& layout) {
    double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    WalkLayout(layout, [&](const TrackNode* node) {
        left = std::min(left, node->x);
        bottom = std::min(bottom, node->y);
        right = std::max(right, node->x);
        top = std::max(top, node->y);
    });
    constexpr double kBeyond = 100.0;
    return {{RectangleShape(left - kBeyond, bottom - kBeyond, right - left + 2 * kBeyond,
                            top - bottom + 2 * kBeyond)},
            0.0};
}

void checkTrack(benchmark::State& bench, Generated kind) {
    Files& f = files(bench.range(0), kind);
    ReadLayout(f.state, f.layoutPath, false);
    RecomputeLayout(f.state);
    const auto workers = static_cast<unsigned>(bench.range(1));
    std::optional<CheckWorkspace> kept;
    if (bench.range(2) != 0) {
        kept.emplace(workers);
    }
    // The stations are measured against their board too, as the headless check does.
    const BoardLimits board =
        kind == Generated::Stations ? boardAround(f.state.layout) : BoardLimits{};
    size_t findings = 0;
    for (auto _ : bench) {
        const CheckReport report =
            kept ? CheckTrack(f.state, {}, *kept, board) : CheckTrack(f.state, {}, workers, board);
        findings = report.found.total();
        benchmark::DoNotOptimize(findings);
    }
    bench.counters["findings"] = static_cast<double>(findings);
}

void BM_CheckTrack(benchmark::State& bench) {
    checkTrack(bench, Generated::Tangle);
}
BENCHMARK(BM_CheckTrack)
    ->Args({kNodes, 0, 1})
    ->Args({kNodes, 1, 1})
    ->Args({kNodes, 0, 0})
    ->Args({kMillion, 0, 1})
    ->Args({kMillion, 0, 0})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The read and the check of the tiled stations, a layout with nothing to find.
void BM_ReadStations(benchmark::State& bench) {
    Files& f = files(bench.range(0), Generated::Stations);
    for (auto _ : bench) {
        ReadLayout(f.state, f.layoutPath, false);
        RecomputeLayout(f.state);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.layout.size()));
}
BENCHMARK(BM_ReadStations)->Arg(kMillion)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CheckStations(benchmark::State& bench) {
    checkTrack(bench, Generated::Stations);
}
BENCHMARK(BM_CheckStations)
    ->Args({kMillion, 0, 1})
    ->Args({kMillion, 0, 0})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Reads more than the processor's caches hold, so that what follows starts as a program does
// that opens a file: with nothing of the layout cached, and nothing else left to write back.
void evictCaches() {
    static const std::vector<char> sweep(256u << 20, 1);
    long sum = 0;
    for (size_t i = 0; i < sweep.size(); i += 64) {
        sum += sweep[i];
    }
    benchmark::DoNotOptimize(sum);
}

// Open, recompute and save as a user does them, each started with cold caches: the cost then
// grows with the layout as the work does, whether or not a small layout would stay cached
// between repetitions.
void BM_OpenRecomputeSaveCold(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    for (auto _ : bench) {
        bench.PauseTiming();
        evictCaches();
        bench.ResumeTiming();
        ReadLayout(f.state, f.layoutPath, false);
        bench.PauseTiming();
        evictCaches();
        bench.ResumeTiming();
        RecomputeLayout(f.state);
        bench.PauseTiming();
        evictCaches();
        bench.ResumeTiming();
        std::string text;
        WriteLayout(f.state, text);
        writeFile(f.outPath, text);
    }
}
BENCHMARK(BM_OpenRecomputeSaveCold)->Arg(kNodes)->Arg(kMillion)->Unit(benchmark::kMillisecond);

void BM_ReadLinesBaseline(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    for (auto _ : bench) {
        std::ifstream in(f.layoutPath, std::ios::binary);
        std::string line;
        size_t bytes = 0;
        while (std::getline(in, line)) {
            bytes += line.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.layout.size()));
}
BENCHMARK(BM_ReadLinesBaseline)->Arg(kNodes)->Arg(kMillion)->Unit(benchmark::kMillisecond);

// The same with the program's own line reader over the whole file in memory, as the layout
// reader takes it: what is left of the reading is the layout's own work.
void BM_ReadLineLoopBaseline(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    for (auto _ : bench) {
        std::ifstream in(f.layoutPath, std::ios::binary);
        std::string text(f.layout.size(), '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        size_t position = 0;
        size_t bytes = 0;
        std::string_view line;
        while (ReadLine(text, position, line, 1000) > 0) {
            bytes += line.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.layout.size()));
}
BENCHMARK(BM_ReadLineLoopBaseline)->Arg(kNodes)->Arg(kMillion)->Unit(benchmark::kMillisecond);

void BM_WriteLayout(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    for (auto _ : bench) {
        std::string text;
        WriteLayout(f.state, text);
        writeFile(f.outPath, text);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.layout.size()));
}
BENCHMARK(BM_WriteLayout)->Arg(kNodes)->Arg(kMillion)->Unit(benchmark::kMillisecond);

void BM_WriteLayoutLinesBaseline(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    const std::vector<std::string> lines = linesOf(f.layout);
    for (auto _ : bench) {
        writeLines(f.outPath, lines);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.layout.size()));
}
BENCHMARK(BM_WriteLayoutLinesBaseline)->Arg(kNodes)->Arg(kMillion)->Unit(benchmark::kMillisecond);

void BM_WriteTrackList(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    for (auto _ : bench) {
        std::string text;
        TrackListText(f.state, text);
        writeFile(f.outPath, text);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.list.size()));
}
BENCHMARK(BM_WriteTrackList)->Arg(kNodes)->Unit(benchmark::kMillisecond);

void BM_WriteTrackListLinesBaseline(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    const std::vector<std::string> lines = linesOf(f.list);
    for (auto _ : bench) {
        writeLines(f.outPath, lines);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.list.size()));
}
BENCHMARK(BM_WriteTrackListLinesBaseline)->Arg(kNodes)->Unit(benchmark::kMillisecond);

// The floor of a text writer: the nodes' fields in the same columns, formatted with
// std::to_chars into a buffer reserved for the whole text (twice the writer's text, as a read of
// the file leaves the layout with other heights), and written to the file at once.
struct PlainFields {
    std::string& out;
    char* at;

    explicit PlainFields(std::string& text, size_t size) : out(text) {
        out.resize(size);
        at = out.data();
    }
    void text(std::string_view value) { at = std::copy(value.begin(), value.end(), at); }
    void pad(size_t count) { at = std::fill_n(at, count, ' '); }
    template <typename... Format> void right(size_t width, auto value, Format... format) {
        char digits[32];
        const char* end = std::to_chars(digits, digits + sizeof digits, value, format...).ptr;
        const auto length = static_cast<size_t>(end - digits);
        pad(length < width ? width - length : 0);
        at = std::copy(static_cast<const char*>(digits), end, at);
    }
    void left(size_t width, std::string_view value) {
        text(value);
        pad(value.size() < width ? width - value.size() : 0);
    }
    void finish() { out.resize(static_cast<size_t>(at - out.data())); }
};

std::vector<const TrackNode*> nodesInOrder(const Layout& layout) {
    std::vector<const TrackNode*> nodes;
    WalkLayout(layout, [&](TrackNode* node) { nodes.push_back(node); });
    return nodes;
}

void BM_WriteTrackListToCharsBaseline(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    const std::vector<const TrackNode*> nodes = nodesInOrder(f.state.layout);
    for (auto _ : bench) {
        std::string text;
        PlainFields out(text, 2 * f.list.size());
        for (const TrackNode* node : nodes) {
            out.text("    ");
            out.left(10, node->type->name);
            out.right(7, node->x, std::chars_format::fixed, 1);
            out.right(7, node->y, std::chars_format::fixed, 1);
            out.right(7, RadToDeg(node->angle), std::chars_format::fixed, 1);
            out.text("\xB0 \r\n");
        }
        out.finish();
        writeFile(f.outPath, text);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.list.size()));
}
BENCHMARK(BM_WriteTrackListToCharsBaseline)->Arg(kNodes)->Unit(benchmark::kMillisecond);

void BM_WriteLayoutToCharsBaseline(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    std::vector<std::vector<const TrackNode*>> layers;
    for (TrackNode* root : f.state.layout.LayerRoot) {
        layers.emplace_back();
        WalkTree(root, [&](TrackNode* node) { layers.back().push_back(node); });
    }
    for (auto _ : bench) {
        std::string text;
        PlainFields out(text, 2 * f.layout.size());
        out.text("M mm\r\n+ ");
        out.right(0, f.state.layout.NextNodeNumber);
        out.text("\r\n");
        for (size_t layer = 0; layer < layers.size(); ++layer) {
            const TrackNode* root = layers[layer].front();
            out.text("@ ");
            out.right(0, layer + 1);
            out.right(2, root->number);
            out.right(2, root->x, std::chars_format::fixed, 6);
            out.right(2, root->y, std::chars_format::fixed, 6);
            out.right(2, RadToDeg(root->angle), std::chars_format::fixed, 6);
            out.text("\r\n");
            for (const TrackNode* node : layers[layer]) {
                out.right(3, node->number);
                out.text(" \"");
                out.text(node->type->name);
                out.text("\" ");
                out.pad(10 - std::min<size_t>(10, node->type->name.size()) + 1);
                out.right(0, node->type->variant);
                for (int i = 0; i < node->ends(); ++i) {
                    out.right(4, node->next[i]->number);
                }
                if (node->type->kind == KindFlex) {
                    out.text("   0   0 ");
                    out.right(8, node->flexLength, std::chars_format::fixed, 2);
                }
                out.text("\r\n");
            }
            for (const TrackNode* node : layers[layer]) {
                if (node->fixedZ()) {
                    out.text("Z ");
                    out.right(3, node->number);
                    out.right(9, node->z, std::chars_format::fixed, 2);
                    out.text("\r\n");
                }
            }
            for (const TrackNode* node : layers[layer]) {
                if (node->hidden()) {
                    out.text("H ");
                    out.right(3, node->number);
                    out.text("\r\n");
                }
            }
        }
        out.finish();
        writeFile(f.outPath, text);
    }
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * f.layout.size()));
}
BENCHMARK(BM_WriteLayoutToCharsBaseline)->Arg(kNodes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
