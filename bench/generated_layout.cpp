// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "files/layout_file.h"
#include "support/layout_generator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// Writes the generated layout of N nodes as a layout file, for the scripts that measure the
// whole program on it; its pieces carry the names of the default library. With --stations,
// the tiled stations instead of the random tangle.
int main(int argc, char* argv[]) {
    const bool stations = argc == 4 && std::string(argv[1]) == "--stations";
    if (argc != 3 && !stations) {
        std::fputs("usage: bench_generated_layout [--stations] NODES FILE.lot\n", stderr);
        return 2;
    }
    Platform platform;
    AppState state(platform);
    const int nodes = std::atoi(argv[argc - 2]);
    if (stations) {
        GenerateStations(state, nodes);
    } else {
        GenerateLayout(state, nodes);
    }
    std::string text;
    WriteLayout(state, text);
    std::ofstream file(argv[argc - 1], std::ios::binary);
    file << text;
    return file ? 0 : 1;
}
