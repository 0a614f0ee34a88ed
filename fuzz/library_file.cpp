// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_file.h"

#include "app/app_state.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

// Any bytes as a track library: the table keeps its row 0 and its limit, and every stored
// value is finite.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform platform;
    AppState state(platform);
    // The size is passed along, so that NUL bytes in the input reach the loader instead of ending
    // the text.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    // The result is not looked at: the conditions below must hold for a refused library as well as
    // for one that was read.
    LoadTrackLibrary(state, in, "fuzz.trk");
    const TrackLibrary& library = state.library;
    // Row 0 is included in the count, so a table without any pieces still has a count of 1.
    if (library.TrackTypeCount < 1 || library.TrackTypeCount > kMaxTrackTypes ||
        library.TrackTypes[0].kind != KindEnd || !std::isfinite(library.LibraryArcHeight) ||
        !std::isfinite(library.TrackGauge)) {
        std::abort();
    }
    for (int i = 0; i < library.TrackTypeCount; ++i) {
        const TrackType& row = library.TrackTypes[i];
        // Goes through the whole array of ends, whatever the row's kind, so ends that a piece does
        // not use must hold finite values too.
        for (const TrackEnd& end : row.end) {
            if (!std::isfinite(end.dx) || !std::isfinite(end.dy) || !std::isfinite(end.dangle)) {
                std::abort();
            }
        }
        if (!std::isfinite(row.radius) || !std::isfinite(row.aux) ||
            !std::isfinite(row.stationLength)) {
            std::abort();
        }
    }
    return 0;
}
