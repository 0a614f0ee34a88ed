// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/expression.h"

#include "app/app_state.h"
#include "model/nodes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Two nodes so that the node variables read real coordinates as well as missing nodes.
AppState& fuzzState() {
    static Platform platform;
    static AppState state(platform);
    static bool made = false;
    if (!made) {
        made = true;
        TrackNode* root = NewNode(state.layout, 0);
        root->number = 1;
        // The huge and tiny values let short expressions overflow: this x times itself, or divided
        // by the other node's z, exceeds a double.
        root->x = 1e300;
        root->y = -25.4;
        root->angle = 6.0;
        state.layout.LayerRoot[0] = root;
        // prev holds the address of the pointer that leads to the node, here the layer's root
        // slot.
        root->prev = &state.layout.LayerRoot[0];
        TrackNode* other = NewNode(state.layout, 0);
        other->number = 2;
        other->z = -1e-300;
        state.layout.LayerRoot[3] = other;
        other->prev = &state.layout.LayerRoot[3];
        state.layout.CurNode = root;
        state.layout.NodeHit = other;
        state.window.NodeDistance = {1.0, 2.0, 3.0, 720.5, 1e308};
    }
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppState& state = fuzzState();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool inch : {false, true}) {
        // The state outlives each input, so the unit is set before every evaluation.
        state.units.InchUnits = inch;
        const Evaluation result = EvalExpression(state, text);
        // The text counts up to its first NUL, its size or kFieldLength, whichever is least; npos
        // from find simply loses the comparison.
        const size_t length = std::min(text.find('\0'), std::min<size_t>(size, kFieldLength));
        // Zero is success and 1 is never valid. For a text of 3 characters an error status must
        // lie from 2 to 5.
        const bool statusInRange =
            result.status == 0 ||
            (result.status >= 2 && static_cast<size_t>(result.status) <= length + 2);
        // A success must give a finite value and a failure exactly zero; a NaN fails either test.
        if (!statusInRange || (result.status == 0 && !std::isfinite(result.value)) ||
            (result.status != 0 && result.value != 0.0)) {
            std::abort();
        }
    }
    return 0;
}
