// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "files/layout_file.h"
#include "support/layout_generator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// Writes the generated layout of N nodes as a layout file, for the scripts that measure the
// whole program on it; its pieces carry the names of the default library.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: bench_generated_layout NODES FILE.lot\n", stderr);
        return 2;
    }
    Platform platform;
    AppState state(platform);
    GenerateLayout(state, std::atoi(argv[1]));
    std::string text;
    WriteLayout(state, text);
    std::ofstream file(argv[2], std::ios::binary);
    file << text;
    return file ? 0 : 1;
}
