// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "files/layout_reader.h"
#include "fuzz_library.h"
#include "library/library_file.h"
#include "model/check_layout.h"
#include "view/recompute.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

// Any bytes as a layout file, read once into a new layout: whatever the reader takes or
// refuses, the node graph is sound afterwards. This target reads only, so that it runs fast
// enough for long rounds; layout_reader.cpp adds the round trip through the writer. Run from a
// folder that holds lot_test.trk and lot_test.frm, so that "$" and "F" records can load them.
namespace {

int usualRows = 0;

void loadLibrary(AppState& state) {
    std::istringstream library(kFuzzLibrary);
    LoadTrackLibrary(state, library, "lot_test.trk");
    usualRows = state.library.TrackTypeCount;
}

// One state for the whole run; an input whose "$" record changed the library gets it back.
AppState& fuzzState() {
    static Platform platform;
    static AppState state(platform);
    static bool made = false;
    if (!made) {
        made = true;
        loadLibrary(state);
    }
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppState& state = fuzzState();
    NewLayout(state);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadLayoutText(state, text, false);
    const std::string problems = CheckLayout(state);
    if (!problems.empty()) {
        std::fprintf(stderr, "%s\n", problems.c_str());
        std::abort();
    }
    if (text.find('$') != std::string_view::npos && state.library.TrackTypeCount != usualRows) {
        loadLibrary(state);
    }
    return 0;
}
