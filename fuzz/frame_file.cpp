// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/frame_file.h"

#include "app/app_state.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

// Any bytes as a frame file: at most 100 elements, each of a known kind with finite values.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform platform;
    AppState state(platform);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    LoadFrameFile(state, in, "fuzz.frm");
    const Frame& frame = state.frame;
    if (frame.FrameCount < 0 || frame.FrameCount > kMaxFrameElements) {
        std::abort();
    }
    for (int i = 0; i < frame.FrameCount; ++i) {
        const FrameElement& element = frame.FrameElements[i];
        if (element.kind < FrameMove || element.kind > FrameEnd || !std::isfinite(element.x) ||
            !std::isfinite(element.y)) {
            std::abort();
        }
    }
    return 0;
}
