// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "check/track_check.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files/track_list.h"
#include "library/line_reader.h"
#include "support/layout_generator.h"
#include "view/recompute.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Each file operation on a generated layout of 32,000 nodes (and the read and write also of
// 1,000,000) runs next to a plain loop over the same bytes, line by line, so that the ratios
// hold on any machine.
namespace {

constexpr int kNodes = 32000;
constexpr int kMillion = 1000000;

struct Files {
    explicit Files(int nodes) : state(platform) {
        GenerateLayout(state, nodes);
        WriteLayout(state, layout);
        TrackListText(state, list);
        const std::string name = "bench_" + std::to_string(nodes);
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

Files& files(int64_t nodes) {
    static std::map<int64_t, std::unique_ptr<Files>> made;
    std::unique_ptr<Files>& slot = made[nodes];
    if (!slot) {
        slot = std::make_unique<Files>(static_cast<int>(nodes));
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

// The layout check of the same layout, to be set beside its reading.
void BM_CheckTrack(benchmark::State& bench) {
    Files& f = files(bench.range(0));
    ReadLayout(f.state, f.layoutPath, false);
    RecomputeLayout(f.state);
    size_t findings = 0;
    for (auto _ : bench) {
        const CheckReport report = CheckTrack(f.state, {});
        findings = report.steep.size() + report.tight.size() + report.gaps.size();
        benchmark::DoNotOptimize(findings);
    }
    bench.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckTrack)->Arg(kNodes)->Unit(benchmark::kMillisecond);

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

} // namespace

BENCHMARK_MAIN();
